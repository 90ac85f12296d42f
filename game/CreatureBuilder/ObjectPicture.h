#pragma once
// An RGBA picture of an object: its painted art when the game can load it, otherwise a
// silhouette made in code (a body with a few lobes, chosen from the object's name so it never
// changes between runs).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

class ObjectPicture {
public:
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 32;
    // Row 0 is the bottom row; four bytes per pixel, R G B A.
    std::vector<std::uint8_t> rgba;

    ObjectPicture() = default;
    ObjectPicture(int width, int height, float pixelsPerUnit = 32);

    // Alpha at or above this counts as part of the object.
    static constexpr std::uint8_t solidAlpha = 128;

    bool IsSolid(int x, int y) const;
    void SetPixel(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    int SolidPixelCount() const;

    static ObjectPicture Generate(const std::string& seedName, int size = 64);
    static ObjectPicture FromTexture(const engine::Texture& texture, float pixelsPerUnit);
};
