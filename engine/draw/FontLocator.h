#pragma once

#include <string>

namespace engine {

// Finds the interface font at run time: BEAMCALLER_FONT if set, else DejaVu Sans (bold
// when asked) under the fonts folders of the XDG data directories.
class FontLocator {
public:
    // Empty when not found; `error` then says what was searched and how to fix it.
    static std::string Find(bool bold, std::string& error);
};

}  // namespace engine
