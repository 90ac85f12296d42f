// ctest runs every test case as its own process, many at once. Each process gets a
// data folder and a temporary folder of its own, so that saves, preferences and
// scratch files of parallel tests never meet.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::filesystem::path g_tmp;
std::string g_data;

void RemoveDirs() {
    std::error_code ec;
    if (!g_data.empty()) std::filesystem::remove_all(g_data, ec);
    if (!g_tmp.empty()) std::filesystem::remove_all(g_tmp, ec);
}

const bool g_unique = [] {
    const std::string pid = std::to_string(::getpid());
    std::error_code ec;
    const char* tmp = std::getenv("TMPDIR");
    std::filesystem::path base = (tmp && *tmp) ? std::filesystem::path(tmp) : std::filesystem::path("/tmp");
    g_tmp = base / ("beamcaller-test-" + pid);
    if (std::filesystem::create_directories(g_tmp, ec) || std::filesystem::is_directory(g_tmp, ec)) {
        ::setenv("TMPDIR", g_tmp.c_str(), 1);
        ::setenv("TEST_TMPDIR", g_tmp.c_str(), 1);
    } else {
        g_tmp.clear();
    }
    if (const char* data = std::getenv("BEAMCALLER_DATA_DIR"); data && *data) {
        g_data = std::string(data) + "/p" + pid;
        ::setenv("BEAMCALLER_DATA_DIR", g_data.c_str(), 1);
    }
    std::atexit(RemoveDirs);
    return true;
}();

}  // namespace
