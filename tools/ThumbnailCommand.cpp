// thumbnail: shrinks PNG pictures in place to a width, keeping their shape, so the
// pictures committed with the docs stay small.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#ifdef BEAMCALLER_HAVE_CAIRO
#include <cairo.h>
#endif

#include "tools/Command.h"

namespace {

// What the command line fills in. CLI writes straight into these fields, and the default width is
// the one shown in the help.
struct ThumbnailOptions {
    std::vector<std::string> files;
    int width = 540;
};

#ifdef BEAMCALLER_HAVE_CAIRO
// False with `error` set; a picture already narrow enough is left as it is.
bool Shrink(const std::string& file, int width, std::string& error) {
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    Surface in(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // cairo reports a failed load through the status of the surface it returns, not through a null
    // pointer, so the status has to be asked before the size.
    if (cairo_surface_status(in.get()) != CAIRO_STATUS_SUCCESS) {
        error =
            file + ": not a readable PNG (" + cairo_status_to_string(cairo_surface_status(in.get())) + ")";
        return false;
    }
    const int w = cairo_image_surface_get_width(in.get()), h = cairo_image_surface_get_height(in.get());
    if (w <= width) return true;
    const double scale = static_cast<double>(width) / w;
    // A 1600x900 picture at width 540 has scale 0.3375 and height 303.75, rounded to 304. The
    // minimum of 1 keeps a very flat picture from ending up with no rows.
    const int height = std::max(1, static_cast<int>(std::lround(h * scale)));
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    cairo_t* cr = cairo_create(out.get());
    // Set before the source, because cairo fixes the source's placement with the scale in force at
    // that moment.
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, in.get(), 0, 0);
    // Averages the covered pixels, so thin lines and text survive the shrink.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    in.reset();
    // Writes over the file that was read, so the picture at its former size is gone afterwards.
    if (cairo_surface_write_to_png(out.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = file + ": cannot write the smaller picture";
        return false;
    }
    return true;
}
#endif

tools::RegisterCommand thumbnailCommand({
    "thumbnail",
    "Shrink PNG pictures in place to a width (keeps the aspect; narrower ones stay as they are)",
    [](CLI::App& app) -> std::function<int()> {
        // Shared with the returned function, because the options are parsed into it after this
        // setup has returned and read when the command runs.
        auto options = std::make_shared<ThumbnailOptions>();
        app.add_option("FILE", options->files, "PNG files to shrink")->required()->check(CLI::ExistingFile);
        app.add_option("--width", options->width, "Width in pixels")
            ->capture_default_str()
            ->check(CLI::Range(1, 16384));
        return [options]() -> int {
#ifdef BEAMCALLER_HAVE_CAIRO
            int code = 0;
            // A file that fails is reported and the rest are still shrunk; the exit code is 1 if
            // any failed.
            for (const std::string& file : options->files) {
                std::string error;
                if (!Shrink(file, options->width, error)) {
                    std::cerr << "thumbnail: " << error << "\n";
                    code = 1;
                }
            }
            return code;
#else
            std::cerr << "thumbnail: this build has no cairo\n";
            return 1;
#endif
        };
    },
});

}  // namespace
