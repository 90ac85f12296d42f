#pragma once
// The designers' command line: each command registers itself from its own file.
#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace tools {

struct CommandSpec {
    std::string name;
    std::string description;
    // Adds options and a callback to the subcommand. The callback returns the exit code.
    std::function<std::function<int()>(CLI::App&)> setup;
};

std::vector<CommandSpec>& Commands();

struct RegisterCommand {
    explicit RegisterCommand(CommandSpec command) { Commands().push_back(std::move(command)); }
};

}  // namespace tools
