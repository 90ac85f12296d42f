/*
 * Holds an object's pixels and fills them in one of two ways: Generate draws overlapping ellipses
 * from random numbers seeded by a name, and FromTexture copies a texture while turning its rows
 * over. Both write through SetPixel, which ignores coordinates outside the picture. IsSolid looks
 * at the alpha byte alone, so colour plays no part in what counts as the object.
 */
#include "game/CreatureBuilder/ObjectPicture.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/render/Texture.h"

// The clamped members, not the arguments, size rgba, so width and height must stay declared before
// it. A negative size gives an empty picture, and a new picture is fully transparent.
ObjectPicture::ObjectPicture(int w, int h, float ppu)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixelsPerUnit(ppu),
      rgba(static_cast<std::size_t>(width) * height * 4, 0) {}

bool ObjectPicture::IsSolid(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] >= solidAlpha;
}

void ObjectPicture::SetPixel(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

int ObjectPicture::SolidPixelCount() const {
    int n = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) n += IsSolid(x, y);
    return n;
}

// The order of the random draws is part of the result: adding, removing or moving a unit(rng) call
// changes each draw after it, and so the silhouettes.
ObjectPicture ObjectPicture::Generate(const std::string& seedName, int size) {
    // FNV-1a: std::hash may differ between standard libraries, the silhouette must not.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : seedName) h = (h ^ c) * 16777619u;
    std::mt19937 rng(h);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);

    // At the default 32 pixels per unit, the default size of 64 is 2 units wide, the same as
    // CreatureBuilder::kObjectWidth.
    ObjectPicture picture(size, size);
    const float s = static_cast<float>(size);
    struct Blob {
        float cx, cy, rx, ry;
    };
    std::vector<Blob> blobs;
    // The body stands on the bottom edge so fragments rise from the ground up.
    const float bodyRx = s * (0.22f + 0.14f * unit(rng));
    const float bodyRy = s * (0.22f + 0.16f * unit(rng));
    // With a bodyRy of 16 the centre is at 17 and the ellipse spans y from 1 to 33.
    blobs.push_back({s * 0.5f, bodyRy + 1, bodyRx, bodyRy});
    // A draw of 0.1 gives 2 lobes, 0.5 gives 3 and 0.9 gives 4.
    const int lobes = 2 + static_cast<int>(unit(rng) * 3);
    for (int i = 0; i < lobes; ++i) {
        // About 27 to 153 degrees, so the sine is positive and the lobes sit on the upper part of
        // the body's outline.
        const float angle = 3.14159265f * (0.15f + 0.7f * unit(rng));
        const float r = s * (0.08f + 0.1f * unit(rng));
        blobs.push_back({s * 0.5f + std::cos(angle) * bodyRx, bodyRy + 1 + std::sin(angle) * bodyRy, r, r});
    }
    const auto tint = [&] { return static_cast<std::uint8_t>(60 + unit(rng) * 180); };
    const std::uint8_t r = tint(), g = tint(), b = tint();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            for (const Blob& blob : blobs) {
                const float dx = (px - blob.cx) / blob.rx, dy = (py - blob.cy) / blob.ry;
                if (dx * dx + dy * dy <= 1) {
                    // Brightens from about 0.7 at the bottom to nearly 1 at the top; the factor
                    // stays below 1, so the byte casts cannot overflow.
                    const float shade = 0.7f + 0.3f * (py / s);
                    picture.SetPixel(x, y, static_cast<std::uint8_t>(r * shade),
                                     static_cast<std::uint8_t>(g * shade),
                                     static_cast<std::uint8_t>(b * shade), 255);
                    break;
                }
            }
        }
    return picture;
}

ObjectPicture ObjectPicture::FromTexture(const engine::Texture& texture, float ppu) {
    ObjectPicture picture(texture.width(), texture.height(), ppu);
    const std::vector<std::uint32_t>& pixels = texture.pixels();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Textures count rows from the top.
            const std::uint32_t p =
                pixels[static_cast<std::size_t>(picture.height - 1 - y) * picture.width + x];
            // Red is the lowest byte and alpha the highest: 0x80FF0000 is pure blue with alpha
            // 128, just enough to be solid.
            picture.SetPixel(x, y, p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff, (p >> 24) & 0xff);
        }
    return picture;
}
