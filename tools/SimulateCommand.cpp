// beamcaller-design simulate: plays the design by itself and tells when each object, beam and
// costume grade and player level is reached, over one run or many, by the model player or by
// the real game; side by side (--compare), with changed design values (--set, --sweep) or as
// one slice of a bigger batch (--shard).
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/ZTAnalytics.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Simulator/GameSimulator.h"
#include "game/Simulator/SimulationBatch.h"
#include "tools/Command.h"
#include "tools/Comparison.h"
#include "tools/DesignContent.h"
#include "tools/DesignOverrides.h"
#include "tools/GamePlayer.h"
#include "tools/Parallel.h"
#include "tools/ProgressLine.h"
#include "tools/SimulationResults.h"

namespace {

namespace fs = std::filesystem;
using namespace tools;

// Filled by the command line and checked in Simulate, not by the parser. An empty string in
// `sweep`, `report` or `shard` means the option was not given.
struct Options {
    int runs = 1;
    int minutes = 10;
    std::uint64_t seed = 1;
    bool noGems = false;
    bool noLevels = false;
    int threads = 0;  // 0: every core
    std::string out = "simulation";
    std::string content = BEAMCALLER_CONTENT_DIR;
    std::string player = "model";
    // Takes the place of `player`: both players run, whatever that says.
    bool compare = false;
    std::vector<std::string> sets;
    std::string sweep;
    std::string report;
    std::string shard;
    bool timings = false;
};

// Uses the steady clock, so a change of the system time cannot distort a duration. Fractions of a
// millisecond are kept.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What one batch of one player hands back. The game player fills only the records; the model also
// fills the digests, and the log when there is a single run.
struct Played {
    std::vector<RunRecord> records;
    std::vector<RunDigest> digests;  // one per record, or none
    std::string oneRunLog;           // the model's log line of a single run
};

// Plays the runs of `setup` with one of two players. The game player gets the content folder and
// returns its records in one go; the model runs on the `config` already loaded and fills one slot
// per run, so the order of the records follows the indices and not the order in which threads
// finish.
Played PlayBatch(const std::string& player, const RunSetup& setup, GameDesignSO& config,
                 ResourceDataSO* coins, const std::string& contentDir, int threads) {
    const std::vector<int> indices = setup.RunIndices();
    ProgressLine progress(player + " player", static_cast<int>(indices.size()));
    // Holds a reference to the local progress line, so it must not be called after this function
    // returns.
    const auto onProgress = [&](int done) { progress.Update(done); };
    Played played;
    if (player == "game") {
        GamePlayerOptions game;
        game.contentDir = contentDir;
        game.minutes = setup.minutes;
        game.seed = setup.seed;
        game.threads = threads;
        played.records = PlayGameRuns(game, indices, onProgress);
        return played;
    }
    GameSimulator settings;
    settings.gameDesignSO = &config;
    settings.coinsData = coins;
    settings.maxSimulateTimeMinutes = setup.minutes;
    settings.spendGems = !setup.noGems;
    settings.upgradePlayerLevel = !setup.noLevels;
    settings.randomSeed = setup.seed;
    // Each run becomes its record and digest on the thread that played it.
    const TimelineMatcher matcher(setup);
    // Sized before the workers start: each writes only its own slot, so no lock is needed and no
    // vector is reallocated under another thread.
    played.records.resize(indices.size());
    played.digests.resize(indices.size());
    // `slot` is the position in `indices`, not the run index itself, which matters for a shard
    // that plays only part of the runs. Without a terminal an empty function is passed, so no
    // progress calls are asked for.
    SimulationBatch::ForEach(
        settings, indices, threads,
        [&](std::size_t slot, SimulationRun&& run) {
            played.records[slot] = RecordFromModel(run, config, setup.minutes);
            // Reads the record stored just above, so the two lines must keep their order.
            played.digests[slot] = matcher.Digest(played.records[slot]);
            // Only a single run may set the log: with more, several threads would write the same
            // string. It is moved out last, once the record has been made from the run.
            if (indices.size() == 1) played.oneRunLog = std::move(run.resultLog);
        },
        progress.enabled() ? onProgress : std::function<void(int)>{},
        [](int workers, const std::function<void(int)>& job) { ParallelFor(workers, workers, job); });
    return played;
}

// What the last batch made stays until the process ends, which hands the memory back at once:
// freeing ten thousand runs piece by piece would keep the main thread for milliseconds.
template <class T>
void KeepUntilExit(T&& value) {
    static auto* kept = new std::vector<std::shared_ptr<void>>();  // reachable, so no leak is reported
    // shared_ptr<void> lets one list hold values of different types, each still with its right
    // deleter. A value passed with std::move is moved in, not copied.
    kept->push_back(std::make_shared<std::decay_t<T>>(std::forward<T>(value)));
}

// A folder name for a swept value.
std::string ValueFolder(const std::string& value) {
    // "0.5" becomes "value-0.5" and "1e+3" becomes "value-1e_3".
    std::string out = "value-";
    // The cast is needed because isalnum is undefined for a negative char, which bytes outside
    // ASCII can be.
    for (char c : value) out += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ? c : '_';
    return out;
}

// Checks the options, then for each variant of the design loads it once and plays a batch per
// player, writing each batch's folder before the next starts. The comparison and the report come
// last because they need all batches. Bad options throw, a design that cannot be used returns 2
// and missing plots return 1.
int Simulate(const Options& o) {
    if (o.runs < 1) throw std::invalid_argument("--runs must be at least 1, not " + std::to_string(o.runs));
    if (o.minutes < 1)
        throw std::invalid_argument("--minutes must be at least 1, not " + std::to_string(o.minutes));
    if (o.threads < 0) throw std::invalid_argument("--threads cannot be negative");
    if (o.player != "model" && o.player != "game")
        throw std::invalid_argument("--player must be model or game, not " + o.player);
    const bool gamePlays = o.compare || o.player == "game";
    if (gamePlays && (o.noGems || o.noLevels))
        throw std::invalid_argument(
            "--no-gems and --no-levels change the model player only; the game plays as a "
            "player would");
    int shard = 1, shards = 1;
    if (!o.shard.empty()) {
        char tail = 0;
        // The %c catches trailing text: "2/4" converts two values and passes, "2/4x" converts
        // three and is refused. "3/2" fails on the range.
        if (std::sscanf(o.shard.c_str(), "%d/%d%c", &shard, &shards, &tail) != 2 || shards < 1 || shard < 1 ||
            shard > shards)
            throw std::invalid_argument("--shard must be K/N with 1 <= K <= N, not " + o.shard);
        if (o.compare || !o.sweep.empty())
            throw std::invalid_argument(
                "--shard slices one player's batch; run the shards of each player alone");
    }
    if (o.compare && !o.sweep.empty())
        throw std::invalid_argument("--sweep runs one player; pick it with --player");

    // Parsed before anything is loaded, so a malformed change stops the command early.
    std::vector<DesignOverride> changes;
    for (const std::string& s : o.sets) changes.push_back(DesignOverride::Parse(s));
    // An empty optional stands for the design without a swept value, so a plain run goes through
    // the loop once. A sweep of three values replaces it with three variants.
    std::vector<std::optional<DesignOverride>> variants{std::nullopt};
    if (!o.sweep.empty()) {
        variants.clear();
        for (const DesignOverride& v : ParseSweep(o.sweep)) variants.emplace_back(v);
    }

    PlotCanvas::PrepareFonts();
    engine::ZTAnalytics::SetFileEnabled(false);
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
    const int threads =
        o.threads > 0 ? o.threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Started while the design loads; the design load, the runs and the plots all use them.
    StartThreads(threads);
    PlotCanvas::SetThreads(threads);
    const fs::path out = o.out;
    std::vector<std::string> players =
        o.compare ? std::vector<std::string>{"model", "game"} : std::vector<std::string>{o.player};
    std::vector<ResultFolder> results;

    for (const std::optional<DesignOverride>& variant : variants) {
        // Starts from the --set changes, which apply to every variant, and adds the swept value
        // last.
        std::vector<DesignOverride> all = changes;
        if (variant) all.push_back(*variant);
        // Made only when something changes. It has to live until the end of this pass, since the
        // game player is given its folder for the runs.
        std::unique_ptr<ScratchContent> scratch;
        if (!all.empty()) scratch = std::make_unique<ScratchContent>(o.content, all);
        const std::string contentDir = scratch ? scratch->dir().string() : o.content;
        // Design data the simulator cannot run on is bad input, like a bad option.
        std::string shownAs;
        for (const DesignOverride& c : all)
            shownAs += (shownAs.empty() ? "" : " ") + ("--set " + c.ToString());
        // Messages then name the folder the user gave and the changes made to it, not the scratch
        // folder.
        if (scratch) shownAs = o.content + " with " + shownAs;
        const auto loadStart = std::chrono::steady_clock::now();
        auto content = DesignContent::Load(contentDir, shownAs, threads);
        if (!content) return 2;
        GameDesignSO& config = content->config();
        // TryGet returns a pointer to the stored pointer, so both are checked. `coins` may stay
        // null here; CheckDesign receives it before any run does.
        PlayerStatDataSO* const* power = config.playerStats.TryGet(PlayerStatType::pullPower);
        ResourceDataSO* coins = power && *power ? (*power)->statUpgradeResource : nullptr;
        const std::vector<std::string> faults = GameSimulator::CheckDesign(config, coins);
        // All faults are printed before giving up, so they can be corrected in one go.
        for (const std::string& f : faults) std::fprintf(stderr, "%s\n", f.c_str());
        if (!faults.empty()) return 2;
        const double loadMs = MillisecondsSince(loadStart);

        for (const std::string& player : players) {
            RunSetup setup;
            setup.player = player;
            setup.runs = o.runs;
            setup.shard = shard;
            setup.shards = shards;
            setup.minutes = o.minutes;
            setup.seed = o.seed;
            setup.noGems = o.noGems;
            setup.noLevels = o.noLevels;
            for (const DesignOverride& c : all) setup.sets.push_back(c.ToString());
            // Must come before PlayBatch, which builds its matcher from this setup.
            setup.NamesFrom(config);
            const auto runsStart = std::chrono::steady_clock::now();
            Played played = PlayBatch(player, setup, config, coins, contentDir, threads);
            const double runsMs = MillisecondsSince(runsStart);
            const auto resultsStart = std::chrono::steady_clock::now();

            ResultFolder r;
            r.name = variant ? variant->value : player;
            // A swept 0.5 goes to out/value-0.5, a comparison to out/model and out/game, a single
            // batch straight to `out`. A sweep and a comparison never meet, as that was refused
            // above.
            r.dir = variant ? out / ValueFolder(variant->value) : o.compare ? out / player : out;
            r.setup = setup;
            const WrittenResults written =
                WriteResults(r.dir, setup, played.records, &played.digests, threads);
            std::fprintf(stderr, "%s\n", written.note.c_str());
            if (o.timings)
                std::fprintf(stderr,
                             "timings: design %.1f ms, %zu runs %.1f ms on %d threads, results %.1f ms\n",
                             loadMs, played.records.size(), runsMs, threads, MillisecondsSince(resultsStart));
            // Missing plots are an error only where plotting is available; elsewhere the command
            // goes on with the tables.
            if (!written.plotted && PlotCanvas::Available()) return 1;
            // A single model run prints its log in place of the tables. In a sweep of several
            // values, tables per batch are left out, as the side by side table follows.
            if (!played.oneRunLog.empty()) {
                std::printf("%s\n", played.oneRunLog.c_str());
            } else if (variants.size() == 1) {
                const std::string text = (o.compare ? player + " player\n" : std::string()) + written.tables;
                std::printf("%s", text.c_str());
            }
            // Moved only now, after the results were written and the timing line has read the
            // count.
            r.records = std::move(played.records);
            results.push_back(std::move(r));
            // Compares addresses, which works because both loops bind by reference. Digests of
            // earlier batches are freed at the end of their pass.
            if (&variant == &variants.back() && &player == &players.back())
                KeepUntilExit(std::move(played.digests));
        }
    }

    // Side by side: the players, or the values of the sweep.
    std::string sideBySide;
    // A sweep of one value gives a single result and so no comparison. With more than one and no
    // --compare there was a sweep, so the front variant holds a value.
    if (results.size() > 1) {
        const std::string what =
            o.compare ? "player" : variants.front()->file + "." + variants.front()->field;
        sideBySide = WriteSideBySide(out, results, o.compare, what);
        std::printf("%s", sideBySide.c_str());
    }
    if (!o.report.empty()) WriteReport(o.report, out, results, o.compare, sideBySide);
    // Comes after the report, which still reads the results.
    KeepUntilExit(std::move(results));
    return 0;
}

// Registers the command when this object is constructed at program start. CLI11 writes into the
// shared options while parsing, and the returned action keeps them alive until Simulate has run.
const tools::RegisterCommand registerSimulate{{
    "simulate",
    "Play the design by itself in fast time: when each object, beam and costume grade and player level is "
    "reached",
    [](CLI::App& app) -> std::function<int()> {
        auto o = std::make_shared<Options>();
        app.add_option("--runs", o->runs, "runs that differ only in their random draws")
            ->capture_default_str();
        app.add_option("--minutes", o->minutes, "play time of a run")->capture_default_str();
        app.add_option("--seed", o->seed,
                       "seed of the random draws; model run i draws from (seed, i), game run i plays with "
                       "seed + i")
            ->capture_default_str();
        app.add_option("--player", o->player,
                       "model: the fixed-cost model of a player; game: the real headless scene with its "
                       "automatic player, a new player per run")
            ->capture_default_str();
        app.add_flag(
            "--compare", o->compare,
            "run both players on the same design data; writes model/, game/ and compare.{csv,png,svg}");
        app.add_option("--set", o->sets,
                       "FILE.FIELD=VALUE: a design value changed for this run (FILE: a design file's name "
                       "without .json, or GameDesign); repeatable");
        app.add_option("--sweep", o->sweep,
                       "FILE.FIELD=A,B,C: one batch per value, with a table of the milestones per value");
        app.add_flag("--no-gems", o->noGems, "model: never spend gems on random boxes");
        app.add_flag("--no-levels", o->noLevels, "model: experience never turns into player levels");
        app.add_option("--threads", o->threads,
                       "worker threads, 0 for every core (results do not depend on it)")
            ->capture_default_str();
        app.add_option("--shard", o->shard,
                       "K/N: play only the K-th of N slices of the run indices (join them with merge)");
        app.add_flag("--timings", o->timings,
                     "also print to stderr how long the design load, the runs and the results took");
        app.add_option("--out", o->out, "folder for run.json, runs.csv and the timeline plots")
            ->capture_default_str();
        app.add_option("--report", o->report,
                       "also write one self-contained HTML page of the plots and tables");
        app.add_option("--content", o->content, "content folder holding GameDesign.json and MyResources/")
            ->capture_default_str();
        return [o]() { return Simulate(*o); };
    },
}};

}  // namespace
