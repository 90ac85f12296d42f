/*
 * Finds and opens the window module with dlopen, asks its entry function for the platform table
 * and keeps the outcome, good or bad, in function statics. Later calls answer from those statics,
 * so a failed load is not tried again and gives the same reason each time.
 */
#include "app/DesktopLoader.h"

#include <dlfcn.h>

#include <filesystem>

#include "engine/sdl/DesktopModule.h"

const engine::DesktopPlatform* LoadDesktopPlatform(std::string& why) {
#ifndef BEAMCALLER_DESKTOP_MODULE
    why = "this build has no window backend (SDL2 was not found)";
    return nullptr;
#else
    static const engine::DesktopPlatform* platform = nullptr;
    static std::string error;
    static bool tried = false;
    if (!tried) {
        tried = true;
        // Beside the program wherever it was started from; the module is never unloaded, as
        // its code runs until the program ends.
        std::error_code ec;
        std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        const std::filesystem::path module =
            (ec ? std::filesystem::path() : self.parent_path()) / BEAMCALLER_DESKTOP_MODULE;
        // RTLD_NOW resolves the module's undefined functions here, so an unresolved one fails the
        // load with a message instead of stopping the game later.
        if (void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            auto entry = reinterpret_cast<engine::DesktopEntry>(::dlsym(handle, BEAMCALLER_DESKTOP_ENTRY));
            platform = entry ? entry() : nullptr;
            if (!platform) error = "the window backend " + module.string() + " does not fit this program";
        } else {
            const char* text = ::dlerror();
            error = "cannot load the window backend (" + std::string(text ? text : module.string()) + ")";
        }
    }
    // On success `why` is left untouched.
    if (!platform) why = error;
    return platform;
#endif
}
