#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

}  // namespace
