#include "engine/nrbf/NrbfError.h"

namespace engine::nrbf {

std::string Excerpt(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

static std::string WithOffset(const std::string& message, int64_t offset) {
    if (offset < 0) return message;
    return message + " (at byte " + std::to_string(offset) + ")";
}

NrbfError::NrbfError(const std::string& message, int64_t offset)
    : std::runtime_error(WithOffset(message, offset)), offset_(offset) {}

}  // namespace engine::nrbf
