#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Glyph coverage of a block of text (0 clear … 255 covered), lines already broken and aligned;
// the scene renderer colours and outlines it.
struct TextMask {
    int w = 0, h = 0;
    std::vector<std::uint8_t> alpha;
};

enum class TextAlign { left, center, right };

class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // `size` is the em size in pixels. With `wrapWidth` > 0 lines break at spaces to fit it; a
    // newline always breaks. False when nothing could be drawn.
    virtual bool Render(const std::string& utf8, int size, bool bold, int wrapWidth, TextAlign align,
                        TextMask& out) = 0;
};

}  // namespace engine
