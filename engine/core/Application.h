#pragma once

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
};

}  // namespace engine
