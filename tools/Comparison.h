#pragma once
// Two batches on the same design data side by side: the model against the real game
// (--compare), or one batch per value of a design field (--sweep).
#include <filesystem>
#include <string>
#include <vector>

#include "tools/SimulationResults.h"

namespace tools {

struct Batch {
    std::string name;  // "model", "game", or the swept value
    std::vector<Timeline> timelines;
    int runs = 0;
};

// One row per milestone: each batch's median (when at least half its runs reached it) and
// the first batch's median over the second's.
struct ComparedRow {
    std::string panel;
    std::string milestone;
    std::vector<double> medians;  // seconds; negative when fewer than half reached it
    std::vector<std::size_t> reached;
    double ratio = -1;  // first ÷ second; negative when either is missing
};

std::vector<ComparedRow> CompareBatches(const std::vector<Batch>& batches);
// The text table; `what` names the columns' subject ("player", "summonPower.costBase").
std::string ComparedTable(const std::vector<Batch>& batches, const std::vector<ComparedRow>& rows,
                          const std::string& what, bool withRatio);
void WriteComparedCsv(const std::filesystem::path& path, const std::vector<Batch>& batches,
                      const std::vector<ComparedRow>& rows, bool withRatio);
// Both batches' bands and medians on one timeline per panel, with the ratio at the right.
bool PlotComparison(const std::filesystem::path& base, const std::vector<Batch>& batches, int minutes,
                    const std::string& heading, std::string& error);

// A folder of one batch's results, as simulate writes and merge reads it.
struct ResultFolder {
    std::string name;  // the player, or the swept value
    RunSetup setup;
    std::vector<RunRecord> records;
    std::filesystem::path dir;
};

// compare.* (two players) or sweep.* (one folder per value) in `out`, from `folders`; returns
// the table. `what` names the columns: "player" or the swept FILE.FIELD.
std::string WriteSideBySide(const std::filesystem::path& out, const std::vector<ResultFolder>& folders,
                            bool compare, const std::string& what);

// The HTML page of `folders` and, when `sideBySide` is not empty, of the comparison in `out`.
void WriteReport(const std::filesystem::path& path, const std::filesystem::path& out,
                 const std::vector<ResultFolder>& folders, bool compare, const std::string& sideBySide);

}  // namespace tools
