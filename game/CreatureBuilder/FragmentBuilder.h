#pragma once
// Cuts a picture into fragments: Voronoi cells around points scattered over its solid pixels.
// Each fragment keeps the mask of its pixels and a home position in picture units, measured
// from the picture's centre (the sprite pivot).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

class ObjectPicture;

class FragmentBuilder {
public:
    struct Fragment {
        engine::Vector2 position;  // centre of the fragment's box, in units from the picture centre
        int x = 0, y = 0;          // bottom-left of the box, in picture pixels
        int width = 0, height = 0;
        std::vector<std::uint8_t> mask;  // width × height, 1 where the pixel belongs here
        int pixelCount = 0;
    };

    // How many cells a solid pixel is worth (0.004: one cell per 250 pixels).
    float fracturePointsPerSolidPixel = 0.004f;
    // Never more cells than this, however large the picture.
    int fractureMaxPoints = 40;
    std::uint32_t seed = 1;

    // Cells for a picture: min(fractureMaxPoints, round(solid × fracturePointsPerSolidPixel)),
    // at least one when anything is solid, none for an empty picture.
    int PointCount(int solidPixels) const;
    std::vector<Fragment> Build(const ObjectPicture& picture) const;
};
