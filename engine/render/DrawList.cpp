/*
 * Records a frame's fills, blits and triangle batches, then repaints the tiles that changed since
 * the previous Compose. Begin empties the lists, the drawing calls append ops cut to the current
 * clip, each with a hash of what it draws, and Compose folds the hashes into one value per tile.
 * Tiles whose value differs from last time are merged into rectangles, and the ops that reach them
 * are replayed in recorded order. This needs a canvas that keeps its pixels between frames, and
 * blit pixels that stay valid until Compose, since an op holds only their pointer.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// 64-bit FNV-1a over the fields that decide an op's pixels.
class Hasher {
public:
    // Hashes the raw bytes, so 0.0f and -0.0f count as different, which costs at most a needless
    // repaint. A type with padding must not come through here, because its spare bytes could
    // differ between equal values.
    template <typename T>
    Hasher& operator<<(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) h_ = (h_ ^ b) * 1099511628211ull;
        return *this;
    }
    Hasher& operator<<(const PixelRect& r) { return *this << r.x << r.y << r.w << r.h; }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

// About 128 KB of canvas a band: room in the core's own cache beside what the ops read.
constexpr int kBandPixels = 32 * 1024;

// The old value is shifted into the sum, so the result depends on order: two overlapping ops that
// swap places change the tile's value, as later ops paint over earlier ones.
std::uint64_t Mix(std::uint64_t tile, std::uint64_t op) {
    tile ^= op + 0x9e3779b97f4a7c15ull + (tile << 6) + (tile >> 2);
    return tile;
}

// Whether triangle abc may change a pixel of `box` (a tile grown by a pixel, cut to the
// triangle's bounds): false only when the box lies wholly outside one of its edges, or when
// every texel the box can sample is in a clear block (a clear texel lands as nothing). A
// turned picture's bounds reach far past its corners, and big pictures are mostly clear.
bool Reaches(const PixelCanvas::Vertex& a, const PixelCanvas::Vertex& b, const PixelCanvas::Vertex& c,
             const PixelCanvas::TextureView* texture, const PixelRect& box) {
    const double bx0 = box.x, by0 = box.y, bx1 = box.x + box.w, by1 = box.y + box.h;
    const double area = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                        (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y);
    // `area` is twice the signed area. A sliver or a NaN is reported as reaching, the cautious
    // answer, and the divisions by `area` below stay away from zero.
    if (!(std::abs(area) > 1e-6)) return true;
    const PixelCanvas::Vertex* v[3] = {&a, &b, &c};
    for (int e = 0; e < 3; ++e) {
        const PixelCanvas::Vertex& p = *v[e];
        const PixelCanvas::Vertex& q = *v[(e + 1) % 3];
        const double ex = static_cast<double>(q.x) - p.x, ey = static_cast<double>(q.y) - p.y;
        // Inside has the sign of the area; the box is out when its corner nearest inside is not.
        const double sx = area > 0 ? -ey : ey, sy = area > 0 ? ex : -ex;
        // For an edge from (0, 0) to (10, 0) and a positive area, sx is 0 and sy is 10, so the
        // largest y of the box is tested. A box that ends at y = -1 gives 10 * -1 < 0 and is out.
        const double x = sx > 0 ? bx1 : bx0, y = sy > 0 ? by1 : by0;
        if (sx * (x - p.x) + sy * (y - p.y) < 0) return false;
    }
    if (!texture || !texture->clear) return true;
    // The texels under the box: the planes of u and v at its corners, a couple of texels wider
    // for the fixed-point steps, clamped as the sampler clamps.
    const double tw = texture->width, th = texture->height;
    // Finds how much a value changes per pixel in x and y from its values at the corners. With a
    // (0, 0), b (4, 0), c (0, 4) and values 0, 8, 0 the area is 16, so dx = 8 * 4 / 16 = 2 and dy
    // = 0.
    auto plane = [&](double fa, double fb, double fc, double& dx, double& dy) {
        dx = ((fb - fa) * (static_cast<double>(c.y) - a.y) - (fc - fa) * (static_cast<double>(b.y) - a.y)) /
             area;
        dy = ((fc - fa) * (static_cast<double>(b.x) - a.x) - (fb - fa) * (static_cast<double>(c.x) - a.x)) /
             area;
    };
    double udx, udy, vdx, vdy;
    plane(a.u * tw, b.u * tw, c.u * tw, udx, udy);
    plane(a.v * th, b.v * th, c.v * th, vdx, vdy);
    // On a plane the x part and the y part vary independently, so the smallest of each add up to
    // the lowest value over the box, and the largest to the highest.
    auto span = [&](double at0, double dx, double dy, int size, int& lo, int& hi) {
        const double f0 = at0 + dx * (bx0 - a.x), f1 = at0 + dx * (bx1 - a.x);
        const double g0 = dy * (by0 - a.y), g1 = dy * (by1 - a.y);
        const double low = std::min(f0, f1) + std::min(g0, g1) - 2,
                     high = std::max(f0, f1) + std::max(g0, g1) + 2;
        // Such a value has no texel to convert to; the caller then treats the triangle as
        // reaching.
        if (!std::isfinite(low) || !std::isfinite(high)) return false;
        lo = static_cast<int>(std::clamp(std::floor(low), 0.0, size - 1.0));
        hi = static_cast<int>(std::clamp(std::floor(high), 0.0, size - 1.0));
        return true;
    };
    int u0, u1, v0, v1;
    if (!span(static_cast<double>(a.u) * tw, udx, udy, texture->width, u0, u1) ||
        !span(static_cast<double>(a.v) * th, vdx, vdy, texture->height, v0, v1))
        return true;
    // The map holds one entry per block, row by row. The width is rounded up so that a partial
    // block at the right edge has its own entry.
    const int blocks = (texture->width + PixelCanvas::kClearBlock - 1) >> PixelCanvas::kClearShift;
    for (int by = v0 >> PixelCanvas::kClearShift; by <= v1 >> PixelCanvas::kClearShift; ++by)
        for (int bx = u0 >> PixelCanvas::kClearShift; bx <= u1 >> PixelCanvas::kClearShift; ++bx)
            if (!texture->clear[static_cast<std::size_t>(by) * blocks + bx]) return true;
    return false;
}
}  // namespace

// Starts a new frame. The tile values of the last Compose are left alone, because the next one
// compares against them.
void DrawList::Begin(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    ops_.clear();
    vertices_.clear();
    indices_.clear();
    pieces_.clear();
    ResetClip();
}

void DrawList::SetClip(PixelRect clip) {
    clip_ = clip.Intersect({0, 0, width_, height_});
}

void DrawList::ResetClip() {
    clip_ = {0, 0, width_, height_};
}

void DrawList::Push(Op op) {
    op.clip = clip_;
    // clip_ lies inside the canvas, so the stored bounds do too, and Compose can turn them into
    // tile indices without a range check. An op with nothing left is dropped, which a caller can
    // tell only by the size of ops_.
    op.bounds = op.bounds.Intersect(clip_);
    if (op.bounds.empty()) return;
    ops_.push_back(op);
}

void DrawList::Fill(PixelRect rect, std::uint32_t color) {
    if ((color >> 24) == 0) return;
    Op op;
    op.kind = Kind::fill;
    op.bounds = op.rect = rect;
    op.color = color;
    // The leading 1, like the 2 in Blit and the 3 in Triangles, keeps kinds with equal fields
    // apart. The clip is hashed too, since it decides which pixels the op may touch.
    op.hash = (Hasher() << 1 << rect << clip_ << color).value();
    Push(op);
}

void DrawList::Blit(std::uint64_t source, const std::uint32_t* pixels, int pitch, int w, int h, int x, int y,
                    int alphaMod, bool opaque) {
    if (!pixels || alphaMod <= 0) return;
    PixelRect place{x, y, w, h};
    Op op;
    op.kind = Kind::blit;
    op.bounds = op.rect = place;
    op.pixels = pixels;
    op.pitch = pitch;
    op.alphaMod = std::min(alphaMod, 255);
    op.opaque = opaque;
    // `source` stands in for the pixels, which are not read here. The caller must pass a different
    // value when their content changes, or the tiles under them keep the old picture.
    op.hash = (Hasher() << 2 << place << clip_ << source << op.alphaMod << opaque).value();
    Push(op);
}

// Records the batch as one op, plus a piece for each triangle whose bounds meet the clip. The
// pieces let Compose mark tiles triangle by triangle and let Draw skip the ones that lie
// elsewhere.
void DrawList::Triangles(const PixelCanvas::Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount, const PixelCanvas::TextureView* texture, std::uint64_t source) {
    if (vertexCount <= 0 || indexCount < 3) return;
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    Hasher hash;
    hash << 3 << clip_ << (texture != nullptr);
    if (texture) hash << source << texture->white << texture->width << texture->height;
    // Each piece starts from this copy, so its hash covers the clip and texture as well as its own
    // corners, but not the other triangles. Moving one triangle therefore leaves the tiles of the
    // rest unchanged.
    const Hasher head = hash;
    for (int i = 0; i < vertexCount; ++i) {
        const PixelCanvas::Vertex& v = vertices[i];
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        hash << v.x << v.y << v.color << v.u << v.v;
    }
    for (int i = 0; i < indexCount; ++i) hash << indices[i];
    // An infinite position anywhere drops the whole batch.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return;
    // Generous by a pixel: coverage goes by pixel centres.
    auto lo = [](float f) { return static_cast<int>(std::max(-1e8f, std::floor(f))) - 1; };
    auto hi = [](float f) { return static_cast<int>(std::min(1e8f, std::ceil(f))) + 1; };
    const std::size_t firstPiece = pieces_.size();
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int k[3] = {indices[i], indices[i + 1], indices[i + 2]};
        // A triangle with an index out of range gets no piece. Its indices are still stored, but
        // Draw goes by the pieces and so does not pass them on.
        if (std::any_of(k, k + 3, [&](int j) { return j < 0 || j >= vertexCount; })) continue;
        Hasher piece = head;
        float px0 = vertices[k[0]].x, px1 = px0, py0 = vertices[k[0]].y, py1 = py0;
        for (int j : k) {
            const PixelCanvas::Vertex& v = vertices[j];
            px0 = std::min(px0, v.x), px1 = std::max(px1, v.x), py0 = std::min(py0, v.y),
            py1 = std::max(py1, v.y);
            piece << v.x << v.y << v.color << v.u << v.v;
        }
        const PixelRect bounds =
            PixelRect{lo(px0), lo(py0), hi(px1) - lo(px0), hi(py1) - lo(py0)}.Intersect(clip_);
        if (!bounds.empty()) pieces_.push_back({bounds, piece.value(), i});
    }
    Op op;
    op.kind = Kind::triangles;
    op.bounds = {lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)};
    op.hash = hash.value();
    op.firstVertex = static_cast<int>(vertices_.size());
    op.vertexCount = vertexCount;
    op.firstIndex = static_cast<int>(indices_.size());
    op.indexCount = indexCount;
    op.textured = texture != nullptr;
    if (texture) op.texture = *texture;
    op.firstPiece = static_cast<int>(firstPiece);
    op.pieceCount = static_cast<int>(pieces_.size() - firstPiece);
    const std::size_t before = ops_.size();
    Push(op);
    // Push dropped the op, so its pieces are taken back. Vertices and indices are copied only once
    // the op is known to stay, which keeps the offsets of later ops right.
    if (ops_.size() == before) {
        pieces_.resize(firstPiece);
        return;
    }
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
}

void DrawList::Draw(PixelCanvas& canvas, const Op& op, const PixelRect& area) const {
    // Limited to the area under repaint: pixels outside it already hold their result, and blending
    // an op onto them a second time would change them.
    canvas.SetClip(op.clip.Intersect(area));
    switch (op.kind) {
        case Kind::fill:
            canvas.Fill(op.rect, op.color);
            break;
        case Kind::blit:
            canvas.Blit(op.pixels, op.pitch, op.rect.w, op.rect.h, op.rect.x, op.rect.y, op.alphaMod,
                        op.opaque);
            break;
        case Kind::triangles:
            // Only the triangles that reach the area: a long batch (the beam, the particles)
            // mostly lies elsewhere.
            // Neighbours go in one call, so the canvas can draw a quad's two halves together.
            for (int k = op.firstPiece, end = op.firstPiece + op.pieceCount; k < end;) {
                auto reaches = [&](int i) {
                    return !pieces_[static_cast<std::size_t>(i)].bounds.Intersect(area).empty();
                };
                if (!reaches(k)) {
                    ++k;
                    continue;
                }
                // A run also ends where the indices have a gap. Pieces at 0, 3 and 9 that all
                // reach the area become one call for indices 0 to 5 and another for 9 to 11.
                int last = k;
                while (last + 1 < end && reaches(last + 1) &&
                       pieces_[static_cast<std::size_t>(last) + 1].firstIndex ==
                           pieces_[static_cast<std::size_t>(last)].firstIndex + 3)
                    ++last;
                canvas.Triangles(
                    vertices_.data() + op.firstVertex, op.vertexCount,
                    indices_.data() + op.firstIndex + pieces_[static_cast<std::size_t>(k)].firstIndex,
                    3 * (last - k + 1), op.textured ? &op.texture : nullptr);
                k = last + 1;
            }
            break;
    }
}

// Brings the canvas up to date and returns the rectangle around what was repainted, empty when
// nothing changed. `everything` forces a full repaint.
PixelRect DrawList::Compose(PixelCanvas& canvas, bool everything) {
    const int cols = (width_ + kTile - 1) / kTile, rows = (height_ + kTile - 1) / kTile;
    tiles_.assign(static_cast<std::size_t>(cols) * rows, 0);
    auto mark = [&](const PixelRect& bounds, std::uint64_t hash) {
        // The - 1 makes the last tile inclusive, so bounds that end exactly on a tile edge do not
        // mark the next tile. It relies on bounds that are not empty, which Push ensures.
        const int c0 = bounds.x / kTile, c1 = (bounds.x + bounds.w - 1) / kTile;
        const int r0 = bounds.y / kTile, r1 = (bounds.y + bounds.h - 1) / kTile;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                std::uint64_t& tile = tiles_[static_cast<std::size_t>(r) * cols + c];
                tile = Mix(tile, hash);
            }
    };
    for (const Op& op : ops_) {
        if (op.kind != Kind::triangles) {
            mark(op.bounds, op.hash);
            continue;
        }
        const PixelCanvas::Vertex* vertices = vertices_.data() + op.firstVertex;
        const int* indices = indices_.data() + op.firstIndex;
        const PixelCanvas::TextureView* texture = op.textured ? &op.texture : nullptr;
        for (int i = op.firstPiece; i < op.firstPiece + op.pieceCount; ++i) {
            const Piece& piece = pieces_[static_cast<std::size_t>(i)];
            const int* k = indices + piece.firstIndex;
            const PixelRect& b = piece.bounds;
            for (int r = b.y / kTile; r <= (b.y + b.h - 1) / kTile; ++r)
                for (int c = b.x / kTile; c <= (b.x + b.w - 1) / kTile; ++c) {
                    const PixelRect box =
                        PixelRect{c * kTile - 1, r * kTile - 1, kTile + 2, kTile + 2}.Intersect(b);
                    // Skipping a tile here promises that the triangle changes none of its pixels;
                    // if that were wrong, a moved triangle could leave its old pixels behind.
                    if (!Reaches(vertices[k[0]], vertices[k[1]], vertices[k[2]], texture, box)) continue;
                    std::uint64_t& tile = tiles_[static_cast<std::size_t>(r) * cols + c];
                    tile = Mix(tile, piece.hash);
                }
        }
    }
    // The kept values describe one canvas at one size, so a change of either makes them useless.
    // The size comparison also keeps lastTiles_[i] in range below.
    if (&canvas != lastCanvas_ || canvas.width() != width_ || canvas.height() != height_ ||
        lastWidth_ != width_ || lastHeight_ != height_ || lastTiles_.size() != tiles_.size())
        everything = true;

    // Changed tiles, a run per tile row, grown downwards while the rows below change alike.
    std::vector<PixelRect>& areas = areas_;
    std::vector<char>& dirty = dirty_;
    std::vector<char>& taken = taken_;
    areas.clear();
    dirty.assign(tiles_.size(), 0);
    taken.assign(tiles_.size(), 0);
    for (std::size_t i = 0; i < tiles_.size(); ++i) dirty[i] = everything || tiles_[i] != lastTiles_[i];
    tilesPainted_ = static_cast<int>(std::count(dirty.begin(), dirty.end(), 1));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols;) {
            const std::size_t i = static_cast<std::size_t>(r) * cols + c;
            if (!dirty[i] || taken[i]) {
                ++c;
                continue;
            }
            // If columns 2 to 4 are dirty in row 0 and 2 to 5 in row 1, the area takes columns 2
            // to 4 of both rows, and column 5 of row 1 becomes an area of its own. `taken` keeps a
            // tile from landing in two areas.
            int end = c;
            while (end < cols && dirty[static_cast<std::size_t>(r) * cols + end] &&
                   !taken[static_cast<std::size_t>(r) * cols + end])
                ++end;
            int bottom = r + 1;
            auto rowMatches = [&](int rr) {
                for (int cc = c; cc < end; ++cc)
                    if (!dirty[static_cast<std::size_t>(rr) * cols + cc] ||
                        taken[static_cast<std::size_t>(rr) * cols + cc])
                        return false;
                return true;
            };
            while (bottom < rows && rowMatches(bottom)) ++bottom;
            for (int rr = r; rr < bottom; ++rr)
                for (int cc = c; cc < end; ++cc) taken[static_cast<std::size_t>(rr) * cols + cc] = 1;
            areas.push_back(
                PixelRect{c * kTile, r * kTile, (end - c) * kTile, (bottom - r) * kTile}.Intersect(
                    {0, 0, width_, height_}));
            c = end;
        }
    }

    PixelRect painted;
    for (const PixelRect& area : areas) {
        // A band at a time, so the pixels every op of it reads and writes stay in the cache
        // instead of the whole area streaming through memory once per op.
        const int bandRows = std::clamp(kBandPixels / std::max(1, area.w), 8, kTile);
        // The ops that reach the area, once, instead of every op again for each band.
        std::vector<const Op*>& reach = reach_;
        // Holds pointers into ops_, which stay good because nothing is added to it during Compose.
        reach.clear();
        for (const Op& op : ops_)
            if (!op.bounds.Intersect(area).empty()) reach.push_back(&op);
        // An area 1024 pixels wide gets 32768 / 1024 = 32 rows a band, within the limits of 8 and
        // kTile. The last band may be shorter.
        for (int y = area.y; y < area.y + area.h; y += bandRows) {
            const PixelRect band{area.x, y, area.w, std::min(bandRows, area.y + area.h - y)};
            // Whatever lies under the last solid op that covers the whole band is never seen.
            std::size_t first = 0;
            // Searched from the top down, so the first hit hides the most. Triangles do not count
            // as solid. With no hit `first` stays 0, and the ops are drawn over what the canvas
            // already holds.
            for (std::size_t i = reach.size(); i-- > 0;) {
                const Op& op = *reach[i];
                const bool solid = op.kind == Kind::fill
                                       ? (op.color >> 24) == 255
                                       : op.kind == Kind::blit && op.opaque && op.alphaMod == 255;
                if (solid && op.bounds.Intersect(band) == band) {
                    first = i;
                    break;
                }
            }
            for (std::size_t i = first; i < reach.size(); ++i)
                if (!reach[i]->bounds.Intersect(band).empty()) Draw(canvas, *reach[i], band);
        }
        if (painted.empty()) {
            painted = area;
        } else {
            // Grows to the box around both, so the result may take in tiles that were not
            // repainted: two areas in opposite corners give the whole canvas.
            int x0 = std::min(painted.x, area.x), y0 = std::min(painted.y, area.y);
            int x1 = std::max(painted.x + painted.w, area.x + area.w),
                y1 = std::max(painted.y + painted.h, area.y + area.h);
            painted = {x0, y0, x1 - x0, y1 - y0};
        }
    }
    canvas.ResetClip();
    // This frame's values become the ones the next Compose compares with; the old vector is
    // refilled by assign then.
    lastTiles_.swap(tiles_);
    lastCanvas_ = &canvas;
    lastWidth_ = width_;
    lastHeight_ = height_;
    return painted;
}

}  // namespace engine
