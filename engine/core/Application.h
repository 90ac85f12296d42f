#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class Application {
public:
    // BEAMCALLER_DATA_DIR if set; else $XDG_DATA_HOME/beamcaller (when absolute) or
    // ~/.local/share/beamcaller. Created when asked for. No trailing slash. Throws
    // std::runtime_error when none of them is set; programs check DataFolderError first.
    static std::string persistentDataPath();
    // Why there is no data folder, or empty when there is one.
    static std::string DataFolderError();

    // -1: as fast as the backend presents.
    static inline int targetFrameRate = -1;

    // The app loop checks this and leaves after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();

    // The game is leaving the player's sight (window hidden, minimised or out of focus, the
    // app sent to the background, the page hidden): frames may stop and the process may be
    // killed without warning, so what must be kept is kept now, before this returns.
    static void EnterBackground();
    using BackgroundHandler = std::size_t;
    static BackgroundHandler OnBackground(std::function<void()> fn);
    static void RemoveBackgroundHandler(BackgroundHandler id);
};

}  // namespace engine
