#include "engine/nrbf/NrbfError.h"

namespace engine::nrbf {

static std::string WithOffset(const std::string& message, int64_t offset) {
    if (offset < 0) return message;
    return message + " (at byte " + std::to_string(offset) + ")";
}

NrbfError::NrbfError(const std::string& message, int64_t offset)
    : std::runtime_error(WithOffset(message, offset)), offset_(offset) {}

}  // namespace engine::nrbf
