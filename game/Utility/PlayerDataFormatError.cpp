/*
 * Puts "save file: " before the message and keeps the offset.
 */
#include "game/Utility/PlayerDataFormatError.h"

PlayerDataFormatError::PlayerDataFormatError(const std::string& message, int64_t offset)
    : std::runtime_error("save file: " + message), offset_(offset) {}
