/*
 * Sets batches of simulated runs beside each other as a text table, a CSV, a plot and an HTML
 * page. WriteSideBySide turns result folders into batches, has CompareBatches build the rows, and
 * hands those rows to the table and the CSV; PlotComparison computes its own from the same
 * batches. The first batch gives the shape: its panels and milestones make the rows, and other
 * batches are looked up against them. A negative median or ratio stands for a missing value and
 * comes out as a dash or an empty cell. WriteReport takes the finished table and points at the
 * picture by the same base name.
 */
#include "tools/Comparison.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "tools/HtmlReport.h"

namespace tools {

namespace {

const PlotColor kBatchColors[] = {
    {0.13, 0.42, 0.75, 1}, {0.90, 0.45, 0.05, 1}, {0.15, 0.60, 0.30, 1},
    {0.60, 0.25, 0.70, 1}, {0.75, 0.15, 0.20, 1}, {0.40, 0.40, 0.40, 1},
};

// The six colours repeat, so batch 6 is drawn in the colour of batch 0.
PlotColor BatchColor(std::size_t i) {
    return kBatchColors[i % std::size(kBatchColors)];
}

// Any negative ratio is the missing marker: 1.5 prints as 1.50x, -1 as a dash.
std::string Ratio(double r) {
    return r < 0 ? std::string("-") : fmt::format("{:.2f}x", r);
}

}  // namespace

// Walks the panels and milestones of the first batch, so a milestone found only in a later batch
// gets no row. Each row holds one median and one count per batch, in batch order, which is what
// lines them up with the column heads written elsewhere.
std::vector<ComparedRow> CompareBatches(const std::vector<Batch>& batches) {
    std::vector<ComparedRow> rows;
    if (batches.empty()) return rows;
    for (std::size_t p = 0; p < batches.front().timelines.size(); ++p) {
        const Timeline& first = batches.front().timelines[p];
        for (std::size_t m = 0; m < first.milestones.size(); ++m) {
            ComparedRow row;
            row.panel = first.title;
            row.milestone = first.milestones[m].name;
            for (const Batch& b : batches) {
                // The same position must also carry the same name. A batch with another milestone
                // there counts as lacking this one (median -1, reached 0) instead of being
                // compared with the wrong one.
                const Milestone* milestone = nullptr;
                if (p < b.timelines.size() && m < b.timelines[p].milestones.size() &&
                    b.timelines[p].milestones[m].name == row.milestone)
                    milestone = &b.timelines[p].milestones[m];
                // The emptiness test keeps Percentile from being asked about a list without times,
                // whatever ReachedByHalf answers for a batch of no runs.
                const bool half = milestone && !milestone->times.empty() && ReachedByHalf(*milestone, b.runs);
                row.medians.push_back(half ? Percentile(milestone->times, 0.5) : -1.0);
                // Kept even when the median is withheld: 3 runs of 10 give median -1 but reached
                // 3.
                row.reached.push_back(milestone ? milestone->times.size() : 0);
            }
            // Only the divisor must be above zero. Medians 120 and 80 give 1.5, 0 and 80 give 0,
            // while 120 and 0 leave the ratio at -1. Batches past the second do not enter it.
            if (row.medians.size() >= 2 && row.medians[0] >= 0 && row.medians[1] > 0)
                row.ratio = row.medians[0] / row.medians[1];
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Starts a new block whenever the panel title changes, so the rows of one panel must be adjacent,
// as CompareBatches leaves them. With withRatio set there must be at least two batches, since the
// column head names the first two.
std::string ComparedTable(const std::vector<Batch>& batches, const std::vector<ComparedRow>& rows,
                          const std::string& what, bool withRatio) {
    std::string out;
    std::string panel;
    for (const ComparedRow& row : rows) {
        if (row.panel != panel) {
            panel = row.panel;
            out += fmt::format("{}: median play time per {} (reached by fewer than half the runs: -)\n",
                               panel, what);
            // The widths (22, 11 per batch, 15 for the ratio) are repeated in the rows below;
            // change both together or the columns drift apart.
            out += fmt::format("  {:<22}", "");
            for (const Batch& b : batches) out += fmt::format(" {:>11}", b.name);
            if (withRatio) out += fmt::format(" {:>15}", batches[0].name + "/" + batches[1].name);
            out += "\n";
        }
        out += fmt::format("  {:<22}", row.milestone);
        for (double m : row.medians)
            out += fmt::format(" {:>11}", m < 0 ? std::string("-") : FormatPlayTime(m));
        if (withRatio) out += fmt::format(" {:>15}", Ratio(row.ratio));
        out += "\n";
    }
    return out;
}

// Each batch takes two columns, median in seconds and count. A missing median or ratio leaves its
// cell empty, so that -1 cannot be read as a time: medians 90.5 and -1 with counts 8 and 2 give
// 90.5,8,,2 after the milestone.
void WriteComparedCsv(const std::filesystem::path& path, const std::vector<Batch>& batches,
                      const std::vector<ComparedRow>& rows, bool withRatio) {
    std::ostringstream csv;
    csv << "panel,milestone";
    for (const Batch& b : batches) csv << ",median_s " << b.name << ",reached " << b.name;
    if (withRatio) csv << ",ratio " << batches[0].name << "/" << batches[1].name;
    csv << "\n";
    for (const ComparedRow& row : rows) {
        csv << row.panel << ',' << row.milestone;
        for (std::size_t i = 0; i < row.medians.size(); ++i) {
            csv << ',';
            if (row.medians[i] >= 0) csv << fmt::format("{}", row.medians[i]);
            csv << ',' << row.reached[i];
        }
        if (withRatio) {
            csv << ',';
            if (row.ratio >= 0) csv << fmt::format("{:.4f}", row.ratio);
        }
        csv << '\n';
    }
    WriteText(path, csv.str());
}

// Draws one panel per timeline of the first batch, with a lane per batch in every milestone row.
// Without batches it returns false and leaves `error` untouched; otherwise the result is that of
// saving the canvas.
bool PlotComparison(const std::filesystem::path& base, const std::vector<Batch>& batches, int minutes,
                    const std::string& heading, std::string& error) {
    if (batches.empty()) return false;
    const std::vector<ComparedRow> rows = CompareBatches(batches);
    const std::size_t n = batches.size();
    // Each batch adds 14 to a milestone's row, plus 8 of padding: two batches make rows 36 high.
    const double width = 1150, left = 190, right = 140, rowHeight = 14.0 * static_cast<double>(n) + 8,
                 panelTop = 50, panelBottom = 44, legend = 44;
    const std::vector<Timeline>& shape = batches.front().timelines;
    // The heights are summed before drawing because the canvas takes its size at construction. A
    // panel without milestones still gets one row. With two batches and ten milestones a panel is
    // 50 + 44 + 360 = 454 high.
    std::vector<double> heights;
    double total = 20 + legend;
    for (const Timeline& t : shape) {
        heights.push_back(panelTop + panelBottom +
                          rowHeight * static_cast<double>(std::max<std::size_t>(t.milestones.size(), 1)));
        total += heights.back();
    }
    PlotCanvas canvas(static_cast<int>(width), static_cast<int>(total));
    const PlotColor ink{0.15, 0.15, 0.15, 1}, faint{0.60, 0.60, 0.60, 1}, grid{0.88, 0.88, 0.88, 1};
    const double plotW = width - left - right;
    // A length of zero or less still asks for an axis of 60 seconds.
    const TimeAxis axis = TimeAxis::For(std::max(minutes, 1) * 60.0);
    // The table and CSV are told whether to show ratios; the plot shows them whenever there are
    // exactly two batches, so a sweep of two values gets them too.
    const bool withRatio = n == 2;

    canvas.Text(10, 26, heading, 13, ink, PlotCanvas::Align::left, true);
    double lx = 10;
    const double ly = 46;
    for (std::size_t b = 0; b < n; ++b) {
        PlotColor band = BatchColor(b);
        band.a = 0.3;
        canvas.FillRect(lx, ly - 6, 30, 12, band);
        canvas.Circle(lx + 15, ly, 4, BatchColor(b));
        const std::string label = fmt::format("{} ({} runs)", batches[b].name, batches[b].runs);
        canvas.Text(lx + 38, ly + 4, label, 12, ink);
        // The label's width is estimated at 7 units a character: "game (20 runs)" has 14, so the
        // next entry starts 158 further right.
        lx += 60 + 7.0 * static_cast<double>(label.size());
    }
    canvas.Text(lx + 10, ly + 4,
                "band: 10th to 90th percentile; dot: median; ring: reached by fewer than half", 12, ink);

    // Begins at 60 where `total` reserved 64, which leaves 4 units below the last panel.
    double top = 16 + legend;
    // Counts on across panels, in the order CompareBatches made the rows, so it must not restart
    // with each panel.
    std::size_t rowIndex = 0;
    for (std::size_t k = 0; k < shape.size(); ++k) {
        const Timeline& t = shape[k];
        const double rowsInPanel = static_cast<double>(std::max<std::size_t>(t.milestones.size(), 1));
        const double y0 = top + panelTop, y1 = y0 + rowHeight * rowsInPanel;
        canvas.Text(left, top + 24, t.title, 15, ink, PlotCanvas::Align::left, true);
        if (withRatio)
            canvas.Text(left + plotW + 8, y0 - 8, batches[0].name + " / " + batches[1].name, 11, ink,
                        PlotCanvas::Align::left, true);
        // Clamped, so a time past the end of the axis sticks to the right border instead of
        // running into the ratio column.
        const auto x = [&](double s) { return left + plotW * std::clamp(s / axis.end, 0.0, 1.0); };
        // The small allowance keeps the last tick when repeated adding of the step lands slightly
        // above axis.end.
        for (double s = 0; s <= axis.end + 1e-6; s += axis.step) {
            canvas.Line(x(s), y0, x(s), y1, grid);
            canvas.Text(x(s), y1 + 16, TimeAxis::TickLabel(s), 11, ink, PlotCanvas::Align::centre);
        }
        canvas.Line(left, y1, left + plotW, y1, ink);
        canvas.Line(left, y0, left, y1, ink);
        std::vector<std::vector<std::pair<double, double>>> medians(n);
        for (std::size_t i = 0; i < t.milestones.size(); ++i, ++rowIndex) {
            // Rows are stacked upwards: milestone 0 sits just above the time axis, the last one at
            // the top.
            const double yMid = y1 - rowHeight * (static_cast<double>(i) + 0.5);
            canvas.Text(left - 8, yMid + 4, t.milestones[i].name, 11, ink, PlotCanvas::Align::right);
            if (withRatio && rowIndex < rows.size())
                canvas.Text(left + plotW + 8, yMid + 4, Ratio(rows[rowIndex].ratio), 11,
                            rows[rowIndex].ratio < 0 ? faint : ink);
            for (std::size_t b = 0; b < n; ++b) {
                if (k >= batches[b].timelines.size() || i >= batches[b].timelines[k].milestones.size())
                    continue;
                const Milestone& m = batches[b].timelines[k].milestones[i];
                if (m.times.empty()) continue;
                // Lanes are 12 apart and centred on the row: two batches lie at -6 and +6, three
                // at -12, 0 and +12.
                const double y = yMid + (static_cast<double>(b) - (static_cast<double>(n) - 1) / 2) * 12;
                PlotColor band = BatchColor(b);
                const bool most = ReachedByHalf(m, batches[b].runs);
                band.a = most ? 0.28 : 0.10;
                const double p10 = x(Percentile(m.times, 0.1)), p90 = x(Percentile(m.times, 0.9));
                // At least 2 wide, so runs that all reached the milestone at the same time still
                // leave a visible band.
                canvas.FillRect(p10, y - 4, std::max(p90 - p10, 2.0), 8, band);
                const double median = x(Percentile(m.times, 0.5));
                // Only medians reached by half the runs join the batch's line; a ring is drawn at
                // once and stays off it.
                if (most)
                    medians[b].push_back({median, y});
                else
                    canvas.Ring(median, y, 3.5, BatchColor(b));
            }
        }
        // Drawn after all rows of the panel, so lines and dots lie on top of every batch's bands.
        for (std::size_t b = 0; b < n; ++b) {
            canvas.Polyline(medians[b], BatchColor(b), 1.5);
            for (const auto& [mx, my] : medians[b]) canvas.Circle(mx, my, 3.5, BatchColor(b));
        }
        canvas.Text(left + plotW / 2, y1 + 34, "play time", 12, ink, PlotCanvas::Align::centre);
        top += heights[k];
    }
    return canvas.Save(base.string(), error);
}

// Needs at least one folder, whose setup supplies the heading, and two when `compare` is set. The
// CSV is written before the plot, so a failing plot does not hold it back.
std::string WriteSideBySide(const std::filesystem::path& out, const std::vector<ResultFolder>& folders,
                            bool compare, const std::string& what) {
    // The highest level count of all folders goes into every BuildTimelines call, so that one
    // batch getting further than another does not change the shape the batches are matched by.
    int levels = 0;
    for (const ResultFolder& f : folders) levels = std::max(levels, LevelCount(f.records));
    std::vector<Batch> batches;
    for (const ResultFolder& f : folders)
        batches.push_back(
            {f.name, BuildTimelines(f.setup, f.records, levels), static_cast<int>(f.records.size())});
    const std::vector<ComparedRow> rows = CompareBatches(batches);
    const std::string table = ComparedTable(batches, rows, what, compare);
    const std::string name = compare ? "compare" : "sweep";
    WriteComparedCsv(out / (name + ".csv"), batches, rows, compare);
    const RunSetup& s = folders.front().setup;
    const std::string heading =
        compare
            ? fmt::format("model against game, {} runs each of {} min", s.runs, s.minutes)
            : fmt::format("{} swept, {} player, {} runs each of {} min", what, s.player, s.runs, s.minutes);
    std::string error;
    // A failed plot is an error only where plotting is available. Without it the table is still
    // returned, but the "wrote" line, which also names the CSV, is not printed.
    if (PlotComparison(out / name, batches, s.minutes, heading, error))
        std::fprintf(stderr, "wrote %s, %s.png and %s.svg\n", (out / (name + ".csv")).string().c_str(),
                     (out / name).string().c_str(), (out / name).string().c_str());
    else if (PlotCanvas::Available())
        throw std::runtime_error(error);
    return table;
}

// Describes the first folder's setup as that of the whole page, so the folders should share runs,
// minutes, seed and overrides. Each folder then gets its own picture and table.
void WriteReport(const std::filesystem::path& path, const std::filesystem::path& out,
                 const std::vector<ResultFolder>& folders, bool compare, const std::string& sideBySide) {
    HtmlReport report("Beamcaller simulation");
    const RunSetup& s = folders.front().setup;
    std::string text = fmt::format("{} player, {} run{} of {} minutes of play, seed {}",
                                   compare ? std::string("model and game") : s.player, s.runs,
                                   s.runs == 1 ? "" : "s", s.minutes, s.seed);
    if (s.noGems) text += ", no gems spent";
    if (s.noLevels) text += ", no player levels";
    for (const std::string& set : s.sets) text += ", " + set;
    report.Paragraph(text + ". Times are play time, m:ss (1h02m03s past an hour).");
    // An empty table means no comparison was made, so no picture of one is put in.
    if (!sideBySide.empty()) {
        const std::string name = compare ? "compare" : "sweep";
        report.Heading(compare ? "Model against game" : "Values swept");
        report.Picture(out / (name + ".svg"), name);
        report.Pre(sideBySide);
    }
    for (const ResultFolder& f : folders) {
        if (folders.size() > 1) report.Heading(compare ? f.name + " player" : "Value " + f.name);
        report.Picture(f.dir / "timelines.svg", f.name + " timelines");
        // No shared level count is passed here, unlike in WriteSideBySide, since each table stands
        // alone.
        report.Pre(TimelineTables(BuildTimelines(f.setup, f.records), static_cast<int>(f.records.size())));
    }
    report.Save(path);
    std::fprintf(stderr, "wrote %s\n", path.string().c_str());
}

}  // namespace tools
