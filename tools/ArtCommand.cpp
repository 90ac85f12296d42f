// beamcaller-design art --out DIR: paints the game's pictures into DIR (the shipped ones
// live in content/Art) as PNGs: objects, bosses, the wizard's parts, skins and faces, beams, effects and
// icons. One style throughout: flat colours, a soft top light and a thick dark outline, so
// every picture reads at phone size. The names are those the design data and the
// skeleton use; a creature's picture is "object_<id>".
#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "tools/Command.h"

#ifdef BEAMCALLER_HAVE_CAIRO
#include <cairo.h>

namespace {
constexpr double kPi = 3.14159265358979;

// Channels run from 0 to 1, the range cairo takes.
struct Rgb {
    double r, g, b;
};
// Reads 0xRRGGBB: 0xff7a2a gives 255/255 = 1, 122/255 = 0.478 and 42/255 = 0.165. Bits above the
// lowest 24 are ignored.
Rgb Hex(unsigned v) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
// Moves each channel the fraction k of its way to white: 0.2 with k = 0.35 becomes 0.2 + 0.8 x
// 0.35 = 0.48. A k outside 0 to 1 could leave the valid range.
Rgb Lighter(Rgb c, double k) {
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k};
}
// Scales toward black: 0.5 with k = 0.18 becomes 0.41.
Rgb Darker(Rgb c, double k) {
    return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k)};
}

// The common outline colour, also used for pupils, mouths and the lettering's edge.
const Rgb kInk = Hex(0x2b2140);

struct Grade {
    const char* name;
    Rgb color;
};
// Jobs paints six pictures for each grade and ends their file names with the grade's name, so
// renaming a grade here renames files.
const std::vector<Grade> kGrades = {{"common", Hex(0xb8c4d6)},    {"uncommon", Hex(0x5fd068)},
                                    {"rare", Hex(0x3f9cff)},      {"epic", Hex(0xb667ff)},
                                    {"legendary", Hex(0xffb02e)}, {"mythic", Hex(0xff4d73)}};

using Painter = std::function<void(cairo_t*)>;

// Fills the current path with a top-lit gradient of `c` and strokes it in ink.
void Paint(cairo_t* cr, Rgb c, double line = 6) {
    double x0, y0, x1, y1;
    // The gradient is fitted to the height of the path itself, so a small shape gets the same
    // light as a large one. In cairo y grows downward, which makes y0 the top.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb top = Lighter(c, 0.35), bottom = Darker(c, 0.18);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    // Keeps the path alive for the outline below; a plain fill would clear it and the stroke would
    // draw nothing.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the gradient, so ours can be dropped here.
    cairo_pattern_destroy(g);
    cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Clears the path, so the next shape starts fresh. The line is centred on the edge: of the
    // usual 6 units, 3 lie outside the shape.
    cairo_stroke(cr);
}

// Adds an ellipse to the path without painting it, by drawing a unit circle under a scale. The
// scale is undone before the caller strokes, otherwise the outline would be stretched too. The new
// sub-path prevents a line from an earlier point to the start of the arc. Both radii must be above
// zero, since a zero scale puts the context into an error state.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Adds only the path. The arcs go clockwise from the top right corner, and cairo joins the end of
// one to the start of the next, which draws the straight sides. The radius may be at most half the
// shorter side: MoonGate's 196 wide gate with radius 90 stays under its limit of 98.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Adds a closed polygon to the path; painting it is left to the caller.
void Poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
    bool first = true;
    for (auto [x, y] : pts) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// Strokes at once, unlike the path helpers above. A path still pending would be stroked along with
// it, so finish a shape before calling this. The round caps reach w / 2 past both ends.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c = kInk) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Fills without an outline, for highlights and small details.
void Dot(cairo_t* cr, double x, double y, double r, Rgb c) {
    Ellipse(cr, x, y, r, r);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_fill(cr);
}

// Two eyes and a mouth: what turns an object into a creature.
void Eyes(cairo_t* cr, double x, double y, double gap, double r) {
    // The factor s mirrors the place of each eye, but pupil and glint are shifted the same way in
    // both, so the eyes look in one direction. White, pupil and glint must be painted in this
    // order, as each lies on top of the one before.
    for (double s : {-1.0, 1.0}) {
        Ellipse(cr, x + s * gap, y, r, r * 1.15);
        Paint(cr, Hex(0xffffff), 4);
        Dot(cr, x + s * gap + r * 0.2, y + r * 0.15, r * 0.5, kInk);
        Dot(cr, x + s * gap + r * 0.35, y - r * 0.2, r * 0.18, Hex(0xffffff));
    }
}

void Text(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb fill, Rgb outline) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Centres the visible letters rather than the pen position. With a width of 200 and a left
    // bearing of 4, cx = 256 puts the pen at 256 - 100 - 4 = 152, so the ink runs from 156 to 356.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text);
    cairo_set_source_rgb(cr, outline.r, outline.g, outline.b);
    cairo_set_line_width(cr, size * 0.16);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline goes first and the fill covers its inner half. At size 72 the line is 11.52
    // wide, of which 5.76 show round each letter.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
    cairo_fill(cr);
}

// ---- objects (256 × 256, standing on the bottom edge) ----
void Pebble(cairo_t* cr) {
    Ellipse(cr, 128, 170, 90, 66);
    Paint(cr, Hex(0x9aa3ad));
    Dot(cr, 96, 150, 8, Hex(0xc3cad1));
}
// The cap comes after the stalk and hides its top: the stalk starts at 120, the cap reaches down
// to 140.
void Mushroom(cairo_t* cr) {
    RoundRect(cr, 98, 120, 60, 116, 22);
    Paint(cr, Hex(0xf4e6cf));
    cairo_move_to(cr, 20, 140);
    cairo_curve_to(cr, 20, 30, 236, 30, 236, 140);
    cairo_close_path(cr);
    Paint(cr, Hex(0xe5484d));
    for (auto [x, y, r] : {std::tuple{80.0, 95.0, 14.0}, {140.0, 70.0, 12.0}, {185.0, 110.0, 13.0}})
        Dot(cr, x, y, r, Hex(0xfff3e6));
}
void Crate(cairo_t* cr) {
    RoundRect(cr, 36, 56, 184, 184, 10);
    Paint(cr, Hex(0xc98b4c));
    for (double y : {104.0, 148.0, 192.0}) Line(cr, 40, y, 216, y, 4, Darker(Hex(0xc98b4c), 0.35));
    Line(cr, 50, 70, 206, 226, 14, Darker(Hex(0xc98b4c), 0.25));
}
void TrollRock(cairo_t* cr) {
    Poly(cr, {{30, 240}, {50, 110}, {100, 50}, {170, 60}, {225, 120}, {232, 240}});
    Paint(cr, Hex(0x8b8f7a));
    Poly(cr, {{70, 120}, {110, 100}, {100, 140}});
    Paint(cr, Hex(0x6f735f), 4);
}
// The curves do not reach their control points: the sides bulge from x = 60 to 37.5 at half
// height, not to 30.
void Barrel(cairo_t* cr) {
    cairo_move_to(cr, 60, 40);
    cairo_curve_to(cr, 30, 110, 30, 170, 60, 240);
    cairo_line_to(cr, 196, 240);
    cairo_curve_to(cr, 226, 170, 226, 110, 196, 40);
    cairo_close_path(cr);
    Paint(cr, Hex(0xb0733a));
    for (double y : {80.0, 200.0}) Line(cr, 44, y, 212, y, 10, Hex(0x6b6f7a));
}
void Stump(cairo_t* cr) {
    Poly(cr, {{40, 240}, {60, 90}, {196, 90}, {216, 240}});
    Paint(cr, Hex(0x8a5a32));
    Ellipse(cr, 128, 90, 70, 24);
    Paint(cr, Hex(0xe0b982));
    // This inner ring is stroked by hand in brown, since Paint would fill it and add an ink
    // outline.
    Ellipse(cr, 128, 90, 36, 11);
    cairo_set_source_rgb(cr, 0.7, 0.5, 0.3);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}
// Painted from back to front: poles, coat, head, hat. The eyes that Jobs adds sit at 70, the
// centre of the head.
void Scarecrow(cairo_t* cr) {
    Line(cr, 128, 90, 128, 246, 14, Hex(0x7a5230));
    Line(cr, 40, 120, 216, 120, 12, Hex(0x7a5230));
    RoundRect(cr, 86, 100, 84, 90, 16);
    Paint(cr, Hex(0x5a8fd0));
    Ellipse(cr, 128, 70, 40, 38);
    Paint(cr, Hex(0xe8c77a));
    Poly(cr, {{70, 50}, {186, 50}, {150, 20}, {106, 20}});
    Paint(cr, Hex(0x9a6a3a));
}
void Cauldron(cairo_t* cr) {
    Ellipse(cr, 128, 160, 100, 76);
    Paint(cr, Hex(0x3d3f4a));
    Ellipse(cr, 128, 100, 96, 22);
    Paint(cr, Hex(0x72d35a));
    for (auto [x, r] : {std::pair{96.0, 12.0}, {150.0, 9.0}}) Dot(cr, x, 92, r, Hex(0xb8f59e));
}
// The flame is last, so its base at 110 covers the upper part of the bowl, which starts at 90.
void Brazier(cairo_t* cr) {
    Poly(cr, {{60, 244}, {90, 170}, {166, 170}, {196, 244}});
    Paint(cr, Hex(0x4a3a3a));
    Ellipse(cr, 128, 150, 100, 60);
    Paint(cr, Hex(0x5a4040));
    Poly(cr, {{70, 110}, {100, 40}, {128, 90}, {150, 20}, {186, 110}});
    Paint(cr, Hex(0xff7a2a), 4);
}
void Anvil(cairo_t* cr) {
    Poly(cr, {{30, 70},
              {226, 70},
              {226, 110},
              {180, 120},
              {160, 180},
              {200, 240},
              {56, 240},
              {96, 180},
              {76, 120},
              {50, 108}});
    Paint(cr, Hex(0x767c88));
}
void Lantern(cairo_t* cr) {
    Line(cr, 128, 16, 128, 44, 8);
    RoundRect(cr, 72, 44, 112, 196, 18);
    Paint(cr, Hex(0x2f3a4a));
    RoundRect(cr, 90, 70, 76, 140, 12);
    Paint(cr, Hex(0xffd45c), 4);
    Dot(cr, 128, 150, 18, Hex(0xfff6cf));
}
void Armour(cairo_t* cr) {
    cairo_move_to(cr, 50, 60);
    cairo_line_to(cr, 206, 60);
    cairo_curve_to(cr, 210, 160, 180, 220, 128, 244);
    cairo_curve_to(cr, 76, 220, 46, 160, 50, 60);
    cairo_close_path(cr);
    Paint(cr, Hex(0xa8b2bf));
    Line(cr, 128, 70, 128, 230, 6, Hex(0x7d8794));
}
// Each scale is a triangle given by its left corner, 36 wide and 14 high.
void DragonEgg(cairo_t* cr) {
    Ellipse(cr, 128, 140, 84, 104);
    Paint(cr, Hex(0x6a4fa3));
    for (auto [x, y] : {std::pair{100.0, 110.0}, {150.0, 150.0}, {110.0, 190.0}}) {
        Poly(cr, {{x, y}, {x + 18, y - 14}, {x + 36, y}});
        Paint(cr, Hex(0x9c7fdc), 3);
    }
}
// The lid overlaps the box by ten units and the lock lies over the seam, so box, lid and lock must
// keep this order.
void Chest(cairo_t* cr) {
    RoundRect(cr, 30, 110, 196, 130, 12);
    Paint(cr, Hex(0xb36b2c));
    cairo_move_to(cr, 30, 120);
    cairo_curve_to(cr, 30, 40, 226, 40, 226, 120);
    cairo_close_path(cr);
    Paint(cr, Hex(0xc77d38));
    RoundRect(cr, 108, 106, 40, 50, 8);
    Paint(cr, Hex(0xffcc3a));
}

void Teapot(cairo_t* cr) {
    // A thick ink line under a thinner coloured one gives an outlined spout, (18 - 9) / 2 = 4.5
    // units on each side. It is painted before the body, which hides its lower end.
    Line(cr, 196, 150, 236, 100, 18);
    Line(cr, 196, 150, 236, 100, 9, Hex(0x4fa6a0));
    Ellipse(cr, 128, 170, 84, 66);
    Paint(cr, Hex(0x4fa6a0));
    Ellipse(cr, 128, 104, 40, 14);
    Paint(cr, Hex(0x3d8580), 4);
    Dot(cr, 128, 86, 10, Hex(0xffd45c));
}
void Bell(cairo_t* cr) {
    cairo_move_to(cr, 40, 220);
    cairo_curve_to(cr, 70, 200, 70, 40, 128, 40);
    cairo_curve_to(cr, 186, 40, 186, 200, 216, 220);
    cairo_close_path(cr);
    Paint(cr, Hex(0xc88a3a));
    Dot(cr, 128, 236, 16, Hex(0x8a5a22));
    Line(cr, 128, 16, 128, 40, 10);
}
void Snowman(cairo_t* cr) {
    Ellipse(cr, 128, 180, 80, 62);
    Paint(cr, Hex(0xf4f8ff));
    Ellipse(cr, 128, 92, 54, 50);
    Paint(cr, Hex(0xf4f8ff));
    Poly(cr, {{128, 104}, {176, 112}, {128, 118}});
    Paint(cr, Hex(0xff8a2a), 3);
    RoundRect(cr, 70, 136, 116, 18, 8);
    Paint(cr, Hex(0xd9434a), 4);
}
void FrozenTotem(cairo_t* cr) {
    Poly(cr, {{54, 240}, {70, 40}, {128, 14}, {186, 40}, {202, 240}});
    Paint(cr, Hex(0x8fd3ef));
    for (double y : {110.0, 200.0}) Line(cr, 70, y, 186, y, 6, Hex(0x5aa6cc));
    Poly(cr, {{40, 60}, {70, 80}, {66, 40}});
    Paint(cr, Hex(0xd6f2ff), 4);
}
void Clock(cairo_t* cr) {
    RoundRect(cr, 70, 20, 116, 224, 20);
    Paint(cr, Hex(0x7a4a2a));
    Ellipse(cr, 128, 80, 44, 44);
    Paint(cr, Hex(0xfff3d6), 5);
    Line(cr, 128, 80, 128, 52, 6);
    Line(cr, 128, 80, 148, 90, 6);
    Dot(cr, 128, 196, 16, Hex(0xffd45c));
}
void Cactus(cairo_t* cr) {
    RoundRect(cr, 40, 90, 40, 80, 20);
    Paint(cr, Hex(0x4caf50));
    RoundRect(cr, 176, 70, 40, 90, 20);
    Paint(cr, Hex(0x4caf50));
    RoundRect(cr, 92, 30, 72, 214, 36);
    Paint(cr, Hex(0x5cc260));
    Dot(cr, 128, 30, 12, Hex(0xff6fa0));
}
// The middle lobe is last in the list so that it overlaps both side lobes.
void Pumpkin(cairo_t* cr) {
    for (auto [x, rx] : {std::pair{84.0, 56.0}, {172.0, 56.0}, {128.0, 64.0}}) {
        Ellipse(cr, x, 166, rx, 72);
        Paint(cr, Hex(0xf28a24));
    }
    RoundRect(cr, 116, 64, 24, 40, 8);
    Paint(cr, Hex(0x5a7a2a), 4);
}
void Crystal(cairo_t* cr) {
    Poly(cr, {{60, 240}, {40, 130}, {76, 90}, {100, 240}});
    Paint(cr, Hex(0xb98cff));
    Poly(cr, {{156, 240}, {196, 100}, {226, 140}, {206, 240}});
    Paint(cr, Hex(0xb98cff));
    Poly(cr, {{90, 240}, {100, 70}, {128, 20}, {156, 70}, {166, 240}});
    Paint(cr, Hex(0xd2b4ff));
}
void Statue(cairo_t* cr) {
    RoundRect(cr, 50, 200, 156, 44, 6);
    Paint(cr, Hex(0x9a9a92));
    RoundRect(cr, 80, 80, 96, 124, 30);
    Paint(cr, Hex(0xb4b4aa));
    Ellipse(cr, 128, 64, 42, 42);
    Paint(cr, Hex(0xc4c4ba));
}
// Stacked from the bottom up, each book 50 high: tops at 190, 140 and 90.
void Books(cairo_t* cr) {
    RoundRect(cr, 34, 190, 188, 50, 6);
    Paint(cr, Hex(0x3f51b5));
    RoundRect(cr, 50, 140, 160, 50, 6);
    Paint(cr, Hex(0xc0392b));
    RoundRect(cr, 40, 90, 172, 50, 6);
    Paint(cr, Hex(0x2e8b57));
    Poly(cr, {{128, 20}, {140, 60}, {128, 80}, {116, 60}});
    Paint(cr, Hex(0xffd45c), 4);
}
// The frame is simply the part of the larger ellipse that the glass leaves uncovered, 24 units
// wide all round.
void Mirror(cairo_t* cr) {
    Ellipse(cr, 128, 128, 90, 112);
    Paint(cr, Hex(0x5b3f7a));
    Ellipse(cr, 128, 128, 66, 88);
    Paint(cr, Hex(0x9ec6e8), 4);
    Line(cr, 100, 80, 120, 60, 6, Hex(0xe8f4ff));
}
void Star(cairo_t* cr) {
    Poly(cr, {{128, 24},
              {154, 96},
              {230, 98},
              {170, 144},
              {192, 220},
              {128, 176},
              {64, 220},
              {86, 144},
              {26, 98},
              {102, 96}});
    Paint(cr, Hex(0xffd45c));
}
void MoonGate(cairo_t* cr) {
    RoundRect(cr, 30, 40, 196, 204, 90);
    Paint(cr, Hex(0x6b7687));
    RoundRect(cr, 70, 86, 116, 158, 56);
    Paint(cr, Hex(0x2a2f5a), 5);
    Ellipse(cr, 128, 150, 28, 28);
    Paint(cr, Hex(0xeaf0ff), 4);
}

// One creature picture: the id becomes the file name and the painter draws the body without eyes.
struct ObjectArt {
    const char* id;
    Painter paint;
    // Height of the eyes, which Jobs adds after the body at x = 128. If a shape is moved, this
    // value has to move with it.
    double eyesY;
};

// The list is built at the first call and handed out by reference. The id decides the file name,
// not the function's name: swampWitch is drawn by Cauldron and ironDragon by DragonEgg.
const std::vector<ObjectArt>& Objects() {
    static const std::vector<ObjectArt> all = {{"pebble", Pebble, 170},      {"mushroom", Mushroom, 180},
                                               {"crate", Crate, 150},        {"stoneTroll", TrollRock, 150},
                                               {"barrel", Barrel, 140},      {"treeStump", Stump, 160},
                                               {"scarecrow", Scarecrow, 70}, {"swampWitch", Cauldron, 170},
                                               {"anvil", Anvil, 95},         {"lantern", Lantern, 150},
                                               {"armour", Armour, 120},      {"ironDragon", DragonEgg, 140},
                                               {"teapot", Teapot, 170},      {"bell", Bell, 140},
                                               {"snowman", Snowman, 90},     {"frostGiant", FrozenTotem, 150},
                                               {"clock", Clock, 150},        {"cactus", Cactus, 110},
                                               {"pumpkin", Pumpkin, 170},    {"emberGolem", Brazier, 170},
                                               {"crystal", Crystal, 160},    {"statue", Statue, 60},
                                               {"bookStack", Books, 165},    {"shadowWraith", Mirror, 120},
                                               {"meteor", Star, 135},        {"moonGate", MoonGate, 80},
                                               {"treasureChest", Chest, 190}};
    return all;
}

// ---- bosses (384 × 384) ----
void Boss(cairo_t* cr, Rgb body, Rgb accent, int horns) {
    // The drawing below is laid out on 256 units, and 1.5 x 256 fills the 384 pixel picture. Line
    // widths grow as well: 7 becomes 10.5 pixels.
    cairo_scale(cr, 1.5, 1.5);
    Ellipse(cr, 128, 150, 100, 96);
    Paint(cr, body, 7);
    for (int i = 0; i < horns; ++i) {
        // Spreads the horns evenly from 60 to 196: three stand at 60, 128 and 196. A single horn
        // is a case of its own because horns - 1 would be a division by zero; with none the loop
        // does not run.
        const double x = horns == 1 ? 128 : 60 + i * (136.0 / (horns - 1));
        Poly(cr, {{x - 16, 70}, {x, 20}, {x + 16, 70}});
        Paint(cr, accent, 5);
    }
    Eyes(cr, 128, 130, 36, 18);
    cairo_move_to(cr, 86, 190);
    cairo_curve_to(cr, 110, 175, 146, 175, 170, 190);
    cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // The teeth are painted after the mouth so that they hang over its line.
    for (double x : {104.0, 152.0}) {
        Poly(cr, {{x - 8, 184}, {x, 200}, {x + 8, 184}});
        Paint(cr, Hex(0xffffff), 3);
    }
}

// ---- the wizard (parts on 256 × 256, skins as a 512 × 512 atlas) ----
void Robe(cairo_t* cr, Rgb c) {
    Poly(cr, {{128, 20}, {210, 236}, {46, 236}});
    Paint(cr, c);
    Line(cr, 92, 150, 164, 150, 10, Hex(0xffd45c));
    for (double x : {100.0, 150.0}) Dot(cr, x, 200, 7, Lighter(c, 0.6));
}
// The beard follows the head and covers its lower part; Face is meant to be called afterwards, on
// top of both.
void Head(cairo_t* cr) {
    Ellipse(cr, 128, 128, 80, 80);
    Paint(cr, Hex(0xf2c9a0));
    cairo_move_to(cr, 60, 160);
    cairo_curve_to(cr, 70, 250, 186, 250, 196, 160);
    cairo_close_path(cr);
    Paint(cr, Hex(0xeeeef4));
}
void Hat(cairo_t* cr, Rgb c) {
    Poly(cr, {{30, 210}, {226, 210}, {150, 20}, {120, 60}});
    Paint(cr, c);
    Dot(cr, 140, 130, 10, Hex(0xffd45c));
}
void Hand(cairo_t* cr) {
    Ellipse(cr, 128, 128, 60, 54);
    Paint(cr, Hex(0xf2c9a0));
}
void Staff(cairo_t* cr) {
    // Ink first, then a thinner line of wood, leaving a 5 unit outline on each side.
    Line(cr, 128, 70, 128, 250, 22, kInk);
    Line(cr, 128, 70, 128, 250, 12, Hex(0x8a5a32));
    Ellipse(cr, 128, 56, 40, 40);
    Paint(cr, Hex(0x7fe8ff));
    Dot(cr, 116, 44, 10, Hex(0xffffff));
}
void Face(cairo_t* cr, const std::string& face) {
    // Eyes and mouth on a transparent square laid over the head.
    const bool tired = face == "tired", laugh = face == "laugh", sad = face == "sad";
    // Zero means no stress. "normal" sets none of the flags, and neither does a name not known
    // here, so both end up with round eyes and a smile.
    const int stress = face == "stress1" ? 1 : face == "stress2" ? 2 : face == "stress3" ? 3 : 0;
    for (double s : {-1.0, 1.0}) {
        const double x = 128 + s * 34;
        if (laugh) {
            // From pi to 2 pi is the upper half of the circle, as y grows downward: closed,
            // laughing eyes.
            cairo_arc(cr, x, 118, 14, kPi, 2 * kPi);
            cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
        } else if (tired) {
            Line(cr, x - 14, 116, x + 14, 116, 7);
        } else {
            Dot(cr, x, 112, 10, kInk);
        }
        // Multiplying by s mirrors the brows. At stress3 the outer ends lie at 94 and the inner
        // ones at 82; for sad the slope is reversed, with 84 outside and 92 inside.
        if (stress > 0 || sad)
            Line(cr, x - 16, 88 - (sad ? -4 : stress * 2) * s, x + 16, 88 + (sad ? -4 : stress * 2) * s, 6);
    }
    cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
    cairo_set_line_width(cr, 7);
    if (laugh) {
        cairo_move_to(cr, 96, 150);
        cairo_curve_to(cr, 108, 190, 148, 190, 160, 150);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (sad || tired) {
        // The control points lie above the ends, so the line arches upward into a frown; the smile
        // in the last branch has them below.
        cairo_move_to(cr, 104, 170);
        cairo_curve_to(cr, 116, 152, 140, 152, 152, 170);
        cairo_stroke(cr);
    } else if (stress > 0) {
        // The open mouth grows with stress, from radii 15 x 10 at stress1 to 25 x 18 at stress3.
        Ellipse(cr, 128, 160, 10 + stress * 5, 6 + stress * 4);
        cairo_fill(cr);
        // One drop fewer than the stress level: none at 1, one at 2, and two at 3, at (202, 102)
        // and (208, 124).
        for (int i = 1; i < stress; ++i) Dot(cr, 196 + i * 6, 80 + i * 22, 8, Hex(0x7fc8ff));  // sweat
    } else {
        cairo_move_to(cr, 106, 155);
        cairo_curve_to(cr, 118, 170, 138, 170, 150, 155);
        cairo_stroke(cr);
    }
}
// The costume atlas: robe top-left, hat top-right, a trim strip below; its colours are the costume.
void SkinAtlas(cairo_t* cr, Rgb c) {
    Robe(cr, c);
    cairo_save(cr);
    // Robe and Hat are both drawn for a 256 square, so the hat is shifted one square to the right.
    // The restore matters: the strip below is given in coordinates of the whole atlas.
    cairo_translate(cr, 256, 0);
    Hat(cr, Darker(c, 0.15));
    cairo_restore(cr);
    RoundRect(cr, 16, 280, 480, 60, 20);
    Paint(cr, Lighter(c, 0.3));
}
// Painted from back to front: robe, staff, head with face, hat. Each part is drawn for its own 256
// square, and save and restore keep one part's placement from adding to the next. The head's
// centre lands at 64 + 128 x 0.5 = 128, the middle of the picture.
void WizardPreview(cairo_t* cr, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, 0, 110);
    Robe(cr, c);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 140, 60);
    // Unequal factors also distort the outline, because Staff strokes while the scale is in force.
    cairo_scale(cr, 0.5, 1.1);
    Staff(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 64, 40);
    cairo_scale(cr, 0.5, 0.5);
    Head(cr);
    Face(cr, "normal");
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 58, -30);
    cairo_scale(cr, 0.55, 0.5);
    Hat(cr, Darker(c, 0.15));
    cairo_restore(cr);
}

// ---- effects and icons ----
void Beam(cairo_t* cr, Rgb c) {
    // The gradient runs across the strip, transparent at both long edges and brightest in the
    // middle. Its length of 32 must match the picture height given in Jobs.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 32);
    const Rgb edge = c, core = Lighter(c, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 0, edge.r, edge.g, edge.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.3, edge.r, edge.g, edge.b, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.5, core.r, core.g, core.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.7, edge.r, edge.g, edge.b, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, edge.r, edge.g, edge.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    for (double x : {20.0, 64.0, 100.0}) Dot(cr, x, 16, 3, Hex(0xffffff));
}
void MagicCircle(cairo_t* cr) {
    const Rgb c = Hex(0x9fe8ff);
    // Stroking does not reset the colour, so this one serves the rings and the star alike.
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.85);
    for (double r : {118.0, 96.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 128, 128, r, 0, 2 * kPi);
        cairo_set_line_width(cr, r > 100 ? 8 : 4);
        cairo_stroke(cr);
    }
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 5; ++i) {
        // Each step turns 4 pi / 5, or 144 degrees, and so skips one corner of the pentagon. Five
        // steps make 720 degrees, so the sixth point meets the first again. All lines are one
        // path, so the half-transparent colour does not darken where they cross.
        const double a = -kPi / 2 + i * 4 * kPi / 5;
        if (i == 0)
            cairo_move_to(cr, 128 + 96 * std::cos(a), 128 + 96 * std::sin(a));
        else
            cairo_line_to(cr, 128 + 96 * std::cos(a), 128 + 96 * std::sin(a));
    }
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}
void Coin(cairo_t* cr) {
    Ellipse(cr, 64, 64, 52, 52);
    Paint(cr, Hex(0xffc630));
    Ellipse(cr, 64, 64, 34, 34);
    Paint(cr, Hex(0xffdb6e), 4);
}
void Gem(cairo_t* cr) {
    Poly(cr, {{64, 116}, {12, 50}, {34, 18}, {94, 18}, {116, 50}});
    Paint(cr, Hex(0x3ee0c8));
    Line(cr, 12, 50, 116, 50, 4);
}
// Must stay below Objects(), which passes plain Star as a Painter; with two overloads in sight
// that conversion would be ambiguous and fail to compile.
void Star(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, even ones on the outer radius and odd ones at 0.45 of it: r
        // = 56 gives 56 and 25.2 in turn. The first one points straight up.
        const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    Paint(cr, c, 5);
}
void Badge(cairo_t* cr, Rgb c) {
    RoundRect(cr, 8, 8, 112, 112, 24);
    Paint(cr, c, 5);
}
void Bolt(cairo_t* cr, Rgb c) {
    Poly(cr, {{72, 14}, {30, 70}, {60, 70}, {50, 114}, {98, 52}, {66, 52}}), Paint(cr, c, 5);
}
void Heart(cairo_t* cr, Rgb c) {
    cairo_move_to(cr, 64, 108);
    cairo_curve_to(cr, 10, 70, 20, 20, 64, 40);
    cairo_curve_to(cr, 108, 20, 118, 70, 64, 108);
    cairo_close_path(cr);
    Paint(cr, c, 5);
}
// The box is painted first, then its lid, band and emblem. The emblem painter works on a full 128
// square; at 0.35 that is 44.8 units, so it fills 74 to 118.8 across, right of the band.
void Box(cairo_t* cr, Rgb c, const std::function<void(cairo_t*)>& emblem) {
    RoundRect(cr, 14, 44, 100, 76, 10);
    Paint(cr, c, 5);
    RoundRect(cr, 8, 30, 112, 28, 8);
    Paint(cr, Lighter(c, 0.2), 5);
    RoundRect(cr, 54, 30, 20, 90, 4);
    Paint(cr, Hex(0xffd45c), 4);
    cairo_save(cr);
    cairo_translate(cr, 74, 64);
    cairo_scale(cr, 0.35, 0.35);
    emblem(cr);
    cairo_restore(cr);
}
void RodIcon(cairo_t* cr, Rgb c) {
    Line(cr, 24, 110, 100, 30, 14, kInk);
    Line(cr, 24, 110, 100, 30, 7, Hex(0x8a5a32));
    Ellipse(cr, 100, 28, 18, 18);
    Paint(cr, c, 5);
}
// Robe is drawn for a 256 square, so half size fits the 128 icon. The scale is undone again for
// whoever draws next, such as Box.
void CostumeIcon(cairo_t* cr, Rgb c) {
    cairo_save(cr);
    cairo_scale(cr, 0.5, 0.5);
    Robe(cr, c);
    cairo_restore(cr);
}
void RelicIcon(cairo_t* cr, Rgb c) {
    Poly(cr, {{64, 12}, {110, 64}, {64, 116}, {18, 64}});
    Paint(cr, c, 5);
    Dot(cr, 64, 64, 14, Lighter(c, 0.7));
}

// Small, medium and large piles of a resource icon, for the amounts the reward cells show.
// Each icon is drawn at half size (64 px); the spots keep the pile clear of the picture's edges.
void Pile(cairo_t* cr, const Painter& icon, int count) {
    // Places run along the bottom row, then the middle, then the top, so three icons make one row
    // and six a full pyramid. There are six entries, so count must lie between 1 and 6.
    static constexpr double kSpots[][2] = {{32, 58}, {4, 58}, {60, 58}, {18, 30}, {46, 30}, {32, 2}};
    // A single icon is a little larger, 0.55 x 128 = 70.4, and an offset of 29 centres it with
    // about 29 free on each side.
    static constexpr double kOne[2] = {29, 29};
    // Goes backwards so that the upper icons are painted first and the lower ones stand in front
    // of them.
    for (int i = count - 1; i >= 0; --i) {
        const double* at = count == 1 ? kOne : kSpots[i];
        cairo_save(cr);
        cairo_translate(cr, at[0], at[1]);
        cairo_scale(cr, count == 1 ? 0.55 : 0.5, count == 1 ? 0.55 : 0.5);
        icon(cr);
        cairo_restore(cr);
    }
}

// The sky behind the play field, a portrait screen at half the reference size: dusk blue
// over far hills that reach down past where the ground may stand at any zoom.
void Backdrop(cairo_t* cr) {
    // The same size as the "background" entry in Jobs; change both together or the scene will not
    // fill the picture.
    const double w = 563, h = 1218;
    // The gradient ends at 70 percent of the height. Below that cairo goes on with its last
    // colour.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.7);
    const Rgb top = Hex(0x1f2a5c), middle = Hex(0x3a5494), low = Hex(0x7fa3c9);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, low.r, low.g, low.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // A fixed scatter of stars, fading toward the horizon.
    unsigned seed = 7;
    // A small generator of its own with a fixed seed, so every run paints the same stars. Unsigned
    // overflow wraps by definition, and 16 bits of the state are mapped to 0 to 1.
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xffff) / 65535.0;
    };
    for (int i = 0; i < 70; ++i) {
        // Three draws in a fixed order: x, y, radius. Another draw added here, or a changed order,
        // moves every star after it.
        const double x = next() * w, y = next() * h * 0.45, r = 0.8 + next() * 1.6;
        // The opacity falls with height, from 0.85 at the top edge to 0.085 for the lowest
        // possible star at 0.45 of the height.
        cairo_set_source_rgba(cr, 1, 1, 0.95, 0.85 * (1 - y / (h * 0.5)));
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // The moon with a soft halo.
    cairo_pattern_t* halo = cairo_pattern_create_radial(350, 440, 16, 350, 440, 95);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.97, 0.85, 0.35);
    // Fully transparent at radius 95, where the circle filled below ends, so the halo shows no
    // rim.
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.97, 0.85, 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, 350, 440, 95, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    Ellipse(cr, 350, 440, 32, 32);
    cairo_set_source_rgb(cr, 1, 0.96, 0.82);
    cairo_fill(cr);
    // Two soft clouds.
    for (auto [x, y, s] : {std::tuple{130.0, 560.0, 0.9}, std::tuple{430.0, 300.0, 0.75}}) {
        cairo_set_source_rgba(cr, 0.85, 0.9, 1, 0.18);
        // Each puff is filled on its own, so overlaps get denser: two layers of 0.18 cover 1 -
        // 0.82 x 0.82 = 0.33.
        for (auto [dx, dy, r] : {std::tuple{-50.0, 8.0, 34.0}, {0.0, -6.0, 46.0}, {52.0, 6.0, 32.0}}) {
            Ellipse(cr, x + dx * s, y + dy * s, r * s * 1.4, r * s * 0.8);
            cairo_fill(cr);
        }
    }
    // Far hills, two rows, the nearer darker; filled to the bottom edge.
    const Rgb far = Hex(0x4f6a9e), nearer = Hex(0x3b4f7d);
    for (auto [base, amp, c, phase] :
         {std::tuple{700.0, 60.0, far, 0.3}, std::tuple{760.0, 45.0, nearer, 1.7}}) {
        // The outline starts in the bottom left corner and returns through the bottom right, which
        // fills everything under the crest.
        cairo_move_to(cr, 0, h);
        for (int i = 0; i <= 70; ++i) {
            const double t = i / 70.0;
            // The two waves weigh 0.6 and 0.4, so the crest stays within amp of base: 640 to 760
            // for the far row, 715 to 805 for the nearer. The 70 segments are about 8 pixels wide
            // each.
            const double y =
                base - amp * (0.6 * std::sin(t * 5.1 + phase) + 0.4 * std::sin(t * 11.3 + phase * 2));
            cairo_line_to(cr, t * w, y);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_fill(cr);
    }
}

// One picture to write: the file name without its ending, the size in pixels and the painter,
// which Run calls on an empty surface.
struct Job {
    std::string name;
    int w, h;
    Painter paint;
};

// Builds the complete list of pictures without drawing anything. The painters run later, after
// this function has returned, so they must hold copies of what they use, not references to locals.
// Names must be unique, as a later picture would overwrite an earlier one of the same name.
std::vector<Job> Jobs() {
    std::vector<Job> jobs;
    // The eyes are added here with one size and spacing for all objects, so the object painters
    // need not draw them.
    for (const ObjectArt& o : Objects())
        jobs.push_back({"object_" + std::string(o.id), 256, 256, [o](cairo_t* cr) {
                            o.paint(cr);
                            Eyes(cr, 128, o.eyesY, 26, 13);
                        }});
    jobs.push_back(
        {"boss_ironDragon", 384, 384, [](cairo_t* cr) { Boss(cr, Hex(0x6b7687), Hex(0xd9dde3), 2); }});
    jobs.push_back(
        {"boss_stoneTroll", 384, 384, [](cairo_t* cr) { Boss(cr, Hex(0x8b8f7a), Hex(0x5c604d), 0); }});
    jobs.push_back(
        {"boss_swampWitch", 384, 384, [](cairo_t* cr) { Boss(cr, Hex(0x5fa35a), Hex(0x3d2f5a), 1); }});
    jobs.push_back(
        {"boss_frostGiant", 384, 384, [](cairo_t* cr) { Boss(cr, Hex(0x8fd3ef), Hex(0xeaf8ff), 2); }});
    jobs.push_back(
        {"boss_emberGolem", 384, 384, [](cairo_t* cr) { Boss(cr, Hex(0xc8553a), Hex(0xffb02e), 3); }});
    jobs.push_back(
        {"boss_shadowWraith", 384, 384, [](cairo_t* cr) { Boss(cr, Hex(0x4a3a6a), Hex(0xb667ff), 1); }});

    // The default costume colour, shared by the single parts, the preview and the default atlas so
    // that they match.
    const Rgb robe = Hex(0x4a5bd6);
    jobs.push_back({"wizard_robe", 256, 256, [robe](cairo_t* cr) { Robe(cr, robe); }});
    jobs.push_back({"wizard_head", 256, 256, Head});
    jobs.push_back({"wizard_hat", 256, 256, [robe](cairo_t* cr) { Hat(cr, Darker(robe, 0.15)); }});
    jobs.push_back({"wizard_hand", 256, 256, Hand});
    jobs.push_back({"wizard_staff", 256, 256, Staff});
    jobs.push_back({"wizard", 256, 384, [robe](cairo_t* cr) { WizardPreview(cr, robe); }});
    for (const char* face : {"normal", "stress1", "stress2", "stress3", "tired", "laugh", "sad"})
        jobs.push_back({"wizard_face_" + std::string(face), 256, 256, [f = std::string(face)](cairo_t* cr) {
                            // The head is painted below the face, so each of these pictures is a
                            // complete head.
                            Head(cr);
                            Face(cr, f);
                        }});
    jobs.push_back({"wizard_skin_default", 512, 512, [robe](cairo_t* cr) { SkinAtlas(cr, robe); }});
    for (const Grade& g : kGrades) {
        const std::string n = g.name;
        const Rgb c = g.color;
        // Atlas and preview darken the grade colour by the same tenth, so the costume looks alike
        // in both.
        jobs.push_back({"wizard_skin_" + n, 512, 512, [c](cairo_t* cr) { SkinAtlas(cr, Darker(c, 0.1)); }});
        jobs.push_back({"wizard_" + n, 256, 384, [c](cairo_t* cr) { WizardPreview(cr, Darker(c, 0.1)); }});
        jobs.push_back({"beam_" + n, 128, 32, [c](cairo_t* cr) { Beam(cr, c); }});
        jobs.push_back({"equip_rod_" + n, 128, 128, [c](cairo_t* cr) { RodIcon(cr, c); }});
        jobs.push_back({"equip_costume_" + n, 128, 128, [c](cairo_t* cr) { CostumeIcon(cr, c); }});
        jobs.push_back({"equip_relic_" + n, 128, 128, [c](cairo_t* cr) { RelicIcon(cr, c); }});
    }
    jobs.push_back({"magic_circle", 256, 256, MagicCircle});
    jobs.push_back({"background", 563, 1218, Backdrop});
    for (auto [name, word] : {std::pair{"compliment_great", "GREAT!"},
                              {"compliment_awesome", "AWESOME!"},
                              {"compliment_amazing", "AMAZING!"},
                              {"compliment_superb", "SUPERB!"},
                              {"combo", "COMBO!"}})
        jobs.push_back({name, 512, 128, [w = std::string(word)](cairo_t* cr) {
                            Text(cr, w.c_str(), 256, 64, 72, Hex(0xffe14d), kInk);
                        }});
    jobs.push_back({"gold", 128, 128, Coin});
    jobs.push_back({"gems", 128, 128, Gem});
    jobs.push_back({"experience", 128, 128, [](cairo_t* cr) { Star(cr, 64, 66, 56, Hex(0x7fd4ff)); }});
    const std::pair<const char*, Painter> resources[] = {
        {"gold", Coin},
        {"gems", Gem},
        {"experience", [](cairo_t* cr) { Star(cr, 64, 66, 56, Hex(0x7fd4ff)); }},
    };
    // Three resources in three sizes give nine pictures, gold_pile_small to experience_pile_large.
    // The counts must stay within the six places Pile knows.
    for (const auto& [name, icon] : resources)
        for (const auto& [size, count] : {std::pair{"small", 1}, {"medium", 3}, {"large", 6}})
            jobs.push_back({std::string(name) + "_pile_" + size, 128, 128,
                            [icon, count](cairo_t* cr) { Pile(cr, icon, count); }});
    const Rgb stat = Hex(0x3b3566);
    // Puts an emblem drawn for a full 128 square onto the common badge: 0.75 x 128 = 96, with a
    // margin of 16 on each side.
    auto statIcon = [&](const char* name, Painter emblem) {
        jobs.push_back({name, 128, 128, [stat, emblem](cairo_t* cr) {
                            Badge(cr, stat);
                            cairo_save(cr);
                            cairo_translate(cr, 16, 16);
                            cairo_scale(cr, 0.75, 0.75);
                            emblem(cr);
                            cairo_restore(cr);
                        }});
    };
    statIcon("stat_summonPower", [](cairo_t* cr) { Bolt(cr, Hex(0xffd45c)); });
    statIcon("stat_superSummonPower", [](cairo_t* cr) { Bolt(cr, Hex(0xff7a3d)); });
    statIcon("stat_superSummonProbability", [](cairo_t* cr) { Star(cr, 64, 64, 50, Hex(0xff7a3d)); });
    statIcon("stat_stamina", [](cairo_t* cr) { Heart(cr, Hex(0x5fd068)); });
    statIcon("stat_staminaRecovery", [](cairo_t* cr) {
        Heart(cr, Hex(0x5fd068));
        Line(cr, 64, 48, 64, 88, 10, Hex(0xffffff));
        Line(cr, 44, 68, 84, 68, 10, Hex(0xffffff));
    });
    statIcon("stat_goldAcquisition", Coin);
    statIcon("stat_expAcquisition", [](cairo_t* cr) { Star(cr, 64, 66, 52, Hex(0x7fd4ff)); });
    jobs.push_back({"random_box_rod", 128, 128, [](cairo_t* cr) {
                        Box(cr, Hex(0x3f51b5), [](cairo_t* c) { RodIcon(c, Hex(0x7fe8ff)); });
                    }});
    jobs.push_back({"random_box_costume", 128, 128, [](cairo_t* cr) {
                        Box(cr, Hex(0xb0417a), [](cairo_t* c) { CostumeIcon(c, Hex(0xffb0d0)); });
                    }});
    jobs.push_back({"random_box_relic", 128, 128, [](cairo_t* cr) {
                        Box(cr, Hex(0x2e8b57), [](cairo_t* c) { RelicIcon(c, Hex(0xb8f59e)); });
                    }});
    // The gift emblems are drawn at full size on the badge, without the shrinking that statIcon
    // does.
    jobs.push_back({"gift_attack_buff", 128, 128, [](cairo_t* cr) {
                        Badge(cr, Hex(0xd9534f));
                        Bolt(cr, Hex(0xffd45c));
                    }});
    jobs.push_back({"gift_exp_gold_buff", 128, 128, [](cairo_t* cr) {
                        Badge(cr, Hex(0xe0a030));
                        Star(cr, 64, 64, 44, Hex(0xfff2a8));
                    }});
    jobs.push_back({"gift_gems", 128, 128, [](cairo_t* cr) {
                        Badge(cr, Hex(0x2a9d8f));
                        Gem(cr);
                    }});
    return jobs;
}

int Run(const std::string& outDir) {
    // Only the last folder is made: a mistyped parent is an error, not a new tree.
    std::error_code ec;
    // A folder that is already there is no error; its pictures are simply overwritten.
    std::filesystem::create_directory(outDir, ec);
    // If making the folder failed, the second check is skipped and ec keeps its reason. If there
    // was no error but the path is not a folder, ec is empty and the message speaks of a file in
    // the way.
    if (ec || !std::filesystem::is_directory(outDir, ec)) {
        std::cerr << "error: " << outDir << ": cannot make the folder"
                  << (ec ? ": " + ec.message() : std::string(": a file is in the way")) << '\n';
        return 1;
    }
    int failures = 0;
    for (const Job& job : Jobs()) {
        // A new ARGB surface starts fully transparent, so whatever the painter leaves out stays
        // see-through.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.w, job.h);
        cairo_t* cr = cairo_create(surface);
        job.paint(cr);
        // The context goes first; the surface keeps its own reference and is still needed for
        // writing.
        cairo_destroy(cr);
        const std::string path = (std::filesystem::path(outDir) / (job.name + ".png")).string();
        // A surface that could not be made also ends here, as cairo carries the error along in its
        // status. One failed picture does not stop the others, but it makes the exit code 1.
        if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::cerr << "error: " << path << ": cannot write the picture\n";
            ++failures;
        }
        cairo_surface_destroy(surface);
    }
    // Builds the list a second time just for its length; nothing is painted again.
    if (!failures) std::cout << "painted " << Jobs().size() << " pictures into " << outDir << '\n';
    return failures ? 1 : 0;
}
}  // namespace
#endif

namespace {
// The command registers itself while static objects are set up, before main runs. The lambda
// declares the options and returns the action to run after parsing.
tools::RegisterCommand art(
    {"art", "Paint the game's pictures (PNGs) into a folder", [](CLI::App& app) {
         // No default: the source tree is not a place to write by accident.
         auto out = std::make_shared<std::string>();
         // The option writes into the string while the command line is parsed, after this setup
         // lambda has returned. The string is therefore shared, and the action returned below
         // keeps it alive.
         app.add_option("--out", *out, "Folder to write into (its parent must exist)")->required();
         return [out]() -> int {
#ifdef BEAMCALLER_HAVE_CAIRO
             return Run(*out);
#else
                                    // Without cairo the command still exists and reads its
                                    // options, but ends with an error code, so a script notices
                                    // that nothing was painted.
                                    std::cerr << "error: this build has no cairo; cannot paint\n";
                                    return 1;
#endif
         };
     }});
}  // namespace
