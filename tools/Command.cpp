/*
 * Builds the shared command list on first use, so registrations during static start-up find it
 * ready.
 */
#include "tools/Command.h"

namespace tools {
std::vector<CommandSpec>& Commands() {
    static std::vector<CommandSpec> commands;
    return commands;
}
}  // namespace tools
