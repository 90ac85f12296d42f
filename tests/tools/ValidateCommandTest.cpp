#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exitCode;
    std::string out;  // stdout and stderr together
};

ToolRun Validate(const std::string& args) {
    std::string cmd = std::string("\"") + BEAMCALLER_DESIGN_TOOL + "\" validate " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return {-1, "cannot start the design tool"};
    std::string out;
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(ValidateCommand, ShippedContentPasses) {
    ToolRun r = Validate("");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("design data is valid"), std::string::npos) << r.out;
}

TEST(ValidateCommand, BrokenCopyNamesFileAndField) {
    fs::path dir = fs::path(::testing::TempDir()) / "validate-broken" / "content";
    fs::remove_all(dir.parent_path());
    fs::create_directories(dir.parent_path());
    fs::copy(BEAMCALLER_SOURCE_DIR "/content", dir, fs::copy_options::recursive);
    std::ofstream(dir / "MyResources" / "ResourceDataSO" / "gems.json")
        << "{\n  \"kind\": \"ResourceDataSO\",\n  oops\n}\n";

    ToolRun r = Validate("--content \"" + dir.string() + "\"");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("content/MyResources/ResourceDataSO/gems.json: malformed JSON at line 3, column 3"),
              std::string::npos)
        << r.out;
    // The root names gems by guid; with the file gone that reference is a fault of its own.
    EXPECT_NE(r.out.find("content/GameDesign.json: resources["), std::string::npos) << r.out;
    fs::remove_all(dir.parent_path());

    r = Validate("--content \"" + (dir.parent_path() / "missing").string() + "\"");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("missing: content folder not found"), std::string::npos) << r.out;
}

// Legal factors whose draw weights can fall below 0 are warned about, not refused.
TEST(ValidateCommand, WarnsWhereTheBoxFactorsTakeAWeightBelowZero) {
    fs::path dir = fs::path(::testing::TempDir()) / "validate-factors" / "content";
    fs::remove_all(dir.parent_path());
    fs::create_directories(dir.parent_path());
    fs::copy(BEAMCALLER_SOURCE_DIR "/content", dir, fs::copy_options::recursive);
    const fs::path boxes = dir / "MyResources" / "EquippableRandomBoxSO";
    auto setFactor = [&](const char* file, const char* field, const char* value) {
        std::ifstream in(boxes / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string key = std::string("\"") + field + "\": ";
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << file << " " << field;
        text.replace(at + key.size(), text.find_first_of(",\n", at) - at - key.size(), value);
        std::ofstream(boxes / file) << text;
    };
    setFactor("0_rodBox.json", "nerfFactor", "0.3");      // 3 x 0.3 of the history: never past 1
    setFactor("1_costumeBox.json", "nerfFactor", "0.5");  // past 1 from 7 drops of level 5 on
    setFactor("2_relicBox.json", "boostFactor", "-1");    // 2 x 1: past 1 from 6 drops of level 0 on

    ToolRun r = Validate("--content \"" + dir.string() + "\"");
    EXPECT_EQ(r.exitCode, 0) << "a warning refuses nothing\n" << r.out;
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

}  // namespace
