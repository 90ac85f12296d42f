#pragma once
#include <string>

namespace engine {
struct DesktopPlatform;
}

// The desktop module beside the program, loaded on the first call only: null with `why` set
// when this build has none, or it is missing or does not fit this program.
const engine::DesktopPlatform* LoadDesktopPlatform(std::string& why);
