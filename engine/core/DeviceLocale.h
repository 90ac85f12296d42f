#pragma once
// What the device's number locale says about writing numbers.
#include <string>

namespace engine {

// The decimal separator of the number locale the environment names (LC_ALL, then LC_NUMERIC,
// then LANG); "." when that names none, or one the device does not have.
std::string DeviceDecimalSeparator();

}  // namespace engine
