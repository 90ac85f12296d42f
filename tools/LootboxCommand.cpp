// beamcaller-design lootbox: draws a long series of grades with the streak adjustment of the
// equippable boxes and plots the moving average of the drawn grade.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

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
    std::string content = BEAMCALLER_CONTENT_DIR;
};

void WriteCsv(const fs::path& path, const LootboxSimulator& sim) {
    std::ofstream csv(path, std::ios::binary);
    csv << "draw,gradeLevel,gradeName\n";
    for (std::size_t i = 0; i < sim.dropHistory.size(); ++i) {
        const GradeDataSO* g = sim.dropHistory[i];
        csv << i << ',' << (g ? g->gradeLevel : 0) << ',' << (g ? g->gradeName : std::string()) << '\n';
    }
    csv.flush();
    if (!csv) throw std::runtime_error(path.string() + ": cannot be written");
}

void WriteWindowsCsv(const fs::path& path, const std::vector<LootboxSimulator::WindowPoint>& windows) {
    std::ofstream csv(path, std::ios::binary);
    csv << "window,first,end,average\n";
    for (std::size_t i = 0; i < windows.size(); ++i)
        csv << i << ',' << windows[i].first << ',' << windows[i].end << ','
            << fmt::format("{}", windows[i].average) << '\n';
    csv.flush();
    if (!csv) throw std::runtime_error(path.string() + ": cannot be written");
}

// The simulator's own plot, scaled to the picture: the grade axis with its ticks, then each
// window as a dot coloured from grey (lowest grade) to magenta (highest), joined in order.
bool Plot(const fs::path& base, const LootboxSimulator& sim, const std::string& subject, std::string& error) {
    const double width = 1200, height = 560, left = 150, right = 30, top = 80, bottom = 60;
    PlotCanvas canvas(static_cast<int>(width), static_cast<int>(height));
    const PlotColor ink{0.15, 0.15, 0.15, 1}, grid{0.9, 0.9, 0.9, 1};
    const auto windows = sim.Windows();
    const int levels = std::max(static_cast<int>(sim.grades.size()) - 1, 1);
    const double spanX =
        std::max(sim.stepX * static_cast<double>(std::max<std::size_t>(windows.size(), 2) - 1), 1e-6);
    const double spanY = sim.stepY * levels;
    const double plotW = width - left - right, plotH = height - top - bottom;
    const auto px = [&](double x) { return left + plotW * (x - sim.origin.x) / spanX; };
    const auto py = [&](double y) { return top + plotH * (1 - (y - sim.origin.y) / spanY); };

    canvas.Text(left, 30,
                fmt::format("Moving average of the drawn grade: {}, {} draws, windows of {}", subject,
                            sim.dropHistory.size(), sim.smoothingWindow),
                15, ink, PlotCanvas::Align::left, true);
    // The key.
    const PlotColor expected{0.10, 0.55, 0.35, 1};
    const double ky = 56;
    canvas.Circle(left + 6, ky, 4, {0.5, 0.5, 0.5, 1});
    canvas.Circle(left + 18, ky, 4, {1, 0, 1, 1});
    canvas.Text(left + 30, ky + 4,
                "mean grade level of a window's draws (grey: lowest grade, magenta: highest)", 12, ink);
    canvas.Line(left + 560, ky, left + 596, ky, expected, 2);
    canvas.Text(left + 604, ky + 4, "expected mean from the base chances of the grades unlocked", 12, ink);
    for (const auto& line : sim.DrawYAxisWithLabels()) {
        const double scaleTick = line.to.x != line.from.x ? -8 : 0;  // ticks in pixels, not plot units
        canvas.Line(px(line.from.x), py(line.from.y), px(line.from.x) + scaleTick, py(line.to.y), ink, 1.5);
        if (scaleTick != 0)
            canvas.Line(px(line.from.x), py(line.from.y), left + plotW, py(line.from.y), grid);
    }
    for (std::size_t i = 0; i < sim.grades.size(); ++i) {
        const GradeDataSO* g = sim.grades[i];
        canvas.Text(left - 14, py(sim.origin.y + sim.stepY * static_cast<double>(i)) + 4,
                    g ? fmt::format("{} ({})", g->gradeName, g->gradeLevel) : std::string("?"), 11, ink,
                    PlotCanvas::Align::right);
    }
    canvas.Line(left, top + plotH, left + plotW, top + plotH, ink);
    const int labelEvery = std::max(1, static_cast<int>(windows.size() / 10));
    for (std::size_t i = 0; i < windows.size(); i += static_cast<std::size_t>(labelEvery))
        canvas.Text(px(windows[i].position.x), top + plotH + 18, std::to_string(windows[i].first), 11, ink,
                    PlotCanvas::Align::centre);
    canvas.Text(left + plotW / 2, height - 16, "first draw of the window", 12, ink,
                PlotCanvas::Align::centre);
    canvas.Text(14, top + plotH / 2 - 8, "mean grade", 12, ink, PlotCanvas::Align::left, true);
    canvas.Text(14, top + plotH / 2 + 8, "(level)", 12, ink);

    std::vector<std::pair<double, double>> line;
    for (const auto& w : windows) {
        const double y = py(sim.origin.y + sim.ExpectedLevel(w.first) * sim.stepY);
        if (!line.empty() && line.back().second != y) line.push_back({px(w.position.x), line.back().second});
        line.push_back({px(w.position.x), y});
    }
    canvas.Polyline(line, expected, 2);

    for (std::size_t i = 1; i < windows.size(); ++i) {
        const auto& a = windows[i - 1];
        const auto& b = windows[i];
        canvas.Line(px(a.position.x), py(a.position.y), px(b.position.x), py(b.position.y),
                    {b.color.r, b.color.g, b.color.b, 1}, 1.5);
    }
    const double radius = windows.size() > 200 ? 2 : 3.5;
    for (const auto& w : windows)
        canvas.Circle(px(w.position.x), py(w.position.y), radius, {w.color.r, w.color.g, w.color.b, 1});
    return canvas.Save(base.string(), error);
}

int Lootbox(const Options& o) {
    if (o.draws < 1)
        throw std::invalid_argument("--draws must be at least 1, not " + std::to_string(o.draws));
    if (o.boxesOpened < 0) throw std::invalid_argument("--boxes-opened cannot be negative");
    if (o.level < 0) throw std::invalid_argument("--level is the level the game shows, Lv.1 or more");
    if (!(o.window >= 1))
        throw std::invalid_argument("--window must be at least 1, not " + fmt::format("{}", o.window));
    std::error_code ec;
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
    std::stable_sort(sim.grades.begin(), sim.grades.end(), [](const GradeDataSO* a, const GradeDataSO* b) {
        return a->gradeLevel < b->gradeLevel;
    });
    if (sim.grades.empty()) {
        std::fprintf(stderr, "%s: no GradeDataSO to draw from\n", o.content.c_str());
        return 2;
    }
    sim.boxesOpenedBefore = o.boxesOpened;
    sim.totalDrops = o.draws;
    sim.smoothingWindow = static_cast<float>(o.window);
    sim.randomSeed = o.seed;
    sim.Simulate();

    std::printf("%s\n", subject.c_str());
    std::printf("%-12s %6s %10s %8s %8s\n", "grade", "level", "base", "drawn", "share");
    float baseTotal = 0;
    for (const auto& [g, chance] : sim.baseProbabilities) baseTotal += chance;
    for (const GradeDataSO* g : sim.grades) {
        const auto drawn = std::count(sim.dropHistory.begin(), sim.dropHistory.end(), g);
        std::printf("%-12s %6d %9.1f%% %8ld %7.1f%%\n", g->gradeName.c_str(), g->gradeLevel,
                    baseTotal > 0 ? 100.0 * g->chanceToUnlock / baseTotal : 0.0, static_cast<long>(drawn),
                    100.0 * static_cast<double>(drawn) / static_cast<double>(sim.dropHistory.size()));
    }

    double drawnLevels = 0;
    for (const GradeDataSO* g : sim.dropHistory) drawnLevels += g ? g->gradeLevel : 0;
    std::printf("mean grade level: drawn %.2f, expected from the base chances %.2f (after the last draw)\n",
                drawnLevels / static_cast<double>(sim.dropHistory.size()),
                sim.ExpectedLevel(static_cast<int>(sim.dropHistory.size())));

    const fs::path csv = fs::path(o.out) / "lootbox.csv";
    const fs::path windowsCsv = fs::path(o.out) / "lootbox-windows.csv";
    WriteCsv(csv, sim);
    WriteWindowsCsv(windowsCsv, sim.Windows());
    std::string error;
    const fs::path plot = fs::path(o.out) / "lootbox";
    if (Plot(plot, sim, subject, error)) {
        std::fprintf(stderr, "wrote %s, %s, %s.png and %s.svg\n", csv.string().c_str(),
                     windowsCsv.string().c_str(), plot.string().c_str(), plot.string().c_str());
    } else {
        std::fprintf(stderr, "wrote %s and %s; %s\n", csv.string().c_str(), windowsCsv.string().c_str(),
                     error.c_str());
        if (PlotCanvas::Available()) return 1;
    }
    return 0;
}

const tools::RegisterCommand registerLootbox{{
    "lootbox",
    "Draw grades with the streak adjustment of the boxes and plot the moving average of the drawn grade",
    [](CLI::App& app) -> std::function<int()> {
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
        app.add_option("--out", o->out, "folder for lootbox.csv and the plot")->capture_default_str();
        app.add_option("--content", o->content, "content folder holding GameDesign.json and MyResources/")
            ->capture_default_str();
        return [o]() { return Lootbox(*o); };
    },
}};

}  // namespace
