#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw/FontRasterizer.h"

namespace engine {

// TrueType text through stb_truetype: the same pixels on the desktop, in the browser and in
// every offscreen picture.
class StbFont : public FontRasterizer {
public:
    StbFont();
    ~StbFont() override;
    StbFont(const StbFont&) = delete;
    StbFont& operator=(const StbFont&) = delete;

    // The bold face may be empty: the regular one then stands in. False with `error` set when
    // a file cannot be read or is not a font.
    bool Load(const std::string& regularPath, const std::string& boldPath, std::string& error);
    bool Render(const std::string& utf8, int size, bool bold, int wrapWidth, TextAlign align,
                TextMask& out) override;

    struct Face;  // one loaded font file

private:
    struct Glyph {
        int x0 = 0, y0 = 0, w = 0, h = 0;  // bitmap box relative to the pen on the baseline
        float advance = 0;
        std::vector<std::uint8_t> bitmap;
    };
    const Glyph& GlyphOf(Face& face, int size, char32_t cp);

    std::unique_ptr<Face> regular_, bold_;
    std::map<std::tuple<const Face*, int, char32_t>, Glyph> glyphs_;
};

}  // namespace engine
