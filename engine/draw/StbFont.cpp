/*
 * Turns UTF-8 text into an 8-bit coverage mask with stb_truetype. Load opens one or two faces and
 * installs them only when each requested one has opened. Render decodes the text, breaks it into
 * lines, measures them, and then adds every glyph's bitmap into the mask. Measuring and drawing
 * both take glyphs from GlyphOf, whose cache is keyed by face address, size and code point, so a
 * glyph is rasterized once until the next successful Load. Render yields nothing before a Load has
 * succeeded.
 */
#include "engine/draw/StbFont.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

struct StbFont::Face {
    // stbtt_fontinfo keeps a raw pointer into these bytes, so they must live as long as `info` and
    // must not be reallocated after stbtt_InitFont.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;  // font units
};

namespace {
// Bad bytes become U+FFFD instead of ending the text.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow: 0xC3 >> 5 is 6, so one; 0xE2 >>
        // 4 is 14, so two; 0xF0 >> 3 is 30, so three. A stray continuation byte such as 0x80
        // matches none and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three extra bytes. For C3 A9 this leaves 3, and the loop makes (3 << 6) | 0x29 = U+00E9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (n & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only the lead byte is skipped, so the byte that broke it is
        // decoded on its own and a valid character there survives.
        i += ok ? extra + 1 : 1;
    }
    return out;
}
}  // namespace

StbFont::StbFont() = default;
StbFont::~StbFont() = default;

namespace {
std::unique_ptr<StbFont::Face> OpenFace(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open font " + path;
        return nullptr;
    }
    auto face = std::make_unique<StbFont::Face>();
    face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (face->data.size() < 12 || offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
        error = "not a TrueType font: " + path;
        return nullptr;
    }
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    return face;
}
}  // namespace

bool StbFont::Load(const std::string& regularPath, const std::string& boldPath, std::string& error) {
    auto regular = OpenFace(regularPath, error);
    if (!regular) return false;
    std::unique_ptr<Face> bold;
    // A bold path equal to the regular one counts as no bold face, so the same file is not held
    // twice.
    if (!boldPath.empty() && boldPath != regularPath) {
        bold = OpenFace(boldPath, error);
        if (!bold) return false;
    }
    // Nothing is replaced until both faces are open, so a failed Load leaves the previous fonts
    // usable.
    regular_ = std::move(regular);
    bold_ = std::move(bold);
    // The cache keys hold addresses of the faces just freed. A new face may get the same address,
    // so old entries would be mistaken for its glyphs.
    glyphs_.clear();
    return true;
}

// The returned reference stays valid while other glyphs are added, because std::map does not move
// its nodes. Load's clear() ends it.
const StbFont::Glyph& StbFont::GlyphOf(Face& face, int size, char32_t cp) {
    auto key = std::make_tuple(static_cast<const Face*>(&face), size, cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph& g = glyphs_[key];
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(size));
    int index = stbtt_FindGlyphIndex(&face.info, static_cast<int>(cp));
    // Glyph 0 means the font lacks the code point, so U+FFFD is tried instead. If that is lacking
    // too, the index stays 0.
    if (index == 0 && cp != ' ') index = stbtt_FindGlyphIndex(&face.info, 0xFFFD);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face.info, index, &advance, &bearing);
    g.advance = advance * scale;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&face.info, index, scale, scale, &x0, &y0, &x1, &y1);
    g.x0 = x0;
    g.y0 = y0;
    g.w = std::max(0, x1 - x0);
    g.h = std::max(0, y1 - y0);
    // Glyphs without ink, such as a space, keep an empty bitmap and contribute only their advance.
    if (g.w > 0 && g.h > 0) {
        g.bitmap.assign(static_cast<std::size_t>(g.w) * g.h, 0);
        stbtt_MakeGlyphBitmap(&face.info, g.bitmap.data(), g.w, g.h, g.w, scale, scale, index);
    }
    return g;
}

bool StbFont::Render(const std::string& utf8, int size, bool bold, int wrapWidth, TextAlign align,
                     TextMask& out) {
    // Each false return comes before `out` is touched, including the later one for text that
    // measures zero wide.
    if (!regular_ || size <= 0) return false;
    Face& face = bold && bold_ ? *bold_ : *regular_;
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(size));
    const int ascent = static_cast<int>(std::ceil(face.ascent * scale));
    const int descent = static_cast<int>(std::ceil(-face.descent * scale));
    const int lineSkip = static_cast<int>(std::lround((face.ascent - face.descent + face.lineGap) * scale));
    const std::u32string text = Decode(utf8);

    // A previous code point of 0 marks the start of a line, where there is no pair to kern.
    auto kern = [&](char32_t a, char32_t b) {
        return a ? stbtt_GetCodepointKernAdvance(&face.info, static_cast<int>(a), static_cast<int>(b)) * scale
                 : 0.0f;
    };
    // Pen advance of a run, and how far its ink reaches.
    auto measure = [&](std::u32string_view run) {
        float pen = 0, reach = 0;
        char32_t prev = 0;
        for (char32_t cp : run) {
            pen += kern(prev, cp);
            const Glyph& g = GlyphOf(face, size, cp);
            // The pen is rounded just as in the drawing loop, so the ink of an overhanging glyph
            // fits. With pen 10.4, x0 1, w 9 and advance 8, the reach is 20 while the pen ends at
            // 18.4, and the width is 20.
            reach = std::max(reach, std::round(pen) + g.x0 + g.w);
            pen += g.advance;
            prev = cp;
        }
        return static_cast<int>(std::ceil(std::max(pen, reach)));
    };

    // Greedy breaking at spaces; a word wider than the line is split between letters.
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    // The `<=` gives empty text one line and gives text ending in a newline a last empty line:
    // "a\n" makes two.
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string_view para(text.data() + start, end - start);
        if (wrapWidth <= 0 || measure(para) <= wrapWidth) {
            lines.emplace_back(para);
        } else {
            std::u32string line;
            std::size_t i = 0;
            while (i < para.size()) {
                std::size_t wordEnd = para.find(U' ', i);
                if (wordEnd == std::u32string_view::npos) wordEnd = para.size();
                std::u32string candidate = line.empty() ? std::u32string() : line + U' ';
                candidate.append(para.substr(i, wordEnd - i));
                if (measure(candidate) <= wrapWidth) {
                    line = std::move(candidate);
                } else if (!line.empty()) {
                    lines.push_back(line);
                    line.clear();
                    continue;  // the word starts the next line
                } else {
                    // At least one letter is taken even when it is wider than the line, or the
                    // loop would never advance. If three letters fit, "abcdefgh" gives "abc" and
                    // "def", and "gh" stays open for the following words.
                    std::size_t n = 1;
                    while (i + n < wordEnd && measure(para.substr(i, n + 1)) <= wrapWidth) ++n;
                    lines.emplace_back(para.substr(i, n));
                    i += n;
                    continue;
                }
                i = wordEnd + 1;
            }
            if (!line.empty() || lines.empty()) lines.push_back(line);
        }
        start = end + 1;
    }

    std::vector<int> widths;
    int w = 0;
    for (const auto& line : lines) {
        widths.push_back(measure(line));
        w = std::max(w, widths.back());
    }
    if (w <= 0) return false;
    // With ascent 12, descent 4 and lineSkip 18, three lines take 2 * 18 + 12 + 4 = 52 pixels.
    const int h = lineSkip * static_cast<int>(lines.size() - 1) + ascent + descent;
    out.w = w;
    out.h = std::max(1, h);
    out.alpha.assign(static_cast<std::size_t>(out.w) * out.h, 0);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        // Lines are aligned within the widest line, not within wrapWidth. If the widest is 100 and
        // this one 61, the pen starts at 39 for right and at 19 for the centred case.
        const int slack = w - widths[li];
        float pen = align == TextAlign::left ? 0 : align == TextAlign::right ? slack : slack / 2;
        const int baseline = static_cast<int>(li) * lineSkip + ascent;
        char32_t prev = 0;
        for (char32_t cp : lines[li]) {
            pen += kern(prev, cp);
            const Glyph& g = GlyphOf(face, size, cp);
            const int gx = static_cast<int>(std::round(pen)) + g.x0, gy = baseline + g.y0;
            for (int y = 0; y < g.h; ++y) {
                const int ty = gy + y;
                // Ink may rise above the ascent or start left of the pen, so pixels outside the
                // mask are dropped here and in the column test below.
                if (ty < 0 || ty >= out.h) continue;
                for (int x = 0; x < g.w; ++x) {
                    const int tx = gx + x;
                    if (tx < 0 || tx >= out.w) continue;
                    std::uint8_t& a = out.alpha[static_cast<std::size_t>(ty) * out.w + tx];
                    // Neighbouring glyphs can overlap, so coverage is added and capped: 200 + 100
                    // gives 255 instead of wrapping round.
                    a = static_cast<std::uint8_t>(
                        std::min(255, a + g.bitmap[static_cast<std::size_t>(y) * g.w + x]));
                }
            }
            pen += g.advance;
            prev = cp;
        }
    }
    return true;
}

}  // namespace engine
