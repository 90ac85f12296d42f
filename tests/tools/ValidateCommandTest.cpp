/*
 * Runs the design tool's validate command as a separate process and checks its exit code and its
 * printed report. The tests that need faults copy the content folder into a temporary place,
 * damage the copy, validate it and delete it, so the source content is not written to. Each copy
 * is itself named "content", because the expected report lines begin with that folder name. Errors
 * must give exit code 1, while warnings leave it at 0.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/tools/RunCommand.h"

namespace {

namespace fs = std::filesystem;

// Standard output and errors together.
CommandRun Validate(const std::string& args) {
    // The arguments go into the shell line as they stand, so callers put their own quotes round
    // paths.
    return RunCommand(std::string("\"") + BEAMCALLER_DESIGN_TOOL + "\" validate " + args + " 2>&1");
}

TEST(ValidateCommand, ShippedContentPasses) {
    CommandRun r = Validate("");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("design data is valid"), std::string::npos) << r.out;
}

TEST(ValidateCommand, BrokenCopyNamesFileAndField) {
    fs::path dir = fs::path(::testing::TempDir()) / "validate-broken" / "content";
    // Leftovers of an interrupted run must go first, since copying onto existing files is an error
    // without an overwrite option. The parent is then made again, because the copy creates only
    // the last folder itself.
    fs::remove_all(dir.parent_path());
    fs::create_directories(dir.parent_path());
    fs::copy(BEAMCALLER_SOURCE_DIR "/content", dir, fs::copy_options::recursive);
    std::ofstream(dir / "MyResources" / "ResourceDataSO" / "gems.json")
        << "{\n  \"kind\": \"ResourceDataSO\",\n  oops\n}\n";

    CommandRun r = Validate("--content \"" + dir.string() + "\"");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("content/MyResources/ResourceDataSO/gems.json: malformed JSON at line 3, column 3"),
              std::string::npos)
        << r.out;
    // The root names gems by guid; with the file gone that reference is a fault of its own.
    EXPECT_NE(r.out.find("content/GameDesign.json: resources["), std::string::npos) << r.out;
    fs::remove_all(dir.parent_path());

    // The parent folder has just been deleted, so this path cannot exist.
    r = Validate("--content \"" + (dir.parent_path() / "missing").string() + "\"");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("missing: content folder not found"), std::string::npos) << r.out;
}

// Legal factors whose draw weights can fall below 0 are warned about, not refused.
TEST(ValidateCommand, WarnsWhereTheBoxFactorsTakeAWeightBelowZero) {
    fs::path dir = fs::path(::testing::TempDir()) / "validate-factors" / "content";
    fs::remove_all(dir.parent_path());
    fs::create_directories(dir.parent_path());
    fs::copy(BEAMCALLER_SOURCE_DIR "/content", dir, fs::copy_options::recursive);
    const fs::path boxes = dir / "MyResources" / "EquippableRandomBoxSO";
    // Changes one number as plain text, leaving the rest of the file byte for byte as it was. The
    // key must be written with exactly one blank after the colon.
    auto setFactor = [&](const char* file, const char* field, const char* value) {
        std::ifstream in(boxes / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string key = std::string("\"") + field + "\": ";
        const std::size_t at = text.find(key);
        // A failed ASSERT returns from this lambda only; the test itself goes on, with the failure
        // recorded.
        ASSERT_NE(at, std::string::npos) << file << " " << field;
        // The old value runs from the end of the key to the next comma or line end. With the
        // 14-character key "nerfFactor": found at 100 and a comma at 117, the length is 117 - 100
        // - 14 = 3 characters.
        text.replace(at + key.size(), text.find_first_of(",\n", at) - at - key.size(), value);
        std::ofstream(boxes / file) << text;
    };
    setFactor("0_rodBox.json", "nerfFactor", "0.3");      // 3 x 0.3 of the history: never past 1
    // The factor counts three times here: 3 x 0.5 x 7/10 = 1.05 passes 1, while six drops give
    // only 0.9.
    setFactor("1_costumeBox.json", "nerfFactor", "0.5");  // past 1 from 7 drops of level 5 on
    // The sign differs but the sum is alike: 2 x 1 x 6/10 = 1.2 passes 1, while five drops give
    // exactly 1 and do not pass it.
    setFactor("2_relicBox.json", "boostFactor", "-1");    // 2 x 1: past 1 from 6 drops of level 0 on

    CommandRun r = Validate("--content \"" + dir.string() + "\"");
    EXPECT_EQ(r.code, 0) << "a warning refuses nothing\n" << r.out;
    // With 3 x 0.3 = 0.9 even a full history stays under 1, so this file must not be mentioned at
    // all.
    EXPECT_EQ(r.out.find("0_rodBox.json"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("warning: "), std::string::npos) << r.out;
    EXPECT_NE(
        r.out.find(
            "1_costumeBox.json: nerfFactor: takes the weight of grades 0 and 1 below 0 once 7 of the last 10 "
            "drops are of grade level 5; the draw holds it at 0"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("2_relicBox.json: boostFactor: takes the weight of grades 3 and above below 0 "
                         "once 6 of the last 10 drops are of grade level 0"),
              std::string::npos)
        << r.out;
    fs::remove_all(dir.parent_path());
}

// One fault injected into a copy of the content at a time; each must fail validate with a
// line that names its file and field.
void Edit(const fs::path& file, const std::function<void(nlohmann::json&)>& change) {
    std::ifstream in(file);
    // The whole document is read before the same file is opened for writing and emptied.
    nlohmann::json j = nlohmann::json::parse(in);
    change(j);
    // Writing the document back reorders its keys by name and lays out the lines anew. A fault
    // whose report gives a line and column therefore has to be made with Replace instead.
    std::ofstream(file, std::ios::trunc) << j.dump(2);
}
// Swaps the first occurrence of a text and leaves everything before it in place, so reported
// positions stay predictable. It can also write 1e999, which the JSON library refuses to parse as
// a number. If the text is not found, the file stays untouched and the test fails.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(ValidateCommand, EachSingleFaultIsOneLineNamingFileAndField) {
    using J = nlohmann::json;
    struct Case {
        const char* file;  // below the content folder
        std::function<void(const fs::path&)> inject;
        const char* line;  // expected as a line of the report
    };
    auto set = [](const char* field, J value) {
        // The outer lambda keeps copies of field and value, since it is called long after set has
        // returned. The inner one may use references because Edit calls it at once.
        return [field, value](const fs::path& f) { Edit(f, [&](J& j) { j[field] = value; }); };
    };
    // Where a picture is damaged, the expected line still names the JSON file and field that refer
    // to it, not the picture.
    const Case cases[] = {
        {"GameDesign.json", set("tutorialPhases", J::array()),
         "content/GameDesign.json: tutorialPhases: needs at least one phase"},
        {"GameDesign.json", set("dailyLoginGiftsSO", nullptr),
         "content/GameDesign.json: dailyLoginGiftsSO: is not set; the login calendar has no prizes"},
        {"GameDesign.json",
         [](const fs::path& f) { Replace(f, "\"playerExperience\": [", "\"playerExperience\": [1e999, "); },
         "content/GameDesign.json: playerExperience[0]: number 1e999 is too large (at line 76, column 24)"},
        {"MyResources/EnemyDataSO/00_pebble.json",
         [](const fs::path& f) { Replace(f, "\"value\": 1.45", "\"value\": -1e999"); },
         "content/MyResources/EnemyDataSO/00_pebble.json: rewardsGrowFactor[1].value: number -1e999 is too "
         "large "
         "(at line 31, column 16)"},
        {"MyResources/EnemyDataSO/00_pebble.json",
         [](const fs::path& f) {
             Edit(f, [](J& j) { j["baseRewards"] = j["rewardsGrowFactor"] = J::array(); });
         },
         "content/MyResources/EnemyDataSO/00_pebble.json: baseRewards: needs at least one reward; summoning "
         "would "
         "pay nothing"},
        {"MyResources/EnemyDataSO/00_pebble.json", set("enemyImage", "object_nowhere"),
         "content/MyResources/EnemyDataSO/00_pebble.json: enemyImage: \"object_nowhere\": no picture "
         "object_nowhere.png in the art folder"},
        {"MyResources/StaminaStatSO/stamina.json", set("statValueBase", -150),
         "content/MyResources/StaminaStatSO/stamina.json: statValueBase: cannot be negative"},
        {"MyResources/AttackBuffGiftDataSO/attackBuff.json", set("cooldown_seconds", 0),
         "content/MyResources/AttackBuffGiftDataSO/attackBuff.json: cooldown_seconds: must be at least 1 "
         "second, "
         "or the gift pays every frame"},
        {"MyResources/RandomGemGiftDataSO/randomGems.json", set("gemResourceData", nullptr),
         "content/MyResources/RandomGemGiftDataSO/randomGems.json: gemResourceData: is not set"},
        {"MyResources/DailyLoginGiftsSO/dailyLoginGifts.json",
         [](const fs::path& f) { Edit(f, [](J& j) { j["prizes"][0]["amount"] = -300; }); },
         "content/MyResources/DailyLoginGiftsSO/dailyLoginGifts.json: prizes[0].amount: cannot be negative"},
        {"Art/object_pebble.png", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); },
         "content/MyResources/EnemyDataSO/00_pebble.json: enemyImage: \"object_pebble\": object_pebble.png "
         "is "
         "empty"},
        {"Art/object_pebble.png",
         [](const fs::path& f) {
             // Not empty, but without a PNG header, so it must be told apart from the empty file
             // of the case before.
             std::ofstream(f, std::ios::trunc) << "not a picture, only some words of text";
         },
         "content/MyResources/EnemyDataSO/00_pebble.json: enemyImage: \"object_pebble\": object_pebble.png "
         "is "
         "not a PNG picture"},
    };
    // The process id keeps two test runs on one machine from deleting each other's folders.
    const fs::path base = fs::path(::testing::TempDir()) / ("validate-faults-" + std::to_string(::getpid()));
    const fs::path dir = base / "content";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Every case starts from a fresh copy, so faults do not pile up from one case to the next.
        fs::remove_all(base);
        fs::create_directories(base);
        fs::copy(BEAMCALLER_SOURCE_DIR "/content", dir, fs::copy_options::recursive);
        c.inject(dir / c.file);
        CommandRun r = Validate("--content \"" + dir.string() + "\"");
        EXPECT_EQ(r.code, 1) << r.out;
        // A line break is put before the report and round the expected text, so only a complete
        // line matches, even when it is the first one.
        EXPECT_NE(("\n" + r.out).find("\n" + std::string(c.line) + "\n"), std::string::npos) << r.out;
    }
    fs::remove_all(base);
}

}  // namespace
