// beamcaller: the game. With --headless it runs the real scene on fixed frames
// without a display and prints one JSON line of state at the end.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/HeadlessRun.h"

int main(int argc, char** argv) {
    CLI::App app{"Beamcaller: hold to summon"};
    HeadlessOptions options;
    bool headless = false;
    app.add_flag("--headless", headless, "Run without a window on fixed frames and print the state as JSON");
    app.add_option("--seconds", options.seconds, "Seconds of game time to run headless")
        ->check(CLI::Range(0.0, 86400.0));
    app.add_option("--fps", options.fps, "Frames per second of the fixed frame time")->check(CLI::Range(1, 1000));
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--content", options.contentDir, "Folder of the design data")->check(CLI::ExistingDirectory);
    app.add_flag("!--no-autoplay", options.autoplay, "Do not hold the pointer automatically in headless runs");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (!headless) {
        // The window comes with the SDL backend; until then the headless run is the game's main job.
        std::fprintf(stderr, "beamcaller: no window backend in this build yet, running headless\n");
    }
    return RunHeadless(options, std::cout);
}
