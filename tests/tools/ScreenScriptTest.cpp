// Scripted offscreen runs: pointer actions reach the real scene, pictures and interface dumps
// come out along the way, and a bad script is refused with its file and line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

class ScreenScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef BEAMCALLER_HAVE_SDL
        GTEST_SKIP() << "the window backend is not built";
#endif
        dir = fs::path(BEAMCALLER_BINARY_DIR) / "test-data" / "screen-script" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    // Runs the game on `script` in the test's folder; returns the exit code.
    int Run(const std::string& script, const std::string& extra = "") {
        std::ofstream(dir / "play.txt") << script;
        const std::string line =
            "cd '" + dir.string() + "' && DISPLAY= SDL_VIDEODRIVER=dummy BEAMCALLER_DATA_DIR='" +
            (dir / "data").string() + "' '" BEAMCALLER_GAME "' --headless --script play.txt " + extra +
            " 2>err.txt";
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Err() const {
        std::ifstream in(dir / "err.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    nlohmann::json Dump(const std::string& name) const {
        std::ifstream in(dir / name);
        return nlohmann::json::parse(in, nullptr, false);
    }

    static bool Shows(const nlohmann::json& dump, const std::string& object, const std::string& text) {
        for (const auto& t : dump["texts"])
            if (t["object"] == object && t["text"] == text) return true;
        return false;
    }

    fs::path dir;
};

TEST_F(ScreenScriptTest, TappingTheUpgradesTabOpensItsPopup) {
    ASSERT_EQ(Run("wait 0.5\n"
                  "dump-ui before.json\n"
                  "tap upgrades-tab   # by its dashed name\n"
                  "wait 0.6\n"
                  "shot open.png\n",
                  "--dump-ui after.json --screenshot last.png"),
              0)
        << Err();
    EXPECT_FALSE(Shows(Dump("before.json"), "Title", "UPGRADES"));
    EXPECT_TRUE(Shows(Dump("after.json"), "Title", "UPGRADES"));
    EXPECT_TRUE(fs::file_size(dir / "open.png") > 1000);
    EXPECT_TRUE(fs::file_size(dir / "last.png") > 1000);
}

TEST_F(ScreenScriptTest, HoldingTheFieldSummonsAndLiftingStops) {
    ASSERT_EQ(Run("hold field 2\ndump-ui held.json\nwait 1\ndump-ui lifted.json\n"), 0) << Err();
    nlohmann::json held = Dump("held.json")["state"], lifted = Dump("lifted.json")["state"];
    ASSERT_TRUE(held["object"].is_object()) << held.dump();
    const bool progressed =
        held["object"]["progress"].get<double>() > 0 || held["creaturesSummoned"].get<int>() > 0;
    EXPECT_TRUE(progressed) << held.dump();
    EXPECT_FALSE(lifted["player"]["isSummoning"].get<bool>()) << lifted.dump();
}

TEST_F(ScreenScriptTest, BadLinesNameTheFileAndLine) {
    struct Case {
        const char* script;
        const char* where;
    } cases[] = {
        {"wait 1\njump field\n", "play.txt:2:"},
        {"# comment\n\nwait soon\n", "play.txt:3:"},
        {"hold field -1\n", "play.txt:1:"},
        {"tap\n", "play.txt:1:"},
        {"tap 99999,5\n", "play.txt:1:"},
        {"wait 0.1\n\ntap no-such-button\n", "play.txt:3:"},  // found out only when played
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), 2) << c.script;
        EXPECT_NE(Err().find(c.where), std::string::npos) << c.script << " -> " << Err();
    }
}

// The ad screen in a script: closed early it gives nothing, waited out it opens the box. A
// box's free option is free the first time and needs an advertisement after that.
TEST_F(ScreenScriptTest, AnAdvertisementIsClosedOrWatchedToItsEnd) {
    ASSERT_EQ(Run("wait 1\n"
                  "tap random-box-tab\n"
                  "tap buy-button\n"
                  "wait 2.5\n"
                  "tap ok-button\n"
                  "tap buy-button\n"
                  "wait 1\n"
                  "dump-ui ad.json\n"
                  "tap ad-close-button\n"
                  "wait 0.5\n"
                  "dump-ui closed.json\n"
                  "tap buy-button\n"
                  "wait 5.5\n"
                  "dump-ui watched.json\n"),
              0)
        << Err();
    const nlohmann::json ad = Dump("ad.json"), closed = Dump("closed.json"), watched = Dump("watched.json");
    EXPECT_EQ(ad["state"]["ads"], "screen");
    EXPECT_TRUE(Shows(ad, "AdLabel", "Advertisement"));
    EXPECT_TRUE(Shows(ad, "Seconds", "4"));
    EXPECT_FALSE(Shows(closed, "AdLabel", "Advertisement"));
    EXPECT_FALSE(Shows(closed, "Title", "YOU GOT")) << "closed early: no box";
    EXPECT_FALSE(Shows(watched, "AdLabel", "Advertisement"));
    EXPECT_TRUE(Shows(watched, "Title", "YOU GOT"));
}

// Right after a popup opens its buttons are still sliding in; a tap waits for them, as a
// player does, and presses the one of the popup in front.
TEST_F(ScreenScriptTest, ATapRightAfterAPopupOpensPressesItsButton) {
    ASSERT_EQ(Run("wait 0.5\n"
                  "tap missions-button\n"
                  "dump-ui open.json\n"
                  "tap close-button\n"
                  "wait 0.5\n"
                  "dump-ui closed.json\n"),
              0)
        << Err();
    EXPECT_TRUE(Shows(Dump("open.json"), "Title", "MISSIONS"));
    EXPECT_FALSE(Shows(Dump("closed.json"), "Title", "MISSIONS"));
}

// Pictures of lettering in the world (the compliment after a summon) are drawn texts too.
TEST_F(ScreenScriptTest, TheDumpListsTheLetteringDrawnInTheWorld) {
    std::string script = "wait 1\nhold field 2.4\n";
    for (int i = 0; i < 10; ++i) script += "wait 0.2\ndump-ui after" + std::to_string(i) + ".json\n";
    ASSERT_EQ(Run(script), 0) << Err();
    bool seen = false;
    for (int i = 0; i < 10; ++i) {
        const nlohmann::json dump = Dump("after" + std::to_string(i) + ".json");
        for (const auto& t : dump["texts"]) {
            const std::string text = t["text"];
            if (text != "GREAT!" && text != "AWESOME!" && text != "AMAZING!" && text != "SUPERB!") continue;
            seen = true;
            EXPECT_GT(t["width"].get<int>(), 0);
            EXPECT_GE(t["y"].get<int>(), 0);
        }
    }
    EXPECT_TRUE(seen) << "a summon's compliment shows within two seconds";
}

// Sound switched off in the settings is off when the game starts again: the next run's
// state reports the master volume at silence.
TEST_F(ScreenScriptTest, SoundSwitchedOffStaysOffInTheNextRun) {
    auto nextRunDb = [&] {
        const std::string line = "BEAMCALLER_DATA_DIR='" + (dir / "data").string() +
                                 "' '" BEAMCALLER_GAME "' --headless --no-autoplay --seconds 0.5 >'" +
                                 (dir / "state.json").string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(line.c_str()), 0);
        const nlohmann::json state = Dump("state.json");
        return state.value("masterVolumeDb", 1.0);
    };
    ASSERT_EQ(Run("wait 0.5\n"), 0) << Err();
    EXPECT_EQ(nextRunDb(), 0.0);
    ASSERT_EQ(Run("wait 0.5\ntap settings-button\nwait 0.6\ntap setting-sound/toggle\nwait 0.2\n"), 0)
        << Err();
    EXPECT_EQ(nextRunDb(), -80.0);
}
}  // namespace
