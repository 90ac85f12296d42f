/*
 * Runs the design tool's simulate, lootbox and merge commands as a user would and checks their
 * exit codes, printed tables and written files. Each test gets its own folder, names subfolders of
 * it with Out, and reads the results back as text. Much of the checking compares two runs that
 * must agree byte for byte, such as one thread against six or joined shards against the whole
 * batch, so the expected numbers need not be stored. The other tests give bad options or a damaged
 * copy of the content and look for the name of the culprit in the output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "tests/tools/RunCommand.h"

namespace {

namespace fs = std::filesystem;

// Standard output and errors together.
CommandRun Tool(const std::string& args) {
    return RunCommand(std::string("\"") + BEAMCALLER_DESIGN_TOOL + "\" " + args + " 2>&1");
}

// Binary mode keeps the bytes as they are, for pictures and exact comparisons. A file that cannot
// be opened reads as an empty string, which fails the searches for a text or a signature.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// rfind from position 0 can match only at the very start, so this tests for the eight-byte PNG
// signature as a prefix.
bool IsPng(const fs::path& path) {
    return Read(path).rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}
// Searched for anywhere, since an XML declaration or a comment may stand before the root element.
bool IsSvg(const fs::path& path) {
    return Read(path).find("<svg") != std::string::npos;
}

class SimulatorCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not clear each
        // other's results.
        dir = fs::path(::testing::TempDir()) /
              ("simulator-commands-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Gives the whole option with its path in double quotes, ready to be joined to a command line.
    std::string Out(const std::string& name) { return "--out \"" + (dir / name).string() + "\""; }
    fs::path dir;
};

TEST_F(SimulatorCommands, OneRunPrintsTheLogLineAndWritesItsPointsAndPlots) {
    const CommandRun r = Tool("simulate " + Out("one"));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Simulation result: \nPlay Time(m): "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nUnlocked creatures: "), std::string::npos) << r.out;
    const std::string csv = Read(dir / "one" / "runs.csv");
    // The file must begin with the header and run 0's first object at time 0, in that order.
    EXPECT_EQ(csv.rfind("run,event,time_s,label\n0,creatureUnlocked,0,Pebble\n", 0), 0u)
        << csv.substr(0, 200);
    // What a new player owns is recorded as points at time 0; their order among themselves is left
    // open.
    for (const char* point :
         {"0,beamUnlocked,0,Common\n", "0,costumeUnlocked,0,Common\n", "0,playerLevel,0,Lv.1\n"})
        EXPECT_NE(csv.find(point), std::string::npos) << point;
    EXPECT_TRUE(IsPng(dir / "one" / "timelines.png"));
    EXPECT_TRUE(IsSvg(dir / "one" / "timelines.svg"));
}

TEST_F(SimulatorCommands, ManyRunsGiveTheSameFileWhateverTheThreadsAndPrintPercentiles) {
    const CommandRun single = Tool("simulate --runs 30 --seed 7 --threads 1 " + Out("t1"));
    ASSERT_EQ(single.code, 0) << single.out;
    const CommandRun pool = Tool("simulate --runs 30 --seed 7 --threads 6 " + Out("t6"));
    ASSERT_EQ(pool.code, 0) << pool.out;
    const std::string csv = Read(dir / "t1" / "runs.csv");
    EXPECT_EQ(csv, Read(dir / "t6" / "runs.csv"));
    // Runs are numbered from 0, so 29 is the last of 30. This also shows that the two equal files
    // are not both empty.
    EXPECT_NE(csv.find("\n29,creatureUnlocked,0,Pebble\n"), std::string::npos);
    // Cuts off what is printed before the first table, so that only the tables are compared. If
    // the heading is missing, min keeps the start within the text and the result is empty instead
    // of an exception.
    const auto table = [](const std::string& out) {
        return out.substr(std::min(out.find("Objects unlocked"), out.size()));
    };
    EXPECT_EQ(table(single.out), table(pool.out));

    for (const char* text : {"Objects unlocked", "Beam grades won", "Costume grades won", "Player levels",
                             "median", "p10", "p90", "Pebble", "30/30"})
        EXPECT_NE(single.out.find(text), std::string::npos) << text << "\n" << single.out;
    // The log line belongs to a single run; a batch prints its tables instead.
    EXPECT_EQ(single.out.find("Simulation result"), std::string::npos);
    EXPECT_TRUE(IsPng(dir / "t6" / "timelines.png"));

    ASSERT_EQ(Tool("simulate --runs 30 --seed 8 --threads 6 " + Out("s8")).code, 0);
    EXPECT_NE(Read(dir / "s8" / "runs.csv"), csv) << "another seed drew the same prizes in every run";
}

TEST_F(SimulatorCommands, NoGemsOpensNoBoxAndNoLevelsKeepsLevelZero) {
    const CommandRun r = Tool("simulate --runs 3 --minutes 4 --no-gems --no-levels " + Out("plain"));
    ASSERT_EQ(r.code, 0) << r.out;
    const std::string csv = Read(dir / "plain" / "runs.csv");
    std::istringstream lines(csv);
    int boxes = 0, levels = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts grades other than the starting ones. "0,beamUnlocked,0,Common" contains
        // ",0,Common" and adds 0, while a line such as "0,beamUnlocked,95,Uncommon" adds 1.
        if (line.find(",beamUnlocked,") != std::string::npos ||
            line.find(",costumeUnlocked,") != std::string::npos)
            boxes += line.find(",0,Common") == std::string::npos;
        if (line.find(",playerLevel,") != std::string::npos) ++levels;
    }
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(levels, 3);  // the time-0 point of each run
}

TEST_F(SimulatorCommands, LootboxWritesDrawsWindowsAndThePlot) {
    // Puts the draws in the same folder as the command's other results. The blanks at both ends
    // let it be joined between other options.
    const auto drawsCsv = [&](const char* name) {
        return " --draws-csv \"" + (dir / name / "lootbox.csv").string() + "\" ";
    };
    const CommandRun r = Tool("lootbox --draws 55 --window 10 --seed 3" + drawsCsv("loot") + Out("loot"));
    ASSERT_EQ(r.code, 0) << r.out;
    for (const char* grade : {"Common", "Mythic"}) EXPECT_NE(r.out.find(grade), std::string::npos) << r.out;
    const std::string draws = Read(dir / "loot" / "lootbox.csv");
    // 55 draws and the header line.
    EXPECT_EQ(std::count(draws.begin(), draws.end(), '\n'), 56);
    EXPECT_EQ(draws.rfind("draw,gradeLevel,gradeName\n", 0), 0u);
    const std::string windows = Read(dir / "loot" / "lootbox-windows.csv");
    // 55 draws in windows of 10 make five whole windows; the last 5 draws belong to none. With the
    // header that is 6 lines.
    EXPECT_EQ(std::count(windows.begin(), windows.end(), '\n'), 6);  // five whole windows
    // Windows count from 0, so the fifth is number 4 and spans draws 40 to 50.
    EXPECT_NE(windows.find("\n4,40,50,"), std::string::npos) << windows;
    EXPECT_TRUE(IsPng(dir / "loot" / "lootbox.png"));
    EXPECT_TRUE(IsSvg(dir / "loot" / "lootbox.svg"));
    EXPECT_EQ(Tool("lootbox --draws 55 --window 10 --seed 3" + drawsCsv("again") + Out("again")).code, 0);
    EXPECT_EQ(Read(dir / "again" / "lootbox.csv"), draws);

    // Every draw goes to a file only when asked; the same series all the same.
    ASSERT_EQ(Tool("lootbox --draws 55 --window 10 --seed 3 " + Out("plain")).code, 0);
    EXPECT_FALSE(fs::exists(dir / "plain" / "lootbox.csv"));
    EXPECT_EQ(Read(dir / "plain" / "lootbox-windows.csv"), windows);
    // Nothing creates the folder "nowhere", while the output folder is one that has just worked,
    // so the draws file alone is at fault.
    const CommandRun unwritable =
        Tool("lootbox --draws-csv \"" + (dir / "nowhere" / "draws.csv").string() + "\" " + Out("plain"));
    EXPECT_NE(unwritable.code, 0);
    EXPECT_NE(unwritable.out.find("draws.csv: cannot be written"), std::string::npos) << unwritable.out;
}

// A long series is plotted per pixel column, so the picture stays small whatever the count.
TEST_F(SimulatorCommands, LootboxPlotSizeDoesNotGrowWithTheDraws) {
    // A window of 1 gives the plot as many windows as there are draws, the hardest case for its
    // size.
    const CommandRun r = Tool("lootbox --draws 200000 --window 1 " + Out("long"));
    ASSERT_EQ(r.code, 0) << r.out;
    // 1u << 20 is 1048576 bytes, about 5 for each of the 200000 draws, too few to write every draw
    // as a point of its own.
    EXPECT_LT(fs::file_size(dir / "long" / "lootbox.svg"), 1u << 20);
    EXPECT_LT(fs::file_size(dir / "long" / "lootbox.png"), 1u << 20);
}

// The player's stage decides what can drop: a new player's level keeps the grades that need
// more out of every draw, and the box decides the grades at all.
TEST_F(SimulatorCommands, LootboxDrawsForTheChosenBoxAndStage) {
    const CommandRun r =
        Tool("lootbox --box \"Costume Box\" --level 1 --boxes-opened 500 --draws 300 --draws-csv \"" +
             (dir / "new.csv").string() + "\" " + Out("new"));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Costume Box at Lv.1, 500 boxes opened before"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("expected from the base chances"), std::string::npos) << r.out;
    const std::string draws = Read(dir / "new.csv");
    // Uncommon has grade level 1. Finding it shows that the box does give more than Common at this
    // stage, so the missing grades below are not just the result of a box that never varies.
    EXPECT_NE(draws.find(",1,Uncommon\n"), std::string::npos);
    // The comma and the line end tie the search to the whole last column.
    for (const char* grade : {",Rare\n", ",Epic\n", ",Legendary\n", ",Mythic\n"})
        EXPECT_EQ(draws.find(grade), std::string::npos) << grade << " drawn at Lv.1";

    // The error for an unknown box has to offer a name that would work.
    const CommandRun unknown = Tool("lootbox --box Chest " + Out("bad"));
    EXPECT_EQ(unknown.code, 2) << unknown.out;
    EXPECT_NE(unknown.out.find("\"Beam Box\""), std::string::npos) << unknown.out;
}

TEST_F(SimulatorCommands, BadArgumentsExitTwoNamingTheOption) {
    const std::pair<const char*, const char*> cases[] = {
        {"simulate --runs 0", "--runs"},       {"simulate --runs many", "--runs"},
        {"simulate --minutes 0", "--minutes"}, {"simulate --threads -2", "--threads"},
        {"simulate --seed -x", "--seed"},      {"simulate --bogus", "--bogus"},
        {"lootbox --draws 0", "--draws"},      {"lootbox --window 0.5", "--window"},
        {"lootbox --window wide", "--window"}, {"lootbox --boxes-opened -1", "--boxes-opened"},
    };
    // All cases expect exit code 2, which separates a refused argument from a crash or a run that
    // went ahead. The output must name the option so that the user knows which one to correct.
    for (const auto& [args, option] : cases) {
        const CommandRun r = Tool(std::string(args) + " " + Out("bad"));
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find(option), std::string::npos) << args << "\n" << r.out;
    }
    for (const char* command : {"simulate", "lootbox"}) {
        const CommandRun missing =
            Tool(std::string(command) + " --content \"" + (dir / "nowhere").string() + "\" " + Out("bad"));
        EXPECT_EQ(missing.code, 2) << command << "\n" << missing.out;
        EXPECT_NE(missing.out.find("nowhere: content folder not found"), std::string::npos) << missing.out;
    }
}

// The shipped design with one thing the simulator needs taken away: a clear line naming it,
// exit 2, no crash.
TEST_F(SimulatorCommands, DesignLackingWhatARunNeedsExitsTwoNamingIt) {
    using nlohmann::json;
    // Read has closed the file by the time it is opened again for writing, so the parsed document
    // can replace it in place.
    const auto edit = [](const fs::path& file, const std::function<void(json&)>& change) {
        json doc = json::parse(Read(file));
        change(doc);
        std::ofstream(file, std::ios::binary) << doc.dump(2);
    };
    // Removes the first entry with this key from a list of objects. It returns right after the
    // erase, because the iterator is no longer valid then. If the key is not there the list stays
    // whole, and the case fails on the exit code.
    const auto dropKey = [](json& list, const char* key) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)["key"] == key) {
                list.erase(it);
                return;
            }
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path& content)> change;
        // A text that the error must contain, naming what was taken away.
        const char* named;
    };
    const Case cases[] = {
        {"no boss fight ladder",
         [&](const fs::path& c) {
             edit(c / "GameDesign.json", [&](json& d) { dropKey(d["challengesData"], "bossFight"); });
         },
         "bossFight"},
        {"an empty boss fight ladder",
         [&](const fs::path& c) {
             // The ladder keeps its entry but has no steps, a different state from the missing
             // entry of the case before.
             edit(c / "GameDesign.json", [](json& d) {
                 for (json& ladder : d["challengesData"])
                     if (ladder["key"] == "bossFight") ladder["value"] = json::array();
             });
         },
         "bossFight"},
        {"one purchase option",
         [&](const fs::path& c) {
             // Leaves the first element as the only one, so the list is neither missing nor empty,
             // just too short.
             edit(c / "MyResources" / "EquippableRandomBoxSO" / "0_rodBox.json",
                  [](json& d) { d["randomBoxes"] = json::array({d["randomBoxes"][0]}); });
         },
         "randomBoxes[0]"},
        {"no stamina stat",
         [&](const fs::path& c) {
             edit(c / "GameDesign.json", [&](json& d) { dropKey(d["playerStats"], "stamina"); });
         },
         "stamina"},
        {"no play-time mission",
         [&](const fs::path& c) {
             edit(c / "GameDesign.json", [&](json& d) { dropKey(d["missions"], "playtime"); });
         },
         "playtime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path content = dir / "content";
        // Every case starts from a fresh copy, so that one change does not carry over into the
        // next case.
        fs::remove_all(content);
        // SetUp removed this folder, and the recursive copy makes the target folder but not its
        // parent.
        fs::create_directories(dir);
        fs::copy(fs::path(BEAMCALLER_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
        c.change(content);
        const CommandRun r = Tool("simulate --runs 2 --content \"" + content.string() + "\" " + Out("bad"));
        EXPECT_EQ(r.code, 2) << r.out;
        EXPECT_NE(r.out.find(c.named), std::string::npos) << r.out;
    }
}

// A run of ten minutes reports nothing after ten minutes, even the boss fight that began
// before its end; past an hour times read 1h02m03s.
TEST_F(SimulatorCommands, TablesEndWithTheRunAndReadHours) {
    const CommandRun ten = Tool("simulate --runs 20 --minutes 10 " + Out("ten"));
    ASSERT_EQ(ten.code, 0) << ten.out;
    std::istringstream lines(Read(dir / "ten" / "runs.csv"));
    std::string line;
    // Skips the header, whose column title std::stod could not convert.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // The time lies between the second comma and the third. In
        // "0,creatureUnlocked,12.5,Pebble" a is 18 and b is 23, so substr(19, 4) gives "12.5".
        const auto a = line.find(',', line.find(',') + 1), b = line.find(',', a + 1);
        EXPECT_LE(std::stod(line.substr(a + 1, b - a - 1)), 600.0) << line;
    }
    // Would match a printed time from 10:00 to 10:09, just past the end of the run.
    EXPECT_EQ(ten.out.find("10:0"), std::string::npos) << ten.out;

    const CommandRun long_ = Tool("simulate --runs 4 --minutes 100 " + Out("long"));
    ASSERT_EQ(long_.code, 0) << long_.out;
    EXPECT_NE(long_.out.find("h"), std::string::npos);
    std::smatch m;
    // 100 minutes are 1h40m00s, so a time past the hour has 00 to 39 in its minutes.
    EXPECT_TRUE(std::regex_search(long_.out, m, std::regex(" 1h[0-3][0-9]m[0-5][0-9]s "))) << long_.out;
    // The same times must not appear as plain minutes, such as 75:30.
    EXPECT_FALSE(std::regex_search(long_.out, m, std::regex(" [6-9][0-9]:[0-5][0-9] "))) << long_.out;
}

// Shards of one batch joined give byte for byte what the whole batch gives run at once.
TEST_F(SimulatorCommands, FourShardsMergeIntoTheSingleRun) {
    const CommandRun whole = Tool("simulate --runs 30 --seed 5 --threads 2 " + Out("whole"));
    ASSERT_EQ(whole.code, 0) << whole.out;
    std::string shards;
    for (int k = 1; k <= 4; ++k) {
        const std::string name = "shard" + std::to_string(k);
        // Each shard is given the full batch's run count and seed; only its place, counted from 1,
        // differs.
        const CommandRun r =
            Tool("simulate --runs 30 --seed 5 --shard " + std::to_string(k) + "/4 " + Out(name));
        ASSERT_EQ(r.code, 0) << r.out;
        shards += " \"" + (dir / name).string() + "\"";
    }
    const CommandRun merged = Tool("merge" + shards + " " + Out("merged"));
    ASSERT_EQ(merged.code, 0) << merged.out;
    const auto table = [](const std::string& out) {
        return out.substr(std::min(out.find("Objects unlocked"), out.size()));
    };
    EXPECT_EQ(table(merged.out), table(whole.out));
    // Compared inside EXPECT_TRUE so that a mismatch reports the file's name and does not print a
    // whole picture.
    for (const char* file : {"runs.csv", "run.json", "timelines.svg", "timelines.png"})
        EXPECT_TRUE(Read(dir / "whole" / file) == Read(dir / "merged" / file)) << file;

    const std::string s1 = " \"" + (dir / "shard1").string() + "\"";
    const std::string s2 = " \"" + (dir / "shard2").string() + "\"";
    // Takes place 3/4, which the first two shards leave free, but with seed 6, so the batch it
    // comes from is what sets it apart.
    ASSERT_EQ(Tool("simulate --runs 30 --seed 6 --shard 3/4 " + Out("other")).code, 0);
    // In turn: a batch with gaps, one shard given twice, a shard of another batch, and a folder
    // without results.
    const std::pair<std::string, const char*> faults[] = {
        {"merge" + s1 + s2, "lacks shard 3/4 4/4"},
        {"merge" + s1 + s1 + s2, "given twice"},
        {"merge" + s1 + s2 + " \"" + (dir / "other").string() + "\"", "not shards of the same batch"},
        {"merge \"" + (dir / "nowhere").string() + "\"", "run.json: cannot be read"},
    };
    for (const auto& [args, named] : faults) {
        const CommandRun r = Tool(args + " " + Out("bad"));
        EXPECT_NE(r.code, 0) << args;
        EXPECT_NE(r.out.find(named), std::string::npos) << args << "\n" << r.out;
    }
}

// The real game as a player: every run a new player, the same points whatever the threads or
// the slice, and beside the model on one plot with the ratio of the medians.
TEST_F(SimulatorCommands, GamePlayerPlaysTheSceneAndComparesWithTheModel) {
    // One command runs both players and leaves their results in the subfolders "game" and "model",
    // with the comparison beside them.
    const CommandRun both = Tool("simulate --compare --runs 2 --minutes 2 --threads 2 " + Out("both"));
    ASSERT_EQ(both.code, 0) << both.out;
    const std::string game = Read(dir / "both" / "game" / "runs.csv");
    for (const char* point : {"0,creatureUnlocked,0,Pebble\n", "1,creatureUnlocked,0,Pebble\n",
                              ",creatureUnlocked,", ",playerLevel,", "Lv.2\n"})
        EXPECT_NE(game.find(point), std::string::npos) << point << "\n" << game;
    EXPECT_NE(game.find(",Mushroom\n"), std::string::npos) << "the game unlocked no object in two minutes";
    EXPECT_NE(Read(dir / "both" / "game" / "run.json").find("\"player\": \"game\""), std::string::npos);
    EXPECT_EQ(Read(dir / "both" / "model" / "runs.csv").rfind("run,event,time_s,label\n", 0), 0u);
    const std::string compare = Read(dir / "both" / "compare.csv");
    EXPECT_EQ(compare.rfind("panel,milestone,median_s model,reached model,median_s game,reached game,ratio "
                            "model/game\n",
                            0),
              0u)
        << compare;
    EXPECT_NE(compare.find("\nPlayer levels,Lv.2,"), std::string::npos) << compare;
    EXPECT_NE(both.out.find("model/game"), std::string::npos) << both.out;
    EXPECT_TRUE(IsPng(dir / "both" / "compare.png"));
    EXPECT_TRUE(IsSvg(dir / "both" / "compare.svg"));

    // Half of a batch of two is a single run, number 1 when counted from 0. It is played here on
    // one thread, against two threads above.
    const CommandRun second =
        Tool("simulate --player game --runs 2 --minutes 2 --threads 1 --shard 2/2 " + Out("g2"));
    ASSERT_EQ(second.code, 0) << second.out;
    // Collects that run's lines from the full batch. The shard's file must equal them under the
    // header, which also requires that a shard keeps the batch's run numbers and does not start
    // again at 0.
    std::string run1;
    std::istringstream lines(game);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("1,", 0) == 0) run1 += line + "\n";
    EXPECT_EQ(Read(dir / "g2" / "runs.csv"), "run,event,time_s,label\n" + run1);

    // This option cannot be combined with the game as player, and has to be refused rather than
    // ignored.
    const CommandRun model = Tool("simulate --player game --no-gems " + Out("bad"));
    EXPECT_EQ(model.code, 2) << model.out;
    EXPECT_NE(model.out.find("--no-gems"), std::string::npos) << model.out;
}

// What-if runs: a changed value is checked as the files are, and changes the run; a sweep gives
// one column per value.
TEST_F(SimulatorCommands, SetAndSweepChangeDesignValuesForTheRun) {
    const CommandRun base = Tool("simulate --runs 5 --minutes 15 " + Out("base"));
    ASSERT_EQ(base.code, 0) << base.out;
    const CommandRun cheap =
        Tool("simulate --runs 5 --minutes 15 --set summonPower.costBase=5 " + Out("cheap"));
    ASSERT_EQ(cheap.code, 0) << cheap.out;
    EXPECT_NE(Read(dir / "cheap" / "runs.csv"), Read(dir / "base" / "runs.csv"));
    // The changed value is recorded with the results, so a folder tells which design it was made
    // with.
    EXPECT_NE(Read(dir / "cheap" / "run.json").find("summonPower.costBase=5"), std::string::npos);

    // In turn: a value outside the allowed range, a text for a number, an unknown field, a name
    // without its file, and a gap in a list of values.
    const std::pair<const char*, const char*> faults[] = {
        {"--set summonPower.costBase=-5", "MyResources/SummonPowerStatSO/summonPower.json: costBase"},
        {"--set summonPower.costBase=lots", "summonPower.json: costBase: is a number, not a text"},
        {"--set summonPower.cost=5", "no member \"cost\""},
        {"--set costBase=5", "FILE.FIELD=VALUE"},
        {"--sweep summonPower.costBase=5,,6", "an empty value"},
    };
    for (const auto& [args, named] : faults) {
        const CommandRun r = Tool(std::string("simulate --runs 2 ") + args + " " + Out("bad"));
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find(named), std::string::npos) << args << "\n" << r.out;
        // A message must point to the content file the user knows, not to a temporary copy of it.
        EXPECT_EQ(r.out.find("beamcaller-design-"), std::string::npos) << "names the scratch copy: " << r.out;
    }

    const CommandRun sweep =
        Tool("simulate --runs 4 --minutes 15 --sweep summonPower.costBase=15,25 --report \"" +
             (dir / "sweep.html").string() + "\" " + Out("sweep"));
    ASSERT_EQ(sweep.code, 0) << sweep.out;
    EXPECT_NE(sweep.out.find("median play time per summonPower.costBase"), std::string::npos) << sweep.out;
    // A line holding nothing but the two values in the order given: the column heads of the table.
    EXPECT_TRUE(std::regex_search(sweep.out, std::regex("\\n +15 +25\\n"))) << sweep.out;
    EXPECT_TRUE(fs::exists(dir / "sweep" / "value-15" / "runs.csv"));
    EXPECT_TRUE(IsSvg(dir / "sweep" / "sweep.svg"));
    const std::string html = Read(dir / "sweep.html");
    // The picture is embedded as a data URI, so the report can be moved without the output folder.
    EXPECT_NE(html.find("<img alt=\"sweep\" src=\"data:image/svg+xml;base64,"), std::string::npos);
    EXPECT_NE(html.find("Value 25"), std::string::npos);
    EXPECT_EQ(html.find(dir.string()), std::string::npos) << "the report points at local files";
}

}  // namespace
