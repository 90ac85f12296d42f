// beamcaller: the game. Without arguments it opens the window. With --headless it runs the
// real scene on fixed frames without a display and prints one JSON line of state at the end;
// with --screenshot it renders offscreen and saves the last frame as a PNG.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/HeadlessRun.h"
#include "app/WindowRun.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceLocale.h"
#include "engine/core/Log.h"
#include "game/Data/ArtChecks.h"
#include "game/Data/DesignKinds.h"
#include "game/Data/DesignValidator.h"
#include "game/Scene/ScreenOpener.h"
#include "game/Utility/BigNumber/NumberFormat.h"

namespace {

// CLI::Range lets NaN through (every comparison with it is false), and a NaN length of run
// turns into a negative frame count.
CLI::Validator FiniteRange(double lowest, double highest) {
    char text[64];
    std::snprintf(text, sizeof text, "[%g - %g]", lowest, highest);
    const std::string range = text;
    return CLI::Validator(
        [lowest, highest, range](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) ||
                value < lowest || value > highest)
                return "Value " + text + " is not a number in " + range;
            return {};
        },
        "FLOAT in " + range);
}

// The game plays only design data that passes its checks: a broken file would otherwise
// play on defaults, or name nothing where the save names an asset. Missing pictures are
// drawn as placeholders and only warned about.
bool DesignDataAccepted(const std::string& contentDir) {
    const std::string dir = contentDir.empty() ? std::string(BEAMCALLER_CONTENT_DIR) : contentDir;
    // A load of its own: the shared copy would log every fault a second time. Passed, it
    // becomes the shared copy the game plays on.
    RegisterDesignKinds();
    std::shared_ptr<engine::AssetDatabase> db = engine::AssetDatabase::Load(dir);
    const engine::AssetErrors faults = DesignValidator::Validate(*db);
    engine::AssetErrors art;
    CheckArt(*db, DesignArtFolder(dir), art);
    for (const engine::AssetError& e : art) engine::Log::Warning(e.ToString());
    if (faults.empty()) {
        engine::AssetDatabase::Share(dir, std::move(db));
        return true;
    }
    std::fprintf(stderr,
                 "beamcaller: the design data in %s has %zu fault%s; the game does not start on it "
                 "and the saved game is left as it is:\n",
                 dir.c_str(), faults.size(), faults.size() == 1 ? "" : "s");
    for (const engine::AssetError& e : faults) std::fprintf(stderr, "  %s\n", e.ToString().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    NumberFormat::SetDecimalSeparator(engine::DeviceDecimalSeparator());
    CLI::App app{"Beamcaller: hold to summon"};
    HeadlessOptions options;
    bool headless = false;
    app.add_flag("--headless", headless, "Run without a window on fixed frames and print the state as JSON");
    app.add_option("--seconds", options.seconds, "Seconds of game time to run headless")
        ->check(FiniteRange(0.0, 86400.0));
    app.add_option("--fps", options.fps, "Frames per second of the fixed frame time")
        ->check(CLI::Range(1, 1000));
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--content", options.contentDir, "Folder of the design data")
        ->check(CLI::ExistingDirectory);
    app.add_flag("!--no-autoplay", options.autoplay,
                 "Do not hold the pointer automatically in headless runs");
    app.add_flag("--tutorial", options.tutorial,
                 "Headless: start as a new player (in a fresh data folder) and follow the tutorial");
    app.add_option("--offset-minutes", options.offsetMinutes,
                   "Minutes added to the game's calendar (the daily gifts' day), as if the clock were ahead")
        ->check(CLI::Range(-5256000.0, 5256000.0));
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
    std::string size;
    app.add_option("--size", size, "Screen size the game sees, WIDTHxHEIGHT in pixels (default 1125x2436)")
        ->check([&window](const std::string& value) -> std::string {
            int w = 0, h = 0;
            char x = 0, rest = 0;
            if (std::sscanf(value.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') ||
                w < 100 || h < 100 || w > 8192 || h > 8192)
                return "expected WIDTHxHEIGHT between 100 and 8192 pixels, got `" + value + "`";
            window.width = w;
            window.height = h;
            return "";
        });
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
    if (std::string why = engine::Application::DataFolderError(); !why.empty()) {
        std::fprintf(stderr, "beamcaller: %s\n", why.c_str());
        return 2;
    }
    if (!DesignDataAccepted(options.contentDir)) return 3;
    // Pictures need no display, so --headless only changes how the run is driven without them.
    // The window's libraries are loaded only here, for a window.
    std::string noWindow;
    if ((!headless && WindowBackendAvailable(noWindow)) || offscreen) {
        window.tutorial = options.tutorial;
        window.contentDir = options.contentDir;
        window.seconds = options.seconds;
        window.fps = options.fps;
        window.offsetMinutes = options.offsetMinutes;
        if (app.count("--seed")) window.seed = options.seed;
        return RunWindow(window, std::cerr);
    }
    if (!headless) std::fprintf(stderr, "beamcaller: %s; running headless\n", noWindow.c_str());
    return RunHeadless(options, std::cout);
}
