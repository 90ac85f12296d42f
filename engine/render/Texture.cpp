/*
 * Stores packed pixels and draws shapes into them in software. The shape fills end in BlendPixel,
 * which reads through GetPixel and writes through SetPixel, so clipping and version counting
 * happen there. A texture from CreatePainted knows its size but holds no pixels until the first
 * look, when Realize runs Paint under a shared lock and painted_ flips to true.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace engine {
namespace {
// Rounds to nearest after clamping: 0.5 gives 127.5, stored as 128.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// Opaque red packs to 0xFF0000FF. Unpack must mirror these shifts.
std::uint32_t Pack(Color c) {
    return std::uint32_t(Byte(c.r)) | std::uint32_t(Byte(c.g)) << 8 | std::uint32_t(Byte(c.b)) << 16 |
           std::uint32_t(Byte(c.a)) << 24;
}

Color Unpack(std::uint32_t p) {
    return Color::FromBytes(p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff, (p >> 24) & 0xff);
}
std::atomic<std::uint64_t> lastId{0};
std::uint64_t NewId() {
    // The first id is 1, which leaves 0 for the canvases Paint uses. Relaxed order is enough, as
    // only uniqueness matters.
    return lastId.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

// Negative sizes become 0. The pixel count uses the clamped members, so width_ and height_ must
// stay declared before pixels_.
Texture::Texture(int width, int height, Color fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, Pack(fill)),
      id_(NewId()) {}

Texture::Texture(int width, int height, Color fill, NoId)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, Pack(fill)),
      id_(0) {}

// Going through pixels() paints a pending source first, so the copy never needs the painter. Its
// version starts again at 1, told apart by the new id.
Texture::Texture(const Texture& other)
    : name(other.name), width_(other.width_), height_(other.height_), pixels_(other.pixels()), id_(NewId()) {}

Texture& Texture::operator=(const Texture& other) {
    if (this == &other) return *this;
    name = other.name;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels();
    // What a pending painter would paint is replaced.
    painter_ = nullptr;
    // Left false, the next look would run Paint, which without a painter would replace the copied
    // pixels with a clear canvas.
    painted_.store(true, std::memory_order_release);
    ++version_;
    id_ = NewId();
    return *this;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
    return std::make_shared<Texture>(width, height, fill);
}

std::shared_ptr<Texture> Texture::CreatePainted(int width, int height, std::function<void(Texture&)> paint) {
    // Made with no pixels; the real size is set afterwards, so the buffer is allocated only in
    // Paint.
    auto t = std::make_shared<Texture>(0, 0);
    t->width_ = std::max(0, width);
    t->height_ = std::max(0, height);
    t->painter_ = std::move(paint);
    t->painted_.store(false, std::memory_order_release);
    return t;
}

// Only pixels and version are taken from the canvas, so a name the painter sets is lost. The
// painter must draw on the texture it is handed: looking at the pixels of the one being painted
// would start it again.
void Texture::Paint() const {
    // Painting is rare (once per texture), so one lock for all of them is enough; recursive,
    // as a painter may look at another painted texture.
    static std::recursive_mutex lock;
    std::lock_guard<std::recursive_mutex> guard(lock);
    // Another thread may have finished painting while this one waited for the lock.
    if (painted_.load(std::memory_order_relaxed)) return;
    // On a canvas of its own, so the painter's writes do not come back here; it takes no id.
    Texture canvas(width_, height_, Color::clear(), NoId{});
    if (painter_) painter_(canvas);
    painter_ = nullptr;
    pixels_ = std::move(canvas.pixels_);
    version_ = canvas.version_;
    // Set last, with release order, so a thread that sees true also sees the finished pixels and
    // version.
    painted_.store(true, std::memory_order_release);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    Realize();
    return Unpack(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Must come before the write: a pending texture has an empty buffer, and painting later would
    // overwrite the change.
    Realize();
    pixels_[static_cast<std::size_t>(y) * width_ + x] = Pack(c);
    ++version_;
}

void Texture::BlendPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a <= 0) return;
    Color d = GetPixel(x, y);
    // Colours are stored unmultiplied, so the weighted sum is divided by the resulting alpha.
    // Half-opaque red over a clear pixel gives a = 0.5 and red 0.5 / 0.5 = 1, not a darkened 0.5.
    float a = c.a + d.a * (1 - c.a);
    Color out = a > 0
                    ? Color{(c.r * c.a + d.r * d.a * (1 - c.a)) / a, (c.g * c.a + d.g * d.a * (1 - c.a)) / a,
                            (c.b * c.a + d.b * d.a * (1 - c.a)) / a, a}
                    : Color::clear();
    SetPixel(x, y, out);
}

void Texture::Fill(Color c) {
    Realize();
    std::fill(pixels_.begin(), pixels_.end(), Pack(c));
    ++version_;
}

void Texture::FillRect(int x, int y, int w, int h, Color c) {
    for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) BlendPixel(i, j, c);
}

void Texture::FillEllipse(float cx, float cy, float rx, float ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    // One pixel wider than the ellipse on each side, so the soft rim is not cut off.
    int x0 = static_cast<int>(std::floor(cx - rx - 1)), x1 = static_cast<int>(std::ceil(cx + rx + 1));
    int y0 = static_cast<int>(std::floor(cy - ry - 1)), y1 = static_cast<int>(std::ceil(cy + ry + 1));
    float r = std::min(rx, ry);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // Distance to the edge in pixels, roughly, for a one-pixel soft rim.
            float edge = (1.0f - std::sqrt(dx * dx + dy * dy)) * r;
            // Coverage is a half on the outline itself, full from half a pixel inside and zero
            // from half a pixel outside.
            float cover = Mathf::Clamp01(edge + 0.5f);
            if (cover > 0) BlendPixel(x, y, {c.r, c.g, c.b, c.a * cover});
        }
}

void Texture::FillPolygon(const std::vector<Vector2>& points, Color c) {
    if (points.size() < 3) return;
    float minY = points[0].y, maxY = points[0].y;
    for (const Vector2& p : points) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    // Four sub-rows per pixel row soften the slanted edges.
    constexpr int kSub = 4;
    std::vector<float> coverage(static_cast<std::size_t>(width_), 0.0f);
    for (int y = std::max(0, static_cast<int>(minY)); y < std::min(height_, static_cast<int>(maxY) + 1);
         ++y) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        for (int s = 0; s < kSub; ++s) {
            // Samples sub-row centres: row 3 is tested at 3.125, 3.375, 3.625 and 3.875.
            float sy = y + (s + 0.5f) / kSub;
            std::vector<float> xs;
            for (std::size_t i = 0; i < points.size(); ++i) {
                Vector2 a = points[i], b = points[(i + 1) % points.size()];
                // Half-open, so a vertex lying on the sub-row is not counted twice where an edge
                // passes through it, and horizontal edges, which would divide by zero, are
                // skipped.
                if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                    xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(xs.begin(), xs.end());
            // Sorted crossings pair up as entry and exit; the gaps between pairs are outside.
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                for (int x = std::max(0, static_cast<int>(xs[i]));
                     x < std::min(width_, static_cast<int>(std::ceil(xs[i + 1]))); ++x) {
                    float lo = std::max<float>(x, xs[i]), hi = std::min<float>(x + 1, xs[i + 1]);
                    // A span from 2.25 to 4 adds 0.75 / 4 to pixel 2 and 1 / 4 to pixel 3.
                    if (hi > lo) coverage[x] += (hi - lo) / kSub;
                }
        }
        // Blended once per row after all sub-rows are summed; blending each sub-row would compound
        // a translucent colour.
        for (int x = 0; x < width_; ++x)
            if (coverage[x] > 0) BlendPixel(x, y, {c.r, c.g, c.b, c.a * std::min(1.0f, coverage[x])});
    }
}

}  // namespace engine
