// The game in a real window on a virtual X display, driven by synthetic mouse input.
// Skipped where the display server or the input tool is not installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

int Shell(const std::string& line) {
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Polls `ready` every 100 ms until it holds or `limit` passes.
template <class F>
bool WaitFor(F ready, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

pid_t ReadPid(const fs::path& file) {
    std::ifstream in(file);
    long pid = 0;
    in >> pid;
    return static_cast<pid_t>(pid);
}

class LiveWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef BEAMCALLER_HAVE_SDL
        GTEST_SKIP() << "the window backend is not built";
#endif
        if (Shell("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        dir_ = fs::path(BEAMCALLER_BINARY_DIR) / "test-data" / ("live-window-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The server picks a free display itself and writes its number once it accepts clients.
        ASSERT_EQ(Shell("Xvfb -displayfd 1 -screen 0 1080x1920x24 -nolisten tcp >'" +
                        (dir_ / "display").string() + "' 2>'" + (dir_ / "xvfb.log").string() +
                        "' & echo $! >'" + (dir_ / "xvfb.pid").string() + "'"),
                  0);
        xvfb_ = ReadPid(dir_ / "xvfb.pid");
        ASSERT_TRUE(WaitFor([&] { return Slurp(dir_ / "display").find('\n') != std::string::npos; }, 20s))
            << Slurp(dir_ / "xvfb.log");
        display_ = ":" + Slurp(dir_ / "display").substr(0, Slurp(dir_ / "display").find('\n'));
    }

    void TearDown() override {
        if (game_ > 0) ::kill(game_, SIGKILL);
        if (xvfb_ > 0) ::kill(xvfb_, SIGTERM);
        if (!HasFailure() && !dir_.empty()) fs::remove_all(dir_);
    }

    // Starts the game on the display with its own data folder and waits until its window
    // exists and the first frame has saved the new player.
    void Start(const std::string& name) {
        data_ = dir_ / name;
        fs::create_directories(data_);
        // No sound device by name: the game plays on silently.
        const std::string run = "DISPLAY=" + display_ + " SDL_AUDIODRIVER=none-such BEAMCALLER_DATA_DIR='" +
                                data_.string() + "' '" BEAMCALLER_GAME "' >'" + (data_ / "out.txt").string() +
                                "' 2>'" + (data_ / "err.txt").string() + "'";
        // A shell waits for the game to keep its exit code.
        ASSERT_EQ(Shell("sh -c \"" + run + " & echo \\$! >'" + (data_ / "pid").string() +
                        "'; wait \\$!; echo \\$? >'" + (data_ / "rc").string() + "'\" &"),
                  0);
        ASSERT_TRUE(WaitFor([&] { return ReadPid(data_ / "pid") > 0; }, 10s));
        game_ = ReadPid(data_ / "pid");
        ASSERT_EQ(Xdo("search --sync --name '^Beamcaller$' >'" + (data_ / "window").string() + "'", 60), 0)
            << Slurp(data_ / "err.txt");
        window_ = Slurp(data_ / "window").substr(0, Slurp(data_ / "window").find('\n'));
        ASSERT_TRUE(WaitFor([&] { return fs::exists(data_ / "playerDataV2.dat"); }, 60s))
            << Slurp(data_ / "err.txt");
        // Wider than the game: bars left and right of the portrait picture.
        ASSERT_EQ(Xdo("windowsize " + window_ + " 1000 1000 sleep 1"), 0);
    }

    int Xdo(const std::string& args, int timeoutSeconds = 30) {
        return Shell("DISPLAY=" + display_ + " timeout " + std::to_string(timeoutSeconds) + " xdotool " +
                     args);
    }

    // Holds the left button at a point of the window (pixels from its top-left corner).
    void Hold(int x, int y, double seconds) {
        ASSERT_EQ(Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) +
                      " mousedown 1 sleep " + std::to_string(seconds) + " mouseup 1 sleep 0.5"),
                  0);
    }

    // Asks the game to quit as the session would and returns its exit code.
    int Quit() {
        ::kill(game_, SIGTERM);
        const bool done = WaitFor([&] { return Slurp(data_ / "rc").find('\n') != std::string::npos; }, 30s);
        game_ = 0;
        return done ? std::stoi(Slurp(data_ / "rc")) : -1;
    }

    nlohmann::json Saved() {
        const std::string dump = (data_ / "dump.json").string();
        if (Shell("'" BEAMCALLER_DESIGN_TOOL "' save dump '" + (data_ / "playerDataV2.dat").string() +
                  "' >'" + dump + "' 2>/dev/null") != 0)
            return {};
        return nlohmann::json::parse(Slurp(dump), nullptr, false);
    }

    fs::path dir_, data_;
    std::string display_, window_;
    pid_t xvfb_ = 0, game_ = 0;
};
}  // namespace

// The window is 1000×1000 and the game keeps its portrait shape, so the picture spans
// about x 270…730 and the rest are bars. The field lies in the middle of the picture.
TEST_F(LiveWindowTest, HoldingOnTheFieldSummonsAndQuittingKeepsTheProgress) {
    Start("field");
    Hold(500, 530, 5);
    ASSERT_EQ(Quit(), 0) << Slurp(data_ / "err.txt");
    const nlohmann::json save = Saved();
    ASSERT_TRUE(save.is_object()) << "the save does not load";
    // The first lesson ends with the first summon.
    EXPECT_GE(save.value("currentTutorialPhase", 0), 1);
}

TEST_F(LiveWindowTest, HoldingInTheLetterboxBarDoesNothing) {
    Start("bar");
    Hold(100, 530, 5);
    ASSERT_EQ(Quit(), 0) << Slurp(data_ / "err.txt");
    const nlohmann::json save = Saved();
    ASSERT_TRUE(save.is_object()) << "the save does not load";
    EXPECT_EQ(save.value("currentTutorialPhase", -1), 0);
}
