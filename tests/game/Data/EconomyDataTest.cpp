/*
 * Builds a small economy design as JSON in memory and checks which faults CheckEconomyData reports
 * for it. SetUp fills files and root with a sound design; a test may then change single entries,
 * and Faults loads the result and returns the fault lines as text. The sound design must give
 * none, and a broken one must name the file and field at fault. Entries refer to each other by
 * guid, and several cases address them by position, so the order in which SetUp adds them matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/Data/DesignKinds.h"
#include "game/Data/EconomyChecks.h"
#include "game/Data/Missions/PlayTimeMissionDataSO.h"
#include "game/Data/RandomBox/EquippableRandomBoxSO.h"
#include "tests/game/Data/InMemoryDesign.h"

namespace {

using nlohmann::json;

// Two grades, one equippable of each per category, one box and two missions.
class EconomyData : public ::testing::Test, public InMemoryDesign {
public:  // the case table reaches in
    // The case loop calls this again to undo the previous edit, so files is cleared and root is
    // assigned as a whole; nothing of an earlier case is left.
    void SetUp() override {
        RegisterDesignKinds();
        files.clear();
        files["ResourceDataSO/gems.json"] = {
            {"kind", "ResourceDataSO"}, {"guid", "gems"},
            {"icon", "gems"},           {"multipleIcon", Pairs({{"1", "pile"}})},
            {"resourceName", "Gems"},   {"acquisitionStat", nullptr}};
        // Makes g0 and g1. g0 asks for no opened boxes and player level 0, so the lowest grade is
        // within reach from the start, as the economy rules demand; g1 asks for player level 1.
        for (int level : {0, 1}) {
            const std::string id = "g" + std::to_string(level);
            files["GradeDataSO/" + id + ".json"] = {{"kind", "GradeDataSO"},
                                                    {"guid", id},
                                                    {"gradeName", id},
                                                    {"gradeLevel", level},
                                                    {"gradeFrameColor", "#FFFFFF"},
                                                    {"chanceToUnlock", 10},
                                                    {"minBoxesOpenedToUnlock", 0},
                                                    {"minPlayerLevelToUnlock", level},
                                                    {"multiplier", 1}};
        }
        json equippables = json::array();
        // The order here fixes the positions that the cases below use: 0 is fishingRod, 1 is
        // costume and 2 is relic.
        for (const char* category : {"fishingRod", "costume", "relic"}) {
            json ids = json::array();
            // Grade 0 goes in before grade 1, because the entries of a category must rise in
            // grade. A guid joins category and level, so costume1 has grade g1.
            for (int level : {0, 1}) {
                const std::string id = std::string(category) + std::to_string(level);
                // The prefab is filled for every item; a case below empties it on a fishing rod to
                // break the beam rule.
                files["EquippableDataSO/" + id + ".json"] = {{"kind", "EquippableDataSO"},
                                                             {"guid", id},
                                                             {"equippableCategory", category},
                                                             {"equippablePrefab", "beam"},
                                                             {"spineSkinSprite", "skin"},
                                                             {"equippableName", id},
                                                             {"equippableGrade", "g" + std::to_string(level)},
                                                             {"equippableImage", id},
                                                             {"multipliedStats", json::array()}};
                ids.push_back(id);
            }
            equippables.push_back({{"key", category}, {"value", ids}});
        }
        // dropHistorySize and boostFactor are left out, so loading has to leave their defaults in
        // place. Option 0 costs nothing and option 1 costs 50 gems.
        files["EquippableRandomBoxSO/box.json"] = {{"kind", "EquippableRandomBoxSO"},
                                                   {"guid", "box"},
                                                   {"category", "costume"},
                                                   {"randomBoxName", "Box"},
                                                   {"randomBoxPopupFrameColor1", "#000000"},
                                                   {"randomBoxPopupFrameColor2", "#000000"},
                                                   {"randomBoxPopupNameFrameColor", "#000000"},
                                                   {"randomBoxIcon", "box"},
                                                   {"cooldown_seconds", 300},
                                                   {"randomBoxes",
                                                    {{{"currency", "gems"}, {"cost", 0}, {"amount", 1}},
                                                     {{"currency", "gems"}, {"cost", 50}, {"amount", 11}}}},
                                                   {"amountToLevelUp", 10}};
        // Serves as the randomBoxOpen mission, which a design with random boxes must have. Its
        // nextMissionStep must not be 0, or the target would never move.
        files["RandomBoxOpenMissionDataSO/opened.json"] = {{"kind", "RandomBoxOpenMissionDataSO"},
                                                           {"guid", "opened"},
                                                           {"rewardCurrency", "gems"},
                                                           {"rewardAmount", 5},
                                                           {"nextMissionStep", 10},
                                                           {"title", "Open"}};
        // The missionStep targets must be above 0 and rise, as 5 and 15 do.
        files["PlayTimeMissionDataSO/played.json"] = {{"kind", "PlayTimeMissionDataSO"}, {"guid", "played"},
                                                      {"rewardCurrency", "gems"},        {"rewardAmount", 5},
                                                      {"nextMissionStep", 60},           {"title", "Play"},
                                                      {"missionStep", {5, 15}}};
        // A brace list turns into a JSON object only if each element is a pair that starts with a
        // string. So the outer list is an object, while the value of randomBoxes is an array with
        // one guid.
        root = {{"kind", "GameDesignSO"},
                {"equippables", equippables},
                {"randomBoxes", {"box"}},
                {"missions", Pairs({{"randomBoxOpen", "opened"}, {"playtime", "played"}})}};
    }

    // The economy rules only: the root here leaves out what other checks ask for.
    std::string Faults() const {
        auto db = Load();
        // Starts empty and takes what CheckEconomyData adds; errors that loading left in the
        // database are not added here.
        engine::AssetErrors faults;
        CheckEconomyData(*db, faults);
        return engine::Lines(faults);
    }
};

TEST_F(EconomyData, SoundDesignLoadsWithTheDefaultsOfANewBox) {
    EXPECT_EQ(Faults(), "");
    auto db = Load();
    auto* box = db->Find<EquippableRandomBoxSO>("box");
    ASSERT_NE(box, nullptr);
    // SetUp gives neither this value nor boostFactor, so both come from the data class and not
    // from the JSON.
    EXPECT_EQ(box->dropHistorySize, 10);
    EXPECT_EQ(box->boostFactor, 1.0f);
    // ASSERT ends the test on a wrong size, since the next line indexes entry 1.
    ASSERT_EQ(box->randomBoxes.size(), 2u);
    EXPECT_EQ(box->randomBoxes[1].amount, 11);
    EXPECT_EQ(db->Find<PlayTimeMissionDataSO>("played")->missionStep, (std::vector<int>{5, 15}));
}

TEST_F(EconomyData, EachBrokenRuleNamesItsFileAndField) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument, so the functions need no capture. Going through
        // EconomyData& calls for public members: C++ lets a derived test reach protected ones only
        // through its own type.
        std::function<void(EconomyData&)> edit;
        // A fragment of the fault line. Where it ends with the colon after the field, the wording
        // of the message is left open.
        const char* expected;
    };
    const Case cases[] = {
        {"box level that never fills",
         [](EconomyData& t) { t.files["EquippableRandomBoxSO/box.json"]["amountToLevelUp"] = 0; },
         "MyResources/EquippableRandomBoxSO/box.json: amountToLevelUp:"},
        {"empty drop history",
         [](EconomyData& t) { t.files["EquippableRandomBoxSO/box.json"]["dropHistorySize"] = 0; },
         "MyResources/EquippableRandomBoxSO/box.json: dropHistorySize:"},
        {"paid option without currency",
         [](EconomyData& t) {
             // Entry 1 is the option that costs 50; the free option at 0 keeps its currency.
             t.files["EquippableRandomBoxSO/box.json"]["randomBoxes"][1]["currency"] = nullptr;
         },
         "MyResources/EquippableRandomBoxSO/box.json: randomBoxes[1].currency:"},
        {"option opening nothing",
         [](EconomyData& t) { t.files["EquippableRandomBoxSO/box.json"]["randomBoxes"][0]["amount"] = 0; },
         "MyResources/EquippableRandomBoxSO/box.json: randomBoxes[0].amount:"},
        {"lowest grade out of reach",
         [](EconomyData& t) { t.files["GradeDataSO/g0.json"]["minBoxesOpenedToUnlock"] = 3; },
         "GameDesign.json: equippables.fishingRod[0]: the lowest grade (g0)"},
        {"grades out of order",
         [](EconomyData& t) {
             // Grade 1 now comes before grade 0, so the fault is named at position 1, where the
             // grade falls.
             t.root["equippables"][2]["value"] = {"relic1", "relic0"};
         },
         "GameDesign.json: equippables.relic[1]: grades must rise"},
        {"equippable in the wrong category",
         [](EconomyData& t) {
             // costume0 has grade 0 and fishingRod1 has grade 1, so the grades still rise and only
             // the category of entry 0 is wrong.
             t.root["equippables"][0]["value"] = {"costume0", "fishingRod1"};
         },
         "GameDesign.json: equippables.fishingRod[0]: costume0 is a costume equippable"},
        {"category without equippables", [](EconomyData& t) { t.root["equippables"].erase(1); },
         "GameDesign.json: equippables: no equippables for costume"},
        {"rod without beam",
         [](EconomyData& t) { t.files["EquippableDataSO/fishingRod1.json"]["equippablePrefab"] = ""; },
         "MyResources/EquippableDataSO/fishingRod1.json: equippablePrefab:"},
        {"mission of the wrong kind",
         [](EconomyData& t) {
             // The randomBoxOpen key stays, so the mission is present but points to one of the
             // play-time kind.
             t.root["missions"] = Pairs({{"randomBoxOpen", "played"}});
         },
         "GameDesign.json: missions[0].value: the randomBoxOpen mission must be a "
         "RandomBoxOpenMissionDataSO, not "
         "PlayTimeMissionDataSO"},
        {"boxes without their mission",
         [](EconomyData& t) {
             // The box stays in randomBoxes, which is what makes the absent mission a fault.
             t.root["missions"] = Pairs({{"playtime", "played"}});
         },
         "GameDesign.json: missions: the random boxes need the randomBoxOpen mission"},
        {"target that never moves",
         [](EconomyData& t) { t.files["RandomBoxOpenMissionDataSO/opened.json"]["nextMissionStep"] = 0; },
         "MyResources/RandomBoxOpenMissionDataSO/opened.json: nextMissionStep:"},
        {"play-time steps that fall",
         [](EconomyData& t) {
             // 15 is valid as the first target; the 5 after it falls, so index 1 is named.
             t.files["PlayTimeMissionDataSO/played.json"]["missionStep"] = {15, 5};
         },
         "MyResources/PlayTimeMissionDataSO/played.json: missionStep[1]: targets must rise above 0 (5 after "
         "15)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has run SetUp once already; running it again gives each case the sound
        // design.
        SetUp();
        c.edit(*this);
        const std::string faults = Faults();
        // Asks only that the expected text occurs, as one edit may bring further faults with it.
        EXPECT_NE(faults.find(c.expected), std::string::npos) << faults;
    }
}

}  // namespace
