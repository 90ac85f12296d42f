#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "tools/Command.h"

int main(int argc, char** argv) {
    CLI::App app{"beamcaller-design: the designers' tools for Beamcaller"};
    app.require_subcommand(1);
    std::function<int()> run;
    for (auto& command : tools::Commands()) {
        CLI::App* sub = app.add_subcommand(command.name, command.description);
        auto action = command.setup(*sub);
        sub->final_callback([&run, action] { run = action; });
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Bad arguments exit 2, whatever the parser's own code; help stays 0.
        return app.exit(e) == 0 ? 0 : 2;
    }
    try {
        return run ? run() : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 2;
    }
}
