/*
 * Writes small pictures with WritePlotPng and checks the files by decoding them with stb_image,
 * which is compiled privately into this file. The source pixels are 32-bit words with
 * premultiplied alpha, while the expected bytes are built beside them as plain RGBA. Each picture
 * is written twice to one path with different thread arguments, and the two files are compared
 * before the decoding. The tests exist only in builds with cairo.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/PlotPng.h"

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#ifdef BEAMCALLER_HAVE_CAIRO

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture taller than several bands, with rows that suit different filters, read back by an
// independent decoder: every pixel as it was drawn, the alpha taken out of the colours.
TEST(PlotPngTest, EveryPixelReadsBackAcrossBandsOpaqueOrNot) {
    // A row takes 160 bytes, of which 148 hold pixels.
    const int width = 37, height = 101, stride = 4 * width + 12;  // rows padded like a surface's
    const fs::path path = fs::path(::testing::TempDir()) / "plot-png-test.png";
    // Opaque, translucent everywhere, or opaque but for one pixel of the last band.
    for (const int look : {0, 1, 2}) {
        SCOPED_TRACE(look);
        // The padding keeps 0xee, so a writer that took rows as tightly packed would fail the
        // comparison.
        std::vector<unsigned char> pixels(static_cast<std::size_t>(stride) * height, 0xee);
        std::vector<unsigned char> expected;  // RGBA, unpremultiplied
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The lone translucent pixel sits in row 100, the last, so opacity cannot be
                // settled from the earlier rows.
                const unsigned a = look == 1                                ? (x * 7 + y) % 256
                                   : look == 2 && y == height - 1 && x == 3 ? 128
                                                                            : 255;
                const unsigned r = y % 3 == 0 ? 200 : (x * 13 + y * 5) % 256;
                const unsigned g = (y / 7) % 2 ? 255 : x * 6;
                const unsigned b = (x ^ y) & 255;
                // The division truncates, so the drawn colour may be lost: 200 at alpha 128 is
                // stored as 100 and comes back as 199. The expected bytes therefore start from the
                // stored value.
                const auto pre = [&](unsigned c) { return c * a / 255; };
                const std::uint32_t word = a << 24 | pre(r) << 16 | pre(g) << 8 | pre(b);
                std::memcpy(&pixels[static_cast<std::size_t>(y) * stride + 4 * static_cast<std::size_t>(x)],
                            &word, 4);
                // Adding a / 2 rounds to nearest; alpha 0 holds no colour and would divide by
                // zero, so it gives black.
                const auto back = [&](unsigned c) { return a == 0 ? 0 : (pre(c) * 255 + a / 2) / a; };
                for (unsigned c : {back(r), back(g), back(b), a})
                    expected.push_back(static_cast<unsigned char>(c));
            }
        std::string error;
        ASSERT_TRUE(tools::WritePlotPng(path.string(), pixels.data(), width, height, stride, 0, error))
            << error;
        // Whatever the threads, the same file.
        const std::string everyCore = ReadFile(path);
        // This overwrites the first file, whose bytes must already have been read.
        ASSERT_TRUE(tools::WritePlotPng(path.string(), pixels.data(), width, height, stride, 1, error))
            << error;
        EXPECT_EQ(ReadFile(path), everyCore);
        int w = 0, h = 0, channels = 0;
        unsigned char* read = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
        ASSERT_NE(read, nullptr) << stbi_failure_reason();
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
        // The decoder returns four channels as asked, but this count is the file's own: a fully
        // opaque picture is stored without alpha.
        EXPECT_EQ(channels, look == 0 ? 3 : 4);
        EXPECT_EQ(std::vector<unsigned char>(read, read + expected.size()), expected);
        stbi_image_free(read);
    }
    fs::remove(path);
}

TEST(PlotPngTest, AFileThatCannotBeWrittenIsNamed) {
    const std::vector<unsigned char> pixels(16, 255);
    const std::string path = (fs::path(::testing::TempDir()) / "no-such-folder" / "plot.png").string();
    std::string error;
    EXPECT_FALSE(tools::WritePlotPng(path, pixels.data(), 2, 2, 8, 0, error));
    EXPECT_EQ(error, path + ": cannot be written");
}

}  // namespace

#endif
