#pragma once
// For tests that run the programs: a shell line's standard output and exit code.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct CommandRun {
    int code = -1;    // the exit code; -1 when the line did not start or did not exit
    std::string out;  // what it wrote on its standard output
};

inline CommandRun RunCommand(const std::string& line) {
    CommandRun run;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) {
        run.out = "cannot start: " + line;
        return run;
    }
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
