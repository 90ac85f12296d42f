#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
bool quit = false;

std::vector<std::pair<Application::BackgroundHandler, std::function<void()>>>& BackgroundHandlers() {
    static std::vector<std::pair<Application::BackgroundHandler, std::function<void()>>> handlers;
    return handlers;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Empty when no variable names a place: a folder under wherever the game happened to be
// started would scatter saves, and the next start elsewhere would not find them.
std::filesystem::path ChosenDataFolder() {
    if (auto over = Env("BEAMCALLER_DATA_DIR"); !over.empty()) return over;
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (auto xdg = Env("XDG_DATA_HOME"); !xdg.empty() && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "beamcaller";
    if (auto home = Env("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "beamcaller";
    return {};
}
}  // namespace

std::string Application::DataFolderError() {
    if (!ChosenDataFolder().empty()) return {};
    return "no place for the saved game: set HOME, XDG_DATA_HOME or BEAMCALLER_DATA_DIR";
}

std::string Application::persistentDataPath() {
    std::filesystem::path dir = ChosenDataFolder();
    if (dir.empty()) throw std::runtime_error(DataFolderError());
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

void Application::EnterBackground() {
    // A copy: a handler may remove itself.
    auto handlers = BackgroundHandlers();
    for (auto& [id, fn] : handlers)
        if (fn) fn();
}

Application::BackgroundHandler Application::OnBackground(std::function<void()> fn) {
    static BackgroundHandler next = 0;
    BackgroundHandlers().emplace_back(++next, std::move(fn));
    return next;
}

void Application::RemoveBackgroundHandler(BackgroundHandler id) {
    std::erase_if(BackgroundHandlers(), [&](const auto& h) { return h.first == id; });
}

}  // namespace engine
