/*
 * Drawing calls are not carried out at once: each appends a closure to ops_, and Save replays the
 * list in call order on one cairo context per output, so later shapes cover earlier ones. Saving
 * leaves the list as it is. PrepareFonts is optional and may run beforehand on its own thread,
 * which Save joins before it draws. Without cairo the drawing calls record nothing and Save only
 * sets an error.
 */
#include "tools/PlotCanvas.h"

#include "tools/Parallel.h"
#include "tools/PlotPng.h"

#ifdef BEAMCALLER_HAVE_CAIRO
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#endif

namespace tools {

#ifdef BEAMCALLER_HAVE_CAIRO
namespace {

// The recorded closures take a void pointer, which keeps cairo's types out of the header.
cairo_t* Cr(void* context) {
    return static_cast<cairo_t*>(context);
}

void SetColor(cairo_t* cr, PlotColor c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Leaves the path open and undrawn, so the caller chooses between stroking it and closing and
// filling it.
void Path(cairo_t* cr, const std::vector<std::pair<double, double>>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, points[i].first, points[i].second);
        else
            cairo_line_to(cr, points[i].first, points[i].second);
    }
}

// Text and MakeFontsReady have to name the same family, or the fonts opened ahead are not the ones
// drawn.
constexpr const char* kFamily = "DejaVu Sans";

// The fonts made ready ahead, kept while the program runs so that cairo keeps them too.
struct PreparedFonts {
    std::once_flag started;
    std::thread thread;
    std::vector<cairo_scaled_font_t*> fonts;

    // Returns at once when PrepareFonts was never called or the thread has already been joined.
    void Wait() {
        if (thread.joinable()) thread.join();
    }
};

PreparedFonts& Prepared() {
    static auto* fonts = new PreparedFonts();  // never destroyed: its thread may still run at exit
    return *fonts;
}

// Finds the plots' font in both weights and the sizes the plots use and opens it, as the first
// text drawn would otherwise. No surface is made, so the SVG's surface numbers stay the same.
void MakeFontsReady(std::vector<cairo_scaled_font_t*>& out) {
    cairo_font_options_t* options = cairo_font_options_create();
    // cairo finds an open scaled font again by its face, matrices and options together. The
    // identity matrix matches Save, which draws without any transformation.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    for (cairo_font_weight_t weight : {CAIRO_FONT_WEIGHT_NORMAL, CAIRO_FONT_WEIGHT_BOLD}) {
        cairo_font_face_t* face = cairo_toy_font_face_create(kFamily, CAIRO_FONT_SLANT_NORMAL, weight);
        for (double size : {11.0, 12.0, 13.0, 15.0}) {
            cairo_matrix_t scale;
            cairo_matrix_init_scale(&scale, size, size);
            cairo_scaled_font_t* font = cairo_scaled_font_create(face, &scale, &identity, options);
            cairo_text_extents_t extents;
            // The extents are thrown away; measuring is what makes cairo load these glyphs.
            cairo_scaled_font_text_extents(font, "0123456789:/. abcdefghijklmnopqrstuvwxyz", &extents);
            out.push_back(font);
        }
        // Each scaled font holds its own reference to the face, so only this one is given up.
        cairo_font_face_destroy(face);
    }
    cairo_font_options_destroy(options);
}

}  // namespace
#endif

void PlotCanvas::PrepareFonts() {
#ifdef BEAMCALLER_HAVE_CAIRO
    PreparedFonts& p = Prepared();
    std::call_once(p.started, [&p] { p.thread = std::thread([&p] { MakeFontsReady(p.fonts); }); });
#endif
}

// The white fill is recorded first, so it lies under everything else. It also makes the picture
// opaque, which lets WritePlotPng keep three bytes per pixel instead of filtering again with
// alpha.
PlotCanvas::PlotCanvas(int width, int height) : width_(width), height_(height) {
    FillRect(0, 0, width, height, {1, 1, 1, 1});
}

bool PlotCanvas::Available() {
#ifdef BEAMCALLER_HAVE_CAIRO
    return true;
#else
    return false;
#endif
}

void PlotCanvas::Line(double x0, double y0, double x1, double y1, PlotColor color, double width) {
    Polyline({{x0, y0}, {x1, y1}}, color, width);
}

void PlotCanvas::Polyline(const std::vector<std::pair<double, double>>& points, PlotColor color,
                          double width) {
#ifdef BEAMCALLER_HAVE_CAIRO
    if (points.size() < 2) return;
    // Points are copied, as the closure runs in Save, when the caller's vector may be gone.
    ops_.push_back([points, color, width](void* c) {
        cairo_t* cr = Cr(c);
        SetColor(cr, color);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        Path(cr, points);
        cairo_stroke(cr);
    });
#endif
}

void PlotCanvas::FillRect(double x, double y, double w, double h, PlotColor color) {
    FillPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, color);
}

void PlotCanvas::FillPolygon(const std::vector<std::pair<double, double>>& points, PlotColor color) {
#ifdef BEAMCALLER_HAVE_CAIRO
    if (points.size() < 3) return;
    ops_.push_back([points, color](void* c) {
        cairo_t* cr = Cr(c);
        SetColor(cr, color);
        Path(cr, points);
        cairo_close_path(cr);
        cairo_fill(cr);
    });
#endif
}

void PlotCanvas::Circle(double x, double y, double radius, PlotColor color) {
#ifdef BEAMCALLER_HAVE_CAIRO
    ops_.push_back([=](void* c) {
        cairo_t* cr = Cr(c);
        SetColor(cr, color);
        // cairo_show_text leaves a current point behind the text, and cairo_arc would draw a line
        // from it to the circle.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, radius, 0, 6.283185307179586);
        cairo_fill(cr);
    });
#endif
}

void PlotCanvas::Ring(double x, double y, double radius, PlotColor color, double width) {
#ifdef BEAMCALLER_HAVE_CAIRO
    ops_.push_back([=](void* c) {
        cairo_t* cr = Cr(c);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, radius, 0, 6.283185307179586);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        // Keeps the path for the stroke below, which straddles it: radius 4 and width 1.5 give an
        // outer edge at 4.75 and white up to 3.25.
        cairo_fill_preserve(cr);
        SetColor(cr, color);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    });
#endif
}

void PlotCanvas::Text(double x, double y, const std::string& text, double size, PlotColor color, Align align,
                      bool bold) {
#ifdef BEAMCALLER_HAVE_CAIRO
    ops_.push_back([=](void* c) {
        cairo_t* cr = Cr(c);
        SetColor(cr, color);
        cairo_select_font_face(cr, kFamily, CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
        cairo_text_extents_t extents;
        // Measuring needs a context, so alignment is worked out at replay, separately for each
        // output. With x = 100 and an advance of 40, centred text starts at 80 and right-aligned
        // text at 60.
        cairo_text_extents(cr, text.c_str(), &extents);
        double left = x;
        if (align == Align::centre) left = x - extents.x_advance / 2;
        if (align == Align::right) left = x - extents.x_advance;
        cairo_move_to(cr, left, y);
        cairo_show_text(cr, text.c_str());
    });
#endif
}

bool PlotCanvas::Save(const std::string& base, std::string& error) const {
#ifdef BEAMCALLER_HAVE_CAIRO
    const auto draw = [this](cairo_surface_t* surface) {
        cairo_t* cr = cairo_create(surface);
        for (const auto& op : ops_) op(cr);
        // A cairo context keeps its first error and ignores later calls, so one check after the
        // last operation covers them all.
        cairo_status_t status = cairo_status(cr);
        cairo_destroy(cr);
        return status;
    };
    Prepared().Wait();
    // The PNG is drawn first and compressed (over every core) while the SVG is drawn. The SVG surface is made
    // only once the PNG is drawn, as the SVG names it by a number that counts every surface made before it.
    // A new picture's memory is faulted in page by page by its first fill: 4 ms of the main
    // thread for the timelines of ten thousand runs. Cleared over the worker threads first, as
    // cairo would clear it, it is ready when the drawing starts.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width_);
    // cairo does not own this buffer, so it has to outlive the surface made on it.
    std::unique_ptr<unsigned char[]> pixels;
    cairo_surface_t* png = nullptr;
    // For a size cairo cannot take, the other branch gets a surface in an error state, and draw
    // returns that error.
    if (stride > 0 && height_ > 0) {
        // Plain new[] leaves the bytes untouched, so the clearing below is their first use.
        pixels.reset(new unsigned char[static_cast<std::size_t>(stride) * static_cast<std::size_t>(height_)]);
        constexpr int kRows = 64;
        // Rounded up so that a short last band counts: 150 rows make 3 bands, the last holding
        // rows 128 to 149. Bands do not overlap, so they need no lock.
        ParallelFor((height_ + kRows - 1) / kRows, threads_, [&](int band) {
            const int first = band * kRows, end = std::min(height_, first + kRows);
            std::memset(pixels.get() + static_cast<std::size_t>(first) * static_cast<std::size_t>(stride), 0,
                        static_cast<std::size_t>(end - first) * static_cast<std::size_t>(stride));
        });
        png = cairo_image_surface_create_for_data(pixels.get(), CAIRO_FORMAT_ARGB32, width_, height_, stride);
    } else {
        png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    }
    cairo_status_t status = draw(png);
    std::future<std::string> pngWritten;
    if (status == CAIRO_STATUS_SUCCESS) {
        // Pending drawing must reach the pixels before they are read directly.
        cairo_surface_flush(png);
        // The task borrows `base` and `png` by reference, so its result must be collected before
        // the surface is destroyed. An empty string means success.
        pngWritten = std::async(std::launch::async, [&] {
            std::string why;
            WritePlotPng(base + ".png", cairo_image_surface_get_data(png), width_, height_,
                         cairo_image_surface_get_stride(png), threads_, why);
            return why;
        });
    }
    cairo_surface_t* svg = cairo_svg_surface_create((base + ".svg").c_str(), width_, height_);
    cairo_status_t svgStatus = draw(svg);
    cairo_surface_finish(svg);
    // Finishing writes out the rest of the SVG, so a failed write may show only now; an earlier
    // drawing error is kept.
    if (svgStatus == CAIRO_STATUS_SUCCESS) svgStatus = cairo_surface_status(svg);
    cairo_surface_destroy(svg);
    const std::string pngError = pngWritten.valid() ? pngWritten.get() : std::string();
    cairo_surface_destroy(png);
    // Only one failure is reported, the PNG's before the SVG's, and the other file may still have
    // been written.
    if (status != CAIRO_STATUS_SUCCESS) {
        error = base + ".png: " + cairo_status_to_string(status);
        return false;
    }
    if (!pngError.empty()) {
        error = pngError;
        return false;
    }
    if (svgStatus != CAIRO_STATUS_SUCCESS) {
        error = base + ".svg: " + cairo_status_to_string(svgStatus);
        return false;
    }
    return true;
#else
    error = base + ": this build has no cairo, so no plots are written";
    return false;
#endif
}

}  // namespace tools
