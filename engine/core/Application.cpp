#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
bool quit = false;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

std::string Application::persistentDataPath() {
    std::filesystem::path dir;
    if (auto over = Env("BEAMCALLER_DATA_DIR"); !over.empty()) {
        dir = over;
    } else if (auto xdg = Env("XDG_DATA_HOME"); !xdg.empty()) {
        dir = std::filesystem::path(xdg) / "beamcaller";
    } else if (auto home = Env("HOME"); !home.empty()) {
        dir = std::filesystem::path(home) / ".local" / "share" / "beamcaller";
    } else {
        dir = std::filesystem::current_path() / "beamcaller-data";
    }
    std::string s = dir.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(s, ec);
    if (ec) Log::Error("cannot create the data folder " + s + ": " + ec.message());
    return s;
}

void Application::Quit() {
    quit = true;
}
bool Application::quitRequested() {
    return quit;
}
void Application::ResetQuit() {
    quit = false;
}

}  // namespace engine
