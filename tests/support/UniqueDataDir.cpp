// ctest runs every test case as its own process, many at once. Each process gets a
// data folder of its own so that saves and preferences of parallel tests never meet.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::string g_dir;

void RemoveDir() {
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
}

const bool g_unique = [] {
    const char* base = std::getenv("BEAMCALLER_DATA_DIR");
    if (base == nullptr || *base == '\0') return false;
    g_dir = std::string(base) + "/p" + std::to_string(::getpid());
    ::setenv("BEAMCALLER_DATA_DIR", g_dir.c_str(), 1);
    std::atexit(RemoveDir);
    return true;
}();

}  // namespace
