// beamcaller: the game. Without arguments it opens the window. With --headless it runs the
// real scene on fixed frames without a display and prints one JSON line of state at the end;
// with --screenshot it renders offscreen and saves the last frame as a PNG.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/HeadlessRun.h"
#include "app/WindowRun.h"
#include "engine/core/DeviceLocale.h"
#include "game/Scene/ScreenOpener.h"
#include "game/Utility/BigNumber/NumberFormat.h"

int main(int argc, char** argv) {
    NumberFormat::SetDecimalSeparator(engine::DeviceDecimalSeparator());
    CLI::App app{"Beamcaller: hold to summon"};
    HeadlessOptions options;
    bool headless = false;
    app.add_flag("--headless", headless, "Run without a window on fixed frames and print the state as JSON");
    app.add_option("--seconds", options.seconds, "Seconds of game time to run headless")
        ->check(CLI::Range(0.0, 86400.0));
    app.add_option("--fps", options.fps, "Frames per second of the fixed frame time")
        ->check(CLI::Range(1, 1000));
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--content", options.contentDir, "Folder of the design data")
        ->check(CLI::ExistingDirectory);
    app.add_flag("!--no-autoplay", options.autoplay,
                 "Do not hold the pointer automatically in headless runs");
    app.add_flag("--tutorial", options.tutorial,
                 "Headless: start as a new player (in a fresh data folder) and follow the tutorial");
    WindowRunOptions window;
    app.add_option("--screenshot", window.screenshotPath,
                   "Render offscreen (no display needed) after --seconds of autoplay and save a PNG here");
    app.add_flag("--autoplay", window.autoplay, "Hold the pointer automatically in the window too");
    app.add_option("--open-screen", window.openScreen, "Open this popup from the first frame")
        ->check(CLI::IsMember(ScreenOpener::ScreenNames()));
    app.add_option("--script", window.scriptPath,
                   "Offscreen: play this script of waits, holds, taps and shots (see app/ScreenScript.h)")
        ->check(CLI::ExistingFile);
    app.add_option("--object", window.startObject,
                   "Offscreen: start as a player who has reached object N (1-based), e.g. a boss fight's")
        ->check(CLI::Range(1, 1000));
    app.add_option("--dump-ui", window.dumpUiPath,
                   "Offscreen: write the visible texts and the state of the last frame as JSON");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    // A screenshot is a look at the game, not a session: it must not load or change the
    // player's progress unless a data folder is named explicitly.
    std::filesystem::path scratch;
    // A tutorial run is a new player's, whatever folder is set.
    const bool offscreen =
        !window.screenshotPath.empty() || !window.scriptPath.empty() || !window.dumpUiPath.empty();
    if ((offscreen && !std::getenv("BEAMCALLER_DATA_DIR")) || options.tutorial) {
        std::string pattern = (std::filesystem::temp_directory_path() / "beamcaller-shot-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            scratch = pattern;
            ::setenv("BEAMCALLER_DATA_DIR", pattern.c_str(), 1);
        }
    }
    struct RemoveScratch {
        std::filesystem::path dir;
        ~RemoveScratch() {
            std::error_code ec;
            if (!dir.empty()) std::filesystem::remove_all(dir, ec);
        }
    } removeScratch{scratch};
    // Pictures need no display, so --headless only changes how the run is driven without them.
    if ((!headless && WindowBackendAvailable()) || offscreen) {
        window.tutorial = options.tutorial;
        window.contentDir = options.contentDir;
        window.seconds = options.seconds;
        window.fps = options.fps;
        if (app.count("--seed")) window.seed = options.seed;
        return RunWindow(window, std::cerr);
    }
    if (!headless) std::fprintf(stderr, "beamcaller: no window backend in this build, running headless\n");
    return RunHeadless(options, std::cout);
}
