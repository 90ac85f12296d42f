// beamcaller-design merge DIR...: joins the folders that `simulate --shard K/N` wrote into
// exactly the tables, runs.csv and plots of the whole batch run at once. Shards of both players
// of one batch (the model's and the game's) are joined per player, then compared.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/Command.h"
#include "tools/Comparison.h"
#include "tools/SimulationResults.h"

namespace {

namespace fs = std::filesystem;
using namespace tools;

struct Options {
    std::vector<std::string> dirs;
    std::string out = "simulation";
    std::string report;
};

// One folder as read, with its path kept for error messages.
struct Shard {
    fs::path dir;
    RunSetup setup;
    std::vector<RunRecord> records;
};

// Reads one folder and checks that its runs.csv holds just the runs its run.json promises, so that
// Join need only compare setups and shard numbers.
Shard ReadShard(const fs::path& dir) {
    Shard s;
    s.dir = dir;
    const fs::path json = dir / "run.json";
    // With false as the last argument, bad JSON yields a discarded value instead of an exception,
    // and the error can name the file.
    const nlohmann::json j = nlohmann::json::parse(ReadText(json), nullptr, false);
    if (j.is_discarded()) throw std::runtime_error(json.string() + ": not JSON");
    s.setup = RunSetup::FromJson(j, json.string());
    s.records = ReadRunsCsv(dir / "runs.csv");
    const std::vector<int> expected = s.setup.RunIndices();
    std::vector<int> found;
    for (const RunRecord& r : s.records) found.push_back(r.runIndex);
    // Compares the run numbers themselves and their order, not only how many there are, so a file
    // cut short, reordered or taken from another shard is refused.
    if (found != expected)
        throw std::runtime_error(fmt::format(
            "{}: holds {} runs, not the {} of shard {}/{} of {} runs in order", (dir / "runs.csv").string(),
            found.size(), expected.size(), s.setup.shard, s.setup.shards, s.setup.runs));
    return s;
}

// The shards of one player joined: checks that they are one batch and all there.
ResultFolder Join(std::vector<Shard>& shards, const fs::path& dir) {
    const RunSetup& first = shards.front().setup;
    std::map<int, const Shard*> byIndex;
    for (const Shard& s : shards) {
        if (!s.setup.SameBatch(first))
            throw std::runtime_error(
                fmt::format("{} and {} are not shards of the same batch (run.json differs)",
                            shards.front().dir.string(), s.dir.string()));
        // emplace does not replace an existing entry, so a false second means this shard number
        // was already given.
        if (!byIndex.emplace(s.setup.shard, &s).second)
            throw std::runtime_error(fmt::format("shard {}/{} of the {} player is given twice", s.setup.shard,
                                                 s.setup.shards, s.setup.player));
    }
    std::string missing;
    // Collects all gaps before throwing: with shards 1 and 3 of 3 the message ends in "lacks shard
    // 2/3".
    for (int k = 1; k <= first.shards; ++k)
        if (!byIndex.count(k)) missing += fmt::format(" {}/{}", k, first.shards);
    if (!missing.empty())
        throw std::runtime_error("the " + first.player + " player's batch lacks shard" + missing);

    ResultFolder joined;
    joined.name = first.player;
    joined.setup = first;
    // The joined result is described as shard 1/1, a whole batch, since it now holds every run.
    joined.setup.shard = joined.setup.shards = 1;
    joined.dir = dir;
    for (const Shard& s : shards)
        for (const RunRecord& r : s.records) joined.records.push_back(r);
    // Puts the runs back in the order of the whole batch, whatever the order of the folders.
    std::sort(joined.records.begin(), joined.records.end(),
              [](const RunRecord& a, const RunRecord& b) { return a.runIndex < b.runIndex; });
    return joined;
}

// Groups the folders by player, joins and writes each group, then compares the two when both are
// there. Returns 1 if a plot fails although plotting is available, and in that case writes neither
// comparison nor report.
int Merge(const Options& o) {
    std::map<std::string, std::vector<Shard>> byPlayer;
    for (const std::string& d : o.dirs) {
        Shard s = ReadShard(d);
        byPlayer[s.setup.player].push_back(std::move(s));
    }
    const bool compare = byPlayer.size() == 2;
    if (compare) {
        // The first shard can speak for its player here, because Join later holds the others to
        // the same batch.
        RunSetup model = byPlayer["model"].front().setup, game = byPlayer["game"].front().setup;
        if (model.runs != game.runs || model.minutes != game.minutes || model.seed != game.seed ||
            model.sets != game.sets || model.objects != game.objects)
            throw std::runtime_error("the model's and the game's shards are not of the same comparison");
    }
    const fs::path out = o.out;
    std::vector<ResultFolder> folders;
    // The fixed order puts the model first in the output and the comparison, however the folders
    // were given.
    for (const char* player : {"model", "game"}) {
        auto it = byPlayer.find(player);
        if (it == byPlayer.end()) continue;
        // Two players get a subfolder each so their files do not overwrite one another; a single
        // player's results go straight into the output folder.
        ResultFolder folder = Join(it->second, compare ? out / player : out);
        const WrittenResults written = WriteResults(folder.dir, folder.setup, folder.records);
        std::fprintf(stderr, "%s\n", written.note.c_str());
        if (!written.plotted && PlotCanvas::Available()) return 1;
        const std::string text = (compare ? folder.name + " player\n" : std::string()) + written.tables;
        std::printf("%s", text.c_str());
        // Moved only now, after the last use of its name and records above.
        folders.push_back(std::move(folder));
    }
    std::string sideBySide;
    if (compare) {
        sideBySide = WriteSideBySide(out, folders, true, "player");
        std::printf("%s", sideBySide.c_str());
    }
    // For a single player, sideBySide is still empty here.
    if (!o.report.empty()) WriteReport(o.report, out, folders, compare, sideBySide);
    return 0;
}

const tools::RegisterCommand registerMerge{{
    "merge",
    "Join the folders of `simulate --shard K/N` into the output of the whole batch",
    [](CLI::App& app) -> std::function<int()> {
        auto o = std::make_shared<Options>();
        // required() makes the parser refuse an empty list, so Merge has at least one folder to
        // read.
        app.add_option("DIR", o->dirs, "folders written by simulate --shard (every shard once)")->required();
        app.add_option("--out", o->out, "folder for the joined results")->capture_default_str();
        app.add_option("--report", o->report,
                       "also write one self-contained HTML page of the plots and tables");
        return [o]() { return Merge(*o); };
    },
}};

}  // namespace
