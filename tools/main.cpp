#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "tools/Command.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Each worker's heap then grows in steps of megabytes instead of pages. Every step is a
    // call that locks the process's address space, holding up the page faults of all the
    // other threads: ten thousand simulated runs made about 3,000 of them on 15 threads.
    mallopt(M_TOP_PAD, 4 << 20);
#endif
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
