#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// The README shows the pictures that scripts/make-docs.sh writes; a renamed shot or a script
// that stops before it would leave a broken picture on the project's front page.
TEST(ReadmePictures, EveryPictureTheReadmeShowsIsInTheTree) {
    const fs::path root = BEAMCALLER_SOURCE_DIR;
    std::ifstream in(root / "README.md");
    ASSERT_TRUE(in) << "README.md";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex picture(R"(!\[[^\]]*\]\(([^)]+\.png)\))");
    int shown = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), picture); it != std::sregex_iterator();
         ++it) {
        ++shown;
        EXPECT_TRUE(fs::is_regular_file(root / (*it)[1].str())) << (*it)[1].str();
    }
    EXPECT_GT(shown, 0) << "the README shows pictures of the game";
}

}  // namespace
