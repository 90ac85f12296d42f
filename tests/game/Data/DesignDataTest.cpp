/*
 * Runs the shipped design content and damaged copies of it through AssetDatabase and
 * DesignValidator, and compares the faults as text. The shipped folder must give no fault at all,
 * while an edited copy must give the exact line for its change. Copies are edited as JSON on disk
 * and then loaded afresh, so a check covers loading as well as validation. The last test builds a
 * scene and checks that the registry and the configuration root hand out the same asset pointers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignKinds.h"
#include "game/Data/DesignValidator.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/ScriptableSave/ScriptableSaveManager.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using engine::Lines;

TEST(ShippedDesignData, LoadsCleanAndKeepsItsRules) {
    RegisterDesignKinds();
    auto db = engine::AssetDatabase::Load(BEAMCALLER_CONTENT_DIR);
    // Comparing the joined text rather than a count makes a failure print the faults themselves.
    EXPECT_EQ(Lines(DesignValidator::Validate(*db)), "");
    auto* root = db->Root<GameDesignSO>();
    ASSERT_NE(root, nullptr);
    std::vector<std::string> names;
    for (const auto& [resource, amount] : root->resources) names.push_back(resource->resourceName);
    EXPECT_EQ(names, (std::vector<std::string>{"Gold", "Gems", "Experience"}))
        << "start resources in record order";
    // A set sorts and drops duplicates, so this asks that levels 0 to 5 are all used and no
    // others, however many grades share a level.
    std::set<int> levels;
    for (GradeDataSO* g : db->All<GradeDataSO>()) levels.insert(g->gradeLevel);
    EXPECT_EQ(levels, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

// A copy of the shipped content in a temporary folder, changed one file at a time. Other
// faults may follow from one change (assets naming the broken one), so each case asks only
// for its own line.
class BrokenDesignData : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        RegisterDesignKinds();
        // The copy is named content because the expected lines begin with that name. Removal goes
        // through parent_path(), so the enclosing folder goes too.
        dir = fs::path(::testing::TempDir()) / "broken-design" / "content";
        fs::remove_all(dir.parent_path());
        // fs::copy creates only the last folder of its target, so the parent has to exist first.
        fs::create_directories(dir.parent_path());
        fs::copy(BEAMCALLER_CONTENT_DIR, dir, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir.parent_path()); }
    // Parses the file at rel, lets change alter the JSON in place and writes it back. The input
    // stream is a temporary that closes at the end of its statement, so the file is free when it
    // is reopened for writing. A missing or malformed file throws in the parse and fails the test.
    void Edit(const std::string& rel, const std::function<void(json&)>& change) {
        json j;
        std::ifstream(dir / rel) >> j;
        change(j);
        std::ofstream(dir / rel) << j.dump(2);
    }
    // Reads the guid from the copy, so expected lines follow the content instead of repeating its
    // ids. A guid that is absent or not a string throws in the conversion.
    std::string Guid(const std::string& rel) {
        json j;
        std::ifstream(dir / rel) >> j;
        return j["guid"];
    }
    // Loads dir on each call, so edits made since the previous call count.
    engine::AssetErrors Faults() { return DesignValidator::Validate(*engine::AssetDatabase::Load(dir)); }
};

TEST_F(BrokenDesignData, RepeatedPileThresholdIsNamedAndLeftOut) {
    const std::string gold = "MyResources/ResourceDataSO/gold.json";
    // Entry 1 takes the threshold of entry 0, so of the three pairs in the file two stay in the
    // map.
    Edit(gold, [](json& j) { j["multipleIcon"][1]["key"] = j["multipleIcon"][0]["key"]; });
    auto db = engine::AssetDatabase::Load(dir);
    EXPECT_EQ(Lines(db->errors()),
              "content/MyResources/ResourceDataSO/gold.json: multipleIcon[1].key: Repeating Key\n");
    ResourceDataSO* resource = nullptr;
    for (auto* r : db->All<ResourceDataSO>())
        if (r->resourceName == "Gold") resource = r;
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->multipleIcon.size(), 2u) << "the game uses the map without the faulty pair";
}

TEST_F(BrokenDesignData, EachRuleNamesFileAndField) {
    const std::string root = "GameDesign.json", gold = "MyResources/ResourceDataSO/gold.json",
                      rare = "MyResources/GradeDataSO/rare.json", epic = "MyResources/GradeDataSO/epic.json";
    struct Case {
        std::string file;
        std::function<void(json&)> change;
        std::string line;
    };
    // The Guid calls in the expected lines run while this table is built; those in the change
    // functions run later, on the fresh copy of their case. Both read unedited files, so the ids
    // agree. The gradeLevel case keeps the multiplier of level 2, 4.6 * 4.7 or about 21.62, while
    // level 3 needs a further 4.8, about 103.78.
    const Case cases[] = {
        {root, [](json& j) { j["playerExperience"] = json::array(); },
         "content/GameDesign.json: playerExperience: needs at least one entry"},
        {root, [](json& j) { j["resources"][0]["key"] = "no-such-guid"; },
         "content/GameDesign.json: resources[0].key: no asset has the guid \"no-such-guid\""},
        {root, [](json& j) { j["uiActiveState"].erase(3); },
         "content/GameDesign.json: uiActiveState: no entry for hpBar"},
        {root, [](json& j) { j["challengesData"].erase(1); },
         "content/GameDesign.json: challengesData: no entry for bossFight"},
        {root, [&](json& j) { j["resources"][1]["key"] = Guid(rare); },
         "content/GameDesign.json: resources[1].key: \"" + Guid(rare) +
             "\" is a GradeDataSO (content/MyResources/GradeDataSO/rare.json), expected a ResourceDataSO"},
        {gold, [](json& j) { j["multipleIcon"] = json::array(); },
         "content/MyResources/ResourceDataSO/gold.json: multipleIcon: needs at least one entry"},
        {gold, [](json& j) { j["multipleIcon"][2]["key"] = 50; },
         "content/MyResources/ResourceDataSO/gold.json: multipleIcon[2].key: thresholds must ascend (50 "
         "after 100)"},
        {gold, [](json& j) { j.erase("resourceName"); },
         "content/MyResources/ResourceDataSO/gold.json: resourceName: missing"},
        {rare, [](json& j) { j["gradeLevel"] = 3; },
         "content/MyResources/GradeDataSO/rare.json: multiplier: is 21.619998674392718 but grade level 3 "
         "gives "
         "103.77599776077254"},
        {rare, [&](json& j) { j["guid"] = Guid(epic); },
         "content/MyResources/GradeDataSO/rare.json: guid: \"" + Guid(epic) +
             "\" is already the guid of content/MyResources/GradeDataSO/epic.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Restores an unedited copy; without it the change of one case would still be there in the
        // next.
        SetUp();
        Edit(c.file, c.change);
        std::string lines = Lines(Faults());
        // The added newline makes the match reach the end of the fault line, so a longer message
        // would not pass.
        EXPECT_NE(lines.find(c.line + "\n"), std::string::npos) << lines;
    }
}

// The registry and the configuration root share one copy of the assets: a saved reference
// resolves to the very asset the root names.
TEST(DesignDataInScene, RegistryAndRootShareTheAssets) {
    // Drops any scene and shared database left by earlier tests, so the lookups below start from a
    // fresh load.
    engine::Scene::Reset();
    engine::AssetDatabase::ClearShared();
    engine::Scene::Load([] {
        auto* go = engine::GameObject::Create("Design");
        go->AddComponent<GameDesign>();  // added first, still created after the registry
        go->AddComponent<ScriptableSaveManager>();
    });
    GameDesignSO* config = GameDesign::Config();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(ScriptableSaveManager::instance, nullptr);
    ResourceDataSO* gold = config->resources.begin()->first;
    EXPECT_EQ(gold->GetSave().Value(), gold);
    EXPECT_EQ(ScriptableSaveManager::instance->GetFromGuid(gold->guid), gold);
    GradeDataSO* grade = ScriptableSaveManager::instance->database()->All<GradeDataSO>().at(0);
    EXPECT_EQ(ScriptableSaveManager::instance->GetFromGuid(grade->guid), nullptr) << "grades are not savable";
    // The scene and the shared database are static state, so both are cleared for the tests that
    // follow.
    engine::Scene::Reset();
    engine::AssetDatabase::ClearShared();
}

}  // namespace
