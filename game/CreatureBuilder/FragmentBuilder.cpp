/*
 * Splits the solid pixels of a picture into Voronoi cells: PointCount decides how many, and Build
 * picks that many seeds, gives each solid pixel to its nearest seed and turns every group into a
 * tight box with a mask. The generator starts again from the seed setting on each call, so the
 * same picture and settings repeat the same cells. Pixels travel between the passes as y * width +
 * x and are decoded with the same width.
 */
#include "game/CreatureBuilder/FragmentBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "game/CreatureBuilder/ObjectPicture.h"

int FragmentBuilder::PointCount(int solidPixels) const {
    if (solidPixels <= 0 || fractureMaxPoints <= 0) return 0;
    const double wanted =
        std::round(static_cast<double>(solidPixels) * std::max(0.0f, fracturePointsPerSolidPixel));
    const double capped =
        std::min<double>({wanted, static_cast<double>(fractureMaxPoints), static_cast<double>(solidPixels)});
    // At 0.004, 1000 solid pixels give 4 cells, while 100 round to 0 and are raised to 1.
    return std::max(1, static_cast<int>(capped));
}

std::vector<FragmentBuilder::Fragment> FragmentBuilder::Build(const ObjectPicture& picture) const {
    std::vector<int> solid;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.IsSolid(x, y)) solid.push_back(y * picture.width + x);
    const int count = PointCount(static_cast<int>(solid.size()));
    if (count == 0) return {};

    // Seeds are distinct solid pixels, so every cell owns at least its seed.
    std::mt19937 rng(seed);
    std::vector<int> seeds = solid;
    // A partial shuffle: step i swaps a random entry from i onward into place i, so no pixel is
    // picked twice. PointCount caps count at the number of solid pixels, which keeps the range
    // valid.
    for (int i = 0; i < count; ++i) {
        std::uniform_int_distribution<int> pick(i, static_cast<int>(seeds.size()) - 1);
        std::swap(seeds[i], seeds[pick(rng)]);
    }
    seeds.resize(count);

    std::vector<int> owner(solid.size());
    struct Box {
        // Starts inside out, so the first pixel sets all four sides; each seed is nearest to
        // itself, so no box stays empty.
        int minX = std::numeric_limits<int>::max(), minY = std::numeric_limits<int>::max(), maxX = -1,
            maxY = -1;
    };
    std::vector<Box> boxes(count);
    for (std::size_t p = 0; p < solid.size(); ++p) {
        const int px = solid[p] % picture.width, py = solid[p] / picture.width;
        int best = 0;
        long bestDistance = std::numeric_limits<long>::max();
        for (int c = 0; c < count; ++c) {
            const long dx = px - seeds[c] % picture.width, dy = py - seeds[c] / picture.width;
            const long d = dx * dx + dy * dy;
            // Strictly less, so on a tie the seed with the lower index keeps the pixel.
            if (d < bestDistance) {
                bestDistance = d;
                best = c;
            }
        }
        owner[p] = best;
        Box& b = boxes[best];
        b.minX = std::min(b.minX, px);
        b.minY = std::min(b.minY, py);
        b.maxX = std::max(b.maxX, px);
        b.maxY = std::max(b.maxY, py);
    }

    std::vector<Fragment> fragments(count);
    const float ppu = picture.pixelsPerUnit > 0 ? picture.pixelsPerUnit : 1.0f;
    for (int c = 0; c < count; ++c) {
        Fragment& f = fragments[c];
        const Box& b = boxes[c];
        f.x = b.minX;
        f.y = b.minY;
        f.width = b.maxX - b.minX + 1;
        f.height = b.maxY - b.minY + 1;
        f.mask.assign(static_cast<std::size_t>(f.width) * f.height, 0);
        // The maximum is inclusive, hence the + 1: a box over x 10 to 13 has its centre at 12,
        // which in a picture 64 wide is -20 pixels, or -0.625 units at 32 per unit.
        f.position = {((b.minX + b.maxX + 1) * 0.5f - picture.width * 0.5f) / ppu,
                      ((b.minY + b.maxY + 1) * 0.5f - picture.height * 0.5f) / ppu};
    }
    // A second pass, because a mask can be sized and indexed only once its box is final.
    for (std::size_t p = 0; p < solid.size(); ++p) {
        Fragment& f = fragments[owner[p]];
        const int px = solid[p] % picture.width - f.x, py = solid[p] / picture.width - f.y;
        f.mask[static_cast<std::size_t>(py) * f.width + px] = 1;
        ++f.pixelCount;
    }
    return fragments;
}
