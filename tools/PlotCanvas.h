#pragma once
// A plot recorded once and written as both PNG and SVG. Coordinates are pixels, origin top
// left. Without cairo in the build, Save reports that plots cannot be written.
#include <functional>
#include <string>
#include <vector>

namespace tools {

struct PlotColor {
    double r = 0, g = 0, b = 0, a = 1;
};

class PlotCanvas {
public:
    enum class Align { left, centre, right };

    PlotCanvas(int width, int height);

    void Line(double x0, double y0, double x1, double y1, PlotColor color, double width = 1);
    void Polyline(const std::vector<std::pair<double, double>>& points, PlotColor color, double width = 1.5);
    void FillRect(double x, double y, double w, double h, PlotColor color);
    void FillPolygon(const std::vector<std::pair<double, double>>& points, PlotColor color);
    void Circle(double x, double y, double radius, PlotColor color);
    // An outlined circle, white inside.
    void Ring(double x, double y, double radius, PlotColor color, double width = 1.5);
    // `y` is the text's baseline.
    void Text(double x, double y, const std::string& text, double size, PlotColor color,
              Align align = Align::left, bool bold = false);

    // Writes `base`.png and `base`.svg; false with `error` set when either cannot be written.
    bool Save(const std::string& base, std::string& error) const;

    static bool Available();
    // Starts making the plots' fonts ready on a thread of their own (finding and opening them
    // takes milliseconds), so that a plot drawn later need not wait for it.
    static void PrepareFonts();
    // Threads that compress a PNG: at most `threads`, 0 (the default) for every core.
    static void SetThreads(int threads) { threads_ = threads; }

private:
    int width_;
    int height_;
    std::vector<std::function<void(void*)>> ops_;  // each draws on a cairo context
    static inline int threads_ = 0;
};

}  // namespace tools
