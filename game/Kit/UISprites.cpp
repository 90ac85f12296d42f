/*
 * Finds or builds the sprite for a name and keeps it in one shared map. Get asks the texture
 * library first and falls back to Painted, which hands the texture a function that runs Paint or
 * PaintPile later, when the picture is needed; Keep then names, wraps and stores the result. The
 * fixed shapes use the same map and Keep under keys beginning with "#", without asking the
 * library. A pile goes back through Get for its base picture, so one request can add two entries.
 */
#include "game/Kit/UISprites.h"

#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"

namespace {
using engine::Color;
using engine::Texture;
using engine::Vector2;

constexpr int kSize = 128;

// A function-local static is built on the first call, so the map is ready however early a sprite
// is asked for.
std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> cache;
    return cache;
}

bool StartsWith(const std::string& s, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the string
    // is not scanned.
    return s.rfind(prefix, 0) == 0;
}
bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

Color Hue(float h, float s = 0.6f, float v = 0.95f) {
    // Keeps only the fraction, so the hue wraps: 1.25 and -0.75 both become 0.25.
    h = h - std::floor(h);
    float r = std::fabs(h * 6 - 3) - 1, g = 2 - std::fabs(h * 6 - 2), b = 2 - std::fabs(h * 6 - 4);
    // Clamps each channel to 0..1, then lifts it by the saturation and scales it by the value.
    // With the defaults, hue 0 gives raw channels 2, 0 and -2, clamped to 1, 0 and 0, and so the
    // soft red (0.95, 0.38, 0.38).
    auto f = [&](float c) { return v * (1 - s + s * std::fmin(1.0f, std::fmax(0.0f, c))); };
    return {f(r), f(g), f(b), 1};
}

// The grade word in a name picks the colour, so a mythic beam looks like a mythic robe.
Color GradeColor(const std::string& name) {
    // Must be tested before "common", which "uncommon" contains; the other way round, uncommon
    // items would get the grey of common ones.
    if (Contains(name, "uncommon")) return Color::FromBytes(90, 200, 90);
    if (Contains(name, "common")) return Color::FromBytes(190, 190, 200);
    if (Contains(name, "rare")) return Color::FromBytes(70, 140, 240);
    if (Contains(name, "epic")) return Color::FromBytes(170, 80, 230);
    if (Contains(name, "legendary")) return Color::FromBytes(250, 170, 40);
    if (Contains(name, "mythic")) return Color::FromBytes(240, 60, 80);
    // Without a grade word the hue comes from the name's hash, reduced to 0..996 and divided by
    // 997, so it stays below 1. It is the same for a name throughout a run, but std::hash does not
    // promise the same value in another build.
    return Hue(static_cast<float>(std::hash<std::string>{}(name) % 997) / 997.0f);
}

void Star(Texture& t, float cx, float cy, float r, Color c) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, starting at -90 degrees. As y grows downwards the first
        // tip points up: with cy 68 and r 60 it lies at y 8. Even points take the full radius and
        // odd ones 0.45 of it, 27 here.
        const float a = -1.5708f + i * 0.6283f;
        const float rr = i % 2 ? r * 0.45f : r;
        points.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    t.FillPolygon(points, c);
}

// `from` scaled into the square of side `size` centred on (cx, cy), over what is there.
void Stamp(Texture& to, const Texture& from, float cx, float cy, float size) {
    if (from.width() <= 0 || from.height() <= 0 || size <= 0) return;
    const int x0 = static_cast<int>(std::floor(cx - size / 2)),
              y0 = static_cast<int>(std::floor(cy - size / 2));
    // The target square is n pixels wide from x0: size 50 centred on 64 starts at 39 and covers 39
    // to 88. Rounding up keeps a fractional last column and row.
    const int n = static_cast<int>(std::ceil(size));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Bilinear, so a big picture shrunk stays smooth.
            const float u = (x + 0.5f) / size * from.width() - 0.5f,
                        v = (y + 0.5f) / size * from.height() - 0.5f;
            // The half-pixel shifts above line up pixel centres. With a 128 pixel source and size
            // 50, the first column gives u = 0.78, so it mixes source columns 0 and 1 with weights
            // 0.22 and 0.78.
            const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
            const float fu = u - iu, fv = v - iv;
            // Weighted by alpha, so clear pixels lend the edge no colour.
            Color sum = Color::clear();
            auto add = [&](int px, int py, float w) {
                const Color c = from.GetPixel(px, py);
                sum = sum + Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a} * w;
            };
            add(iu, iv, (1 - fu) * (1 - fv));
            add(iu + 1, iv, fu * (1 - fv));
            add(iu, iv + 1, (1 - fu) * fv);
            add(iu + 1, iv + 1, fu * fv);
            // Skips pixels with nothing to draw, and keeps the division by sum.a below from
            // dividing by zero. That division undoes the alpha weighting before blending.
            if (sum.a <= 0) continue;
            to.BlendPixel(x0 + x, y0 + y, Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a});
        }
}

// "gold_pile_large": the resource's own picture stacked, one for a small pile, three for a
// medium one, six for a large one, so the amounts read apart at a glance; all clear of the
// picture's edges.
void PaintPile(Texture& t, const std::string& name, const std::shared_ptr<Texture>& base) {
    // Without a base picture nothing is drawn on the pile.
    if (!base) return;
    struct Item {
        float x, y, size;
    };
    std::vector<Item> items;  // back to front
    // The words are looked for in the whole name, and one with neither "large" nor "medium" gets
    // the single picture. Positions are centres on the 128 pixel square: the large pile's lower
    // left item, at (28, 92) with size 50, spans x 3 to 53 and y 67 to 117.
    if (Contains(name, "large"))
        items = {{64, 30, 50}, {46, 58, 50}, {82, 58, 50}, {28, 92, 50}, {64, 92, 50}, {100, 92, 50}};
    else if (Contains(name, "medium"))
        items = {{64, 44, 66}, {38, 82, 66}, {90, 82, 66}};
    else
        items = {{64, 70, 86}};
    for (const Item& i : items) Stamp(t, *base, i.x, i.y, i.size);
}

void Paint(Texture& t, const std::string& name) {
    const Color dark{0.1f, 0.08f, 0.15f, 1};
    // The first matching family wins, so the order of the tests matters: a name that starts with
    // "gift" but contains "coin" is drawn as a coin.
    if (StartsWith(name, "gold") || Contains(name, "coin")) {
        t.FillEllipse(64, 64, 58, 58, Color::FromBytes(200, 140, 20));
        t.FillEllipse(64, 64, 48, 48, Color::FromBytes(255, 205, 50));
        t.FillRect(56, 36, 16, 56, Color::FromBytes(200, 140, 20));
    } else if (name == "gems" || Contains(name, "gem")) {
        t.FillPolygon({{64, 8}, {120, 52}, {64, 122}, {8, 52}}, Color::FromBytes(40, 170, 240));
        t.FillPolygon({{64, 8}, {92, 52}, {64, 122}, {36, 52}}, Color::FromBytes(130, 220, 255));
    } else if (name == "experience" || Contains(name, "exp")) {
        Star(t, 64, 68, 60, Color::FromBytes(60, 190, 90));
        Star(t, 64, 68, 38, Color::FromBytes(150, 240, 150));
    } else if (StartsWith(name, "equip_rod")) {
        const Color c = GradeColor(name);
        t.FillPolygon({{20, 118}, {30, 124}, {100, 30}, {90, 24}}, Color::FromBytes(130, 84, 44));
        t.FillEllipse(98, 26, 22, 22, Color{c.r, c.g, c.b, 0.5f});
        t.FillEllipse(98, 26, 14, 14, c);
    } else if (StartsWith(name, "equip_costume")) {
        const Color c = GradeColor(name);
        t.FillPolygon({{20, 124}, {108, 124}, {88, 30}, {40, 30}}, c);
        // Scaling a colour scales its alpha too, so the added 0.3 brings an opaque colour back to
        // alpha 1 while leaving it darker. The other shaded parts below use the same sum: 0.75
        // with 0.25, 0.8 with 0.2, 0.65 with 0.35.
        t.FillPolygon({{40, 34}, {88, 34}, {64, 2}}, c * 0.7f + Color{0, 0, 0, 0.3f});
        t.FillEllipse(64, 40, 14, 14, Color::FromBytes(240, 200, 160));
    } else if (StartsWith(name, "equip_relic")) {
        const Color c = GradeColor(name);
        t.FillEllipse(64, 40, 30, 30, Color::FromBytes(200, 170, 80));
        t.FillEllipse(64, 40, 22, 22, Color::clear());
        t.FillPolygon({{64, 50}, {108, 86}, {64, 124}, {20, 86}}, c);
        t.FillEllipse(64, 86, 14, 14, Color{1, 1, 1, 0.6f});
    } else if (StartsWith(name, "random_box")) {
        // The added word only changes the hash used for names without a grade; a grade word in the
        // name still decides the colour.
        const Color c = GradeColor(name + "box");
        t.FillRect(12, 44, 104, 78, c * 0.75f + Color{0, 0, 0, 0.25f});
        t.FillRect(6, 30, 116, 22, c);
        t.FillRect(56, 30, 16, 92, Color::FromBytes(255, 215, 60));
        t.FillEllipse(64, 78, 12, 14, dark);
    } else if (StartsWith(name, "gift")) {
        const Color c = GradeColor(name + "gift");
        t.FillRect(14, 48, 100, 74, c);
        t.FillRect(8, 34, 112, 18, c * 0.8f + Color{0, 0, 0, 0.2f});
        t.FillRect(56, 34, 16, 88, Color::white());
        t.FillEllipse(48, 26, 16, 10, Color::white());
        t.FillEllipse(80, 26, 16, 10, Color::white());
    } else {
        // Objects and anything else: a creature-like blob in a colour of its own.
        const Color body = Hue(static_cast<float>(std::hash<std::string>{}(name) % 991) / 991.0f);
        // The darker ellipse is drawn first and shows as a rim around the body: 6 pixels at the
        // sides, 2 at the top and 10 at the bottom, since its centre sits 4 lower.
        t.FillEllipse(64, 70, 56, 52, body * 0.65f + Color{0, 0, 0, 0.35f});
        t.FillEllipse(64, 66, 50, 46, body);
        t.FillEllipse(46, 58, 10, 12, Color::white());
        t.FillEllipse(82, 58, 10, 12, Color::white());
        t.FillEllipse(48, 61, 4, 5, dark);
        t.FillEllipse(84, 61, 4, 5, dark);
    }
}

// Painted on first sight: most sprites named by the design data sit in popups never opened.
std::shared_ptr<Texture> Painted(const std::string& name) {
    // "gold_pile_large" has "gold" as its base. A name that begins with "_pile" has no base and is
    // painted as an ordinary one. The cut is at the first "_pile", so the base name holds none and
    // the call back into Get goes only one level deep.
    if (const std::size_t at = name.find("_pile"); at != std::string::npos && at > 0) {
        // The base is looked up now, as the pile is asked for, so it is the same picture
        // whenever the pile is first drawn.
        std::shared_ptr<engine::Sprite> base = UISprites::Get(name.substr(0, at));
        // The painting function holds this shared pointer, so the base picture outlives a Clear
        // that comes before the pile is drawn.
        std::shared_ptr<Texture> texture = base ? base->texture : nullptr;
        return Texture::CreatePainted(kSize, kSize,
                                      [name, texture](Texture& t) { PaintPile(t, name, texture); });
    }
    return Texture::CreatePainted(kSize, kSize, [name](Texture& t) { Paint(t, name); });
}

// Needs a texture that is not null. The name is set before the pointer is moved into the sprite,
// and an entry already under the key is replaced; holders of the old sprite keep it.
std::shared_ptr<engine::Sprite> Keep(const std::string& key, std::shared_ptr<Texture> texture) {
    texture->name = key;
    auto sprite = engine::Sprite::Create(std::move(texture));
    sprite->name = key;
    Cache()[key] = sprite;
    return sprite;
}
}  // namespace

std::shared_ptr<engine::Sprite> UISprites::Get(const engine::SpriteRef& ref) {
    return Get(ref.name);
}

std::shared_ptr<engine::Sprite> UISprites::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& cache = Cache();
    // The shipped picture, the one the field draws, wins over the placeholder; the library
    // answers a missing one with a 1x1 stand-in.
    std::shared_ptr<Texture> art = engine::TextureLibrary::Find(name);
    // An area of at most one pixel counts as no art, which sends the name on to the cache or the
    // placeholder.
    if (art && art->width() * art->height() <= 1) art = nullptr;
    // A cached sprite is reused when there is no art or when it already wraps that very texture,
    // compared by pointer. A placeholder is therefore replaced once art turns up for its name, on
    // the next Get.
    if (auto it = cache.find(name); it != cache.end() && (!art || it->second->texture == art))
        return it->second;
    return Keep(name, art ? art : Painted(name));
}

std::shared_ptr<engine::Sprite> UISprites::RoundedBox() {
    const std::string key = "#roundedBox";
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    // Sliced: the corners keep this radius whatever the size of the box.
    constexpr int size = 96;
    // Being constexpr lets the painting function, which captures nothing, read the radius and the
    // size.
    constexpr float r = 26;
    auto sprite = Keep(key, Texture::CreatePainted(size, size, [](Texture& t) {
                           const int ir = static_cast<int>(r);
                           // Two crossed bars, each 44 pixels thick, leave the four 26 pixel
                           // corners empty; circles centred at 26 and 70 round them off.
                           t.FillRect(ir, 0, size - 2 * ir, size, Color::white());
                           t.FillRect(0, ir, size, size - 2 * ir, Color::white());
                           for (float cx : {r, size - r})
                               for (float cy : {r, size - r}) t.FillEllipse(cx, cy, r, r, Color::white());
                       }));
    // The cache holds this same sprite, so setting the border after Keep reaches later callers
    // too. Two pixels beyond the radius keep the whole curve out of the stretched middle, which is
    // 96 - 2 * 28 = 40 pixels wide.
    sprite->border = {r + 2, r + 2, r + 2, r + 2};
    return sprite;
}

std::shared_ptr<engine::Sprite> UISprites::Lock() {
    const std::string key = "#lock";
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    return Keep(key, Texture::CreatePainted(kSize, kSize, [](Texture& t) {
                    t.FillEllipse(64, 50, 34, 36, Color::FromBytes(200, 200, 210));
                    t.FillEllipse(64, 50, 22, 24, Color::clear());
                    // Painted after the shackle, whose outer ellipse reaches down to y 86, so that
                    // the body covers its lower part from y 56.
                    t.FillRect(24, 56, 80, 64, Color::FromBytes(230, 190, 60));
                    t.FillEllipse(64, 84, 9, 9, Color::FromBytes(60, 40, 20));
                    t.FillRect(60, 86, 8, 20, Color::FromBytes(60, 40, 20));
                }));
}

std::shared_ptr<engine::Sprite> UISprites::Tick() {
    const std::string key = "#tick";
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    return Keep(key, Texture::CreatePainted(kSize, kSize, [](Texture& t) {
                    t.FillPolygon({{14, 66}, {34, 46}, {54, 70}, {104, 14}, {122, 34}, {54, 110}},
                                  Color::FromBytes(70, 220, 90));
                }));
}

std::shared_ptr<engine::Sprite> UISprites::Dot() {
    const std::string key = "#dot";
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    return Keep(key, Texture::CreatePainted(
                         32, 32, [](Texture& t) { t.FillEllipse(16, 16, 15, 15, Color::white()); }));
}

void UISprites::Clear() {
    // Sprites still held elsewhere stay alive through their shared pointers; the next request
    // builds a new one.
    Cache().clear();
}
