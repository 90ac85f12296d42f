/*
 * Checks how the data folder is chosen from the environment and how PlayerPrefs values pass
 * between memory and prefs.json inside it. The environment belongs to the whole process, so the
 * fixture saves it, points the folder into a temporary directory and puts everything back
 * afterwards. Tests change the variables or plant files there, then use Save and Unload to
 * separate what is on disk from what is only in memory: after Unload the next read goes back to
 * the file.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "CoreFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Points the data folder at a fresh directory and restores the environment after.
class DataFolderTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        for (const char* v : {"BEAMCALLER_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
            const char* old = std::getenv(v);
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // An unset variable is kept as nullopt, so that it is unset again later instead of
            // becoming an empty string.
            saved.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
        }
        // The process id and the test name keep tests that run at the same time out of each
        // other's directories.
        root = fs::temp_directory_path() / ("beamcaller-core-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        ::setenv("BEAMCALLER_DATA_DIR", (root / "data").c_str(), 1);
    }
    void TearDown() override {
        // The base teardown runs while the variables still point at the temporary directory, so
        // anything written during it stays there.
        CoreTest::TearDown();
        for (auto& [name, value] : saved)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        fs::remove_all(root);
    }
    static std::string Slurp(const fs::path& p) {
        // A file that cannot be opened reads as an empty string, which the JSON parser then
        // rejects by throwing.
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path root;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DataFolderTest, PathFollowsOverrideThenXdgThenHomeAndIsCreated) {
    EXPECT_EQ(Application::persistentDataPath(), (root / "data").string());
    // SetUp creates only the root, so this folder exists because the path was asked for.
    EXPECT_TRUE(fs::is_directory(root / "data"));

    ::unsetenv("BEAMCALLER_DATA_DIR");
    ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    EXPECT_EQ(Application::persistentDataPath(), (root / "xdg" / "beamcaller").string());

    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (root / "home").c_str(), 1);
    EXPECT_EQ(Application::persistentDataPath(), (root / "home/.local/share/beamcaller").string());
    EXPECT_TRUE(fs::is_directory(root / "home/.local/share/beamcaller"));
}

TEST_F(DataFolderTest, RelativeXdgIsIgnoredAndNoVariableAtAllIsAnError) {
    ::unsetenv("BEAMCALLER_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "relative/xdg", 1);
    ::setenv("HOME", (root / "home").c_str(), 1);
    // A relative XDG_DATA_HOME is passed over as if it were unset, and the choice falls through to
    // HOME.
    EXPECT_EQ(Application::persistentDataPath(), (root / "home/.local/share/beamcaller").string());
    EXPECT_EQ(Application::DataFolderError(), "");

    ::unsetenv("HOME");
    EXPECT_NE(Application::DataFolderError().find("set HOME, XDG_DATA_HOME or BEAMCALLER_DATA_DIR"),
              std::string::npos);
    EXPECT_THROW(Application::persistentDataPath(), std::runtime_error);
    // Neither the relative path nor a fallback folder may appear in the working directory.
    EXPECT_FALSE(fs::exists("relative"));
    EXPECT_FALSE(fs::exists("beamcaller-data"));
}

TEST_F(DataFolderTest, PrefsRoundTripThroughTheFile) {
    PlayerPrefs::SetInt("coins", 42);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Zed \"the\" caller");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Save goes through a temporary file, which must not be left behind on success.
    EXPECT_FALSE(fs::exists(root / "data/prefs.json.tmp"));
    EXPECT_EQ(nlohmann::json::parse(Slurp(root / "data/prefs.json"))["coins"], 42);

    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 42);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Zed \"the\" caller");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // A value of another type reads as the default.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("coins", "none"), "none");
    // Numbers are not converted either: the integer 42 read as a float gives the default 7.5, not
    // 42.0.
    EXPECT_EQ(PlayerPrefs::GetFloat("coins", 7.5f), 7.5f);

    PlayerPrefs::DeleteAll();
    // Without this Save, Unload would bring back the coins still stored in the file.
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST_F(DataFolderTest, UnsavedChangesStayInMemory) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(DataFolderTest, CorruptPrefsFileIsLoggedAndTreatedAsEmpty) {
    Log::SetSink([](LogLevel, const std::string&) {});
    // A truncated object, valid JSON that is not an object, bytes that are not JSON, and an empty
    // file.
    for (const char* content : {"{\"coins\": 4", "[1, 2]", "\x01\x02 binary", ""}) {
        SCOPED_TRACE(content);
        // Unload forces the planted file to be read, and clearing the captured log makes sure the
        // error found below belongs to this pass.
        PlayerPrefs::Unload();
        Log::ClearCaptured();
        fs::create_directories(root / "data");
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the read.
        std::ofstream(root / "data/prefs.json") << content;
        EXPECT_EQ(PlayerPrefs::GetInt("coins", 9), 9);
        EXPECT_TRUE(Log::Contains(LogLevel::error, (root / "data/prefs.json").string()));
        // A corrupt file must not block later saves; it is replaced by a valid one.
        PlayerPrefs::SetInt("coins", 5);
        ASSERT_TRUE(PlayerPrefs::Save());
        EXPECT_EQ(nlohmann::json::parse(Slurp(root / "data/prefs.json"))["coins"], 5);
    }
}

TEST_F(DataFolderTest, UnwritableFolderFailsSaveWithoutCrashing) {
    Log::SetSink([](LogLevel, const std::string&) {});
    fs::create_directories(root / "data");
    fs::create_directories(root / "data/prefs.json.tmp");  // the temp file cannot be created
    PlayerPrefs::SetInt("a", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(Log::Contains(LogLevel::error, "prefs.json"));
    // A failed save leaves the values in memory untouched.
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

}  // namespace
