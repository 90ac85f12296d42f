// beamcaller-design lootbox: draws a long series of grades with the streak adjustment of the
// equippable boxes and plots the moving average of the drawn grade.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/Simulator/LootboxSimulator.h"
#include "tools/Command.h"
#include "tools/DesignContent.h"
#include "tools/PlotCanvas.h"

namespace {

namespace fs = std::filesystem;
using tools::PlotCanvas;
using tools::PlotColor;

struct Options {
    std::string box;      // empty: every grade of the design
    int boxesOpened = 0;  // before the series
    int level = 0;        // as the game shows it; 0: any level
    int draws = 1000;
    double window = 10;
    std::uint64_t seed = 1;
    std::string out = "lootbox";
    std::string drawsCsv;  // empty: no file of every draw
    std::string content = BEAMCALLER_CONTENT_DIR;
};

// A CSV written as its rows come, through a buffer of its own.
class CsvWriter {
public:
    // file_ is opened from path_, not from the parameter, which has been moved from by then; this
    // relies on path_ being declared before file_. Opening here means a bad path fails before any
    // draw is made.
    CsvWriter(fs::path path, const char* header) : path_(std::move(path)), file_(path_, std::ios::binary) {
        if (!file_) throw std::runtime_error(path_.string() + ": cannot be written");
        buffer_.append(std::string_view(header));
    }
    template <class... Args>
    void Row(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(buffer_), format, std::forward<Args>(args)...);
        // Rows collect in memory and go to the file once 65536 bytes have gathered, so a long
        // series does not cost one write per row.
        if (buffer_.size() >= 1 << 16) Flush();
    }
    // Must be called after the last row: there is no destructor that writes what is still in the
    // buffer. Errors of earlier writes stay set in the stream, so this one check covers them all.
    void Close() {
        Flush();
        file_.flush();
        if (!file_) throw std::runtime_error(path_.string() + ": cannot be written");
    }
    const fs::path& path() const { return path_; }

private:
    void Flush() {
        file_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }
    fs::path path_;
    std::ofstream file_;
    fmt::memory_buffer buffer_;
};

// The simulator's own plot, scaled to the picture: the grade axis with its ticks, the expected
// mean, and the windows. Windows are gathered per pixel column as they come (lowest, highest
// and mean average), so neither memory nor the picture grows with the draws; while every
// window has a column of its own they are drawn as dots joined in order.
class LootboxPlot {
public:
    // Fixes the scale before any window arrives, so the steps and grades of sim must be final by
    // now. At least two windows and two grades are assumed, and spanX_ has a floor of 1e-6,
    // because px and py divide by the spans. With 991 windows, labelEvery_ is 99 and the labels
    // fall on windows 0, 99 and so on up to 990. The simulator is kept by reference and must
    // outlive the plot.
    LootboxPlot(const LootboxSimulator& sim, int windows)
        : sim_(sim),
          windows_(windows),
          spanX_(std::max(sim.stepX * static_cast<double>(std::max(windows, 2) - 1), 1e-6)),
          spanY_(sim.stepY * std::max(static_cast<int>(sim.grades.size()) - 1, 1)),
          labelEvery_(std::max(1, windows / 10)),
          columns_(static_cast<std::size_t>(plotW)) {}

    // Folds one window into its pixel column and extends the expected line. Windows must come in
    // series order, since the line's points are appended as they arrive.
    void Add(int index, const LootboxSimulator::WindowPoint& w) {
        const double x = px(w.position.x);
        // A window on the right edge has x - left = 1020, one past the last column, 1019; the
        // clamp puts it into that last column.
        const auto c = static_cast<std::size_t>(
            std::clamp(static_cast<int>(x - left), 0, static_cast<int>(columns_.size()) - 1));
        Column& column = columns_[c];
        // The first window sets both bounds; starting from the zeros of a new Column would pull
        // low down to 0.
        if (column.count == 0) column.low = column.high = w.average;
        column.low = std::min(column.low, w.average);
        column.high = std::max(column.high, w.average);
        column.x += x;
        column.sum += w.average;
        column.count += 1;
        if (index % labelEvery_ == 0) labels_.push_back({x, w.first});
        const double y = py(sim_.origin.y + sim_.ExpectedLevel(w.first) * sim_.stepY);
        // The expected mean is stored as a step line with points only where its height changes. If
        // y is 300 from x 150 and becomes 280 at x 161, the points are (150,300), (161,300) and
        // (161,280). The exact comparison of doubles only decides whether a point is added.
        if (expected_.empty() || expected_.back().second != y) {
            if (!expected_.empty()) expected_.push_back({x, expected_.back().second});
            expected_.push_back({x, y});
            expectedOpen_ = false;
        } else {
            // A flat stretch adds no point; only its latest x is remembered, and Save draws the
            // line out to there.
            lastX_ = x;
            expectedOpen_ = true;
        }
    }

    // Draws everything gathered by Add, from back to front: axes and grid, band, expected line,
    // then the windows' means. Returns what the canvas's own Save reports, with the reason for a
    // failure left in error.
    bool Save(const fs::path& base, const std::string& subject, int draws, std::string& error) {
        PlotCanvas canvas(static_cast<int>(width), static_cast<int>(height));
        const PlotColor ink{0.15, 0.15, 0.15, 1}, grid{0.9, 0.9, 0.9, 1}, expected{0.10, 0.55, 0.35, 1};
        std::vector<const Column*> used;
        bool shared = false;  // some column holds more than one window
        // Only columns that hold a window are used, which also keeps the divisions by count away
        // from zero. One column with two windows is enough to switch the whole picture from dots
        // to the band.
        for (const Column& c : columns_)
            if (c.count > 0) {
                used.push_back(&c);
                shared = shared || c.count > 1;
            }

        canvas.Text(left, 30,
                    fmt::format("Moving average of the drawn grade: {}, {} draws, windows of {}", subject,
                                draws, sim_.smoothingWindow),
                    15, ink, PlotCanvas::Align::left, true);
        // The key.
        const double ky = 50;
        canvas.Circle(left + 6, ky, 4, {0.5, 0.5, 0.5, 1});
        canvas.Circle(left + 18, ky, 4, {1, 0, 1, 1});
        canvas.Text(left + 30, ky + 4,
                    shared ? "mean over the windows of a pixel column (grey: lowest grade, magenta: highest)"
                           : "mean grade level of a window's draws (grey: lowest grade, magenta: highest)",
                    12, ink);
        canvas.Line(left + 560, ky, left + 596, ky, expected, 2);
        canvas.Text(left + 604, ky + 4, "expected mean from the base chances of the grades unlocked", 12,
                    ink);
        if (shared) {
            canvas.FillRect(left, ky + 12, 24, 8, band);
            canvas.Text(left + 30, ky + 20, "from the lowest to the highest window of the column", 12, ink);
        }
        for (const auto& line : sim_.DrawYAxisWithLabels()) {
            // The simulator gives the axis and its ticks as lines in plot units. One with
            // different x at its ends is a tick: it is redrawn 8 pixels long to the left, and gets
            // a grid line across the plot. The others keep their x and are drawn as the axis
            // itself.
            const double scaleTick = line.to.x != line.from.x ? -8 : 0;  // ticks in pixels, not plot units
            canvas.Line(px(line.from.x), py(line.from.y), px(line.from.x) + scaleTick, py(line.to.y), ink,
                        1.5);
            if (scaleTick != 0)
                canvas.Line(px(line.from.x), py(line.from.y), left + plotW, py(line.from.y), grid);
        }
        // Labels are placed by position in sim_.grades, one stepY apart, so that list has to be
        // sorted from the lowest grade up. The added 4 pixels lower the text's baseline to centre
        // it on its tick.
        for (std::size_t i = 0; i < sim_.grades.size(); ++i) {
            const GradeDataSO* g = sim_.grades[i];
            canvas.Text(left - 14, py(sim_.origin.y + sim_.stepY * static_cast<double>(i)) + 4,
                        g ? fmt::format("{} ({})", g->gradeName, g->gradeLevel) : std::string("?"), 11, ink,
                        PlotCanvas::Align::right);
        }
        canvas.Line(left, top + plotH, left + plotW, top + plotH, ink);
        for (const auto& [x, first] : labels_)
            canvas.Text(x, top + plotH + 18, std::to_string(first), 11, ink, PlotCanvas::Align::centre);
        canvas.Text(left + plotW / 2, height - 16, "first draw of the window", 12, ink,
                    PlotCanvas::Align::centre);
        canvas.Text(14, top + plotH / 2 - 8, "mean grade", 12, ink, PlotCanvas::Align::left, true);
        canvas.Text(14, top + plotH / 2 + 8, "(level)", 12, ink);

        // The point that stands for a column: the mean x and mean average of its windows. With a
        // single window in the column this is the window itself.
        const auto at = [&](const Column& c) {
            return std::pair{c.x / c.count, py(sim_.origin.y + c.mean() * sim_.stepY)};
        };
        if (shared) {
            // The band is one closed polygon: left to right along the highest averages, then back
            // from right to left along the lowest. Walking both edges in the same direction would
            // make the outline cross itself.
            std::vector<std::pair<double, double>> outline;
            for (const Column* c : used)
                outline.push_back({at(*c).first, py(sim_.origin.y + c->high * sim_.stepY)});
            for (auto c = used.rbegin(); c != used.rend(); ++c)
                outline.push_back({at(**c).first, py(sim_.origin.y + (*c)->low * sim_.stepY)});
            canvas.FillPolygon(outline, band);
        }
        // Over the band, under the windows' mean.
        auto line = expected_;
        // Only the copy is extended to the last window, so expected_ itself stays as Add left it.
        if (expectedOpen_ && !line.empty()) line.push_back({lastX_, line.back().second});
        canvas.Polyline(line, expected, 2);
        for (std::size_t i = 1; i < used.size(); ++i) {
            const auto [x0, y0] = at(*used[i - 1]);
            const auto [x1, y1] = at(*used[i]);
            // Each segment takes the colour of the column at its right end.
            const engine::Color color = sim_.ColorOf(static_cast<float>(used[i]->mean()));
            canvas.Line(x0, y0, x1, y1, {color.r, color.g, color.b, 1}, 1.5);
        }
        if (!shared) {
            // With more than 200 windows the dots get smaller, so that neighbours overlap less.
            const double radius = windows_ > 200 ? 2 : 3.5;
            for (const Column* c : used) {
                const auto [x, y] = at(*c);
                const engine::Color color = sim_.ColorOf(static_cast<float>(c->mean()));
                canvas.Circle(x, y, radius, {color.r, color.g, color.b, 1});
            }
        }
        return canvas.Save(base.string(), error);
    }

private:
    // The totals of the windows that fell into one pixel column. mean() needs a count above zero,
    // which Save ensures by skipping empty columns.
    struct Column {
        double x = 0;  // summed, like sum
        float low = 0, high = 0;
        double sum = 0;
        int count = 0;
        double mean() const { return sum / count; }
    };
    static constexpr double width = 1200, height = 560, left = 150, right = 30, top = 80, bottom = 60;
    // In pixels: 1200 - 150 - 30 gives 1020 columns, and 560 - 80 - 60 gives a height of 420.
    static constexpr double plotW = width - left - right, plotH = height - top - bottom;
    static constexpr PlotColor band{0.85, 0.72, 0.88, 1};

    double px(double x) const { return left + plotW * (x - sim_.origin.x) / spanX_; }
    // Pixel rows grow downwards, so the scale is turned over: origin.y lands on row 500 at the
    // bottom, origin.y + spanY_ on row 80 at the top.
    double py(double y) const { return top + plotH * (1 - (y - sim_.origin.y) / spanY_); }

    // Used by Add and Save as well, not just by the constructor.
    const LootboxSimulator& sim_;
    int windows_;
    double spanX_, spanY_;
    int labelEvery_;
    std::vector<Column> columns_;
    std::vector<std::pair<double, int>> labels_;  // x and first draw of every tenth window
    // Corners of the expected step line, already in pixels.
    std::vector<std::pair<double, double>> expected_;
    bool expectedOpen_ = false;  // the expected line runs on to lastX_
    double lastX_ = 0;
};

// Checks the options, picks the grades, then runs the simulation once while the callbacks feed the
// counts, the CSV files and the plot. Bad options throw std::invalid_argument, a file that cannot
// be written throws std::runtime_error, unusable design data returns 2, and a plot that fails
// although plotting is available returns 1.
int Lootbox(const Options& o) {
    if (o.draws < 1)
        throw std::invalid_argument("--draws must be at least 1, not " + std::to_string(o.draws));
    if (o.boxesOpened < 0) throw std::invalid_argument("--boxes-opened cannot be negative");
    if (o.level < 0) throw std::invalid_argument("--level is the level the game shows, Lv.1 or more");
    // Written as a negation so that NaN is refused too; window < 1 would let it through.
    if (!(o.window >= 1))
        throw std::invalid_argument("--window must be at least 1, not " + fmt::format("{}", o.window));
    std::error_code ec;
    // The error code form does not throw, so a failure is reported below with the option's name.
    fs::create_directories(o.out, ec);
    if (ec || !fs::is_directory(o.out))
        throw std::invalid_argument("--out " + o.out + ": cannot make the folder");

    // Design data the simulator cannot run on is bad input, like a bad option.
    auto content = tools::DesignContent::Load(o.content);
    if (!content) return 2;
    LootboxSimulator sim;
    std::string subject = "every grade";
    if (o.box.empty()) {
        sim.grades = content->database().All<GradeDataSO>();
    } else {
        // The grades the box can draw: those of its category's equippables.
        const RandomBoxSO* box = nullptr;
        std::string names;
        // The loop runs on after a match because names must list every box for the error message.
        // If several boxes match, the last one is taken.
        for (const RandomBoxSO* b : content->config().randomBoxes) {
            if (!b) continue;
            if (b->randomBoxName == o.box || b->name == o.box) box = b;
            names += (names.empty() ? "" : ", ") + ("\"" + b->randomBoxName + "\"");
        }
        if (!box) throw std::invalid_argument("--box " + o.box + ": no such box (boxes: " + names + ")");
        if (const auto* items = content->config().equippables.TryGet(box->category))
            for (const EquippableDataSO* item : *items)
                if (item && item->equippableGrade &&
                    std::find(sim.grades.begin(), sim.grades.end(), item->equippableGrade) ==
                        sim.grades.end())
                    sim.grades.push_back(item->equippableGrade);
        subject = box->randomBoxName;
    }
    if (o.level > 0) {
        // A grade above the player's level is never drawn.
        std::erase_if(sim.grades,
                      [&](const GradeDataSO* g) { return g->minPlayerLevelToUnlock > o.level - 1; });
        subject += fmt::format(" at Lv.{}", o.level);
    }
    if (o.boxesOpened > 0) subject += fmt::format(", {} boxes opened before", o.boxesOpened);
    // The axis labels go by position, so the grades must be in level order before the plot is
    // built. The stable sort leaves grades of equal level in the order they were found.
    std::stable_sort(sim.grades.begin(), sim.grades.end(), [](const GradeDataSO* a, const GradeDataSO* b) {
        return a->gradeLevel < b->gradeLevel;
    });
    // Comes after the level filter, which can also empty the list.
    if (sim.grades.empty()) {
        std::fprintf(stderr, "%s: no GradeDataSO to draw from\n", o.content.c_str());
        return 2;
    }
    sim.boxesOpenedBefore = o.boxesOpened;
    sim.totalDrops = o.draws;
    sim.smoothingWindow = static_cast<float>(o.window);
    sim.randomSeed = o.seed;

    // The series is looked at as it is drawn, never kept: its counts, the optional file of
    // every draw, the windows' file and the plot.
    std::unique_ptr<CsvWriter> drawsCsv;
    if (!o.drawsCsv.empty())
        drawsCsv = std::make_unique<CsvWriter>(o.drawsCsv, "draw,gradeLevel,gradeName\n");
    CsvWriter windowsCsv(fs::path(o.out) / "lootbox-windows.csv", "window,first,end,average\n");
    LootboxSimulator::WindowStream windows(sim, o.draws);
    LootboxPlot plot(sim, windows.count());
    int windowIndex = 0;
    // Each finished window goes to the file and the plot under the same number; windowIndex moves
    // on only after both have used it.
    const auto onWindow = [&](const LootboxSimulator::WindowPoint& w) {
        windowsCsv.Row("{},{},{},{}\n", windowIndex, w.first, w.end, w.average);
        plot.Add(windowIndex++, w);
    };
    std::vector<long> drawn(sim.grades.size(), 0);
    double drawnLevels = 0;
    sim.Simulate([&](int index, GradeDataSO* g) {
        // Finds the grade's place by pointer, so drawn[i] belongs to sim.grades[i]. A null grade
        // counts as level 0 in the mean.
        for (std::size_t i = 0; i < sim.grades.size(); ++i)
            if (sim.grades[i] == g) {
                ++drawn[i];
                break;
            }
        drawnLevels += g ? g->gradeLevel : 0;
        if (drawsCsv)
            drawsCsv->Row("{},{},{}\n", index, g ? g->gradeLevel : 0,
                          g ? std::string_view(g->gradeName) : "");
        windows.Add(g, onWindow);
    });

    std::printf("%s\n", subject.c_str());
    std::printf("%-12s %6s %10s %8s %8s\n", "grade", "level", "base", "drawn", "share");
    float baseTotal = 0;
    // Base chances need not add up to 100, so the table shows each as a share of their sum: a
    // chance of 5 out of 20 is printed as 25.0%. A sum of zero prints 0.0 instead of dividing.
    for (const auto& [g, chance] : sim.baseProbabilities) baseTotal += chance;
    for (std::size_t i = 0; i < sim.grades.size(); ++i) {
        const GradeDataSO* g = sim.grades[i];
        std::printf("%-12s %6d %9.1f%% %8ld %7.1f%%\n", g->gradeName.c_str(), g->gradeLevel,
                    baseTotal > 0 ? 100.0 * g->chanceToUnlock / baseTotal : 0.0, drawn[i],
                    100.0 * static_cast<double>(drawn[i]) / static_cast<double>(o.draws));
    }
    std::printf("mean grade level: drawn %.2f, expected from the base chances %.2f (after the last draw)\n",
                drawnLevels / static_cast<double>(o.draws), sim.ExpectedLevel(o.draws));

    std::string files;
    if (drawsCsv) {
        // Closed before the message below names the files as written, so a late write error throws
        // first.
        drawsCsv->Close();
        files = drawsCsv->path().string() + ", ";
    }
    windowsCsv.Close();
    files += windowsCsv.path().string();
    std::string error;
    const fs::path base = fs::path(o.out) / "lootbox";
    if (plot.Save(base, subject, o.draws, error)) {
        std::fprintf(stderr, "wrote %s, %s.png and %s.svg\n", files.c_str(), base.string().c_str(),
                     base.string().c_str());
    } else {
        std::fprintf(stderr, "wrote %s; %s\n", files.c_str(), error.c_str());
        // When plotting is not available the CSV files alone count as success; only a failed plot
        // that could have been made returns 1.
        if (PlotCanvas::Available()) return 1;
    }
    return 0;
}

const tools::RegisterCommand registerLootbox{{
    "lootbox",
    "Draw grades with the streak adjustment of the boxes and plot the moving average of the drawn grade",
    [](CLI::App& app) -> std::function<int()> {
        // The options bind to the fields of o, which are filled in when the command line is
        // parsed, after this function has returned. The shared pointer held by the returned
        // function keeps them alive until the command runs.
        auto o = std::make_shared<Options>();
        app.add_option("--box", o->box, "draw only the grades of this box (its name, or its file's name)");
        app.add_option("--boxes-opened", o->boxesOpened,
                       "boxes the player opened before: grades that need more stay locked until then")
            ->capture_default_str();
        app.add_option("--level", o->level, "the player's level as the game shows it (Lv.N); 0: any level")
            ->capture_default_str();
        app.add_option("--draws", o->draws, "grades to draw")->capture_default_str();
        app.add_option("--window", o->window, "draws averaged per plotted point")->capture_default_str();
        app.add_option("--seed", o->seed, "seed of the random draws")->capture_default_str();
        app.add_option("--out", o->out, "folder for lootbox-windows.csv and the plot")->capture_default_str();
        app.add_option("--draws-csv", o->drawsCsv, "also write every draw to this CSV file");
        app.add_option("--content", o->content, "content folder holding GameDesign.json and MyResources/")
            ->capture_default_str();
        return [o]() { return Lootbox(*o); };
    },
}};

}  // namespace
