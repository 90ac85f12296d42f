/*
 * Keeps the logging call out of the SDictionary template header.
 */
#include "game/Utility/SDictionary.h"

#include "engine/core/Log.h"

namespace sdictionary_detail {
void LogFailure(const std::string& message) {
    engine::Log::Error(message);
}
}  // namespace sdictionary_detail
