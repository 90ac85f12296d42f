#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int code;
    std::string out;  // stdout and stderr together
};

ToolRun Tool(const std::string& args) {
    const std::string cmd = std::string("\"") + BEAMCALLER_DESIGN_TOOL + "\" " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return {-1, "cannot start the design tool"};
    std::string out;
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool IsPng(const fs::path& path) {
    return Read(path).rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}
bool IsSvg(const fs::path& path) {
    return Read(path).find("<svg") != std::string::npos;
}

class SimulatorCommands : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("simulator-commands-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Out(const std::string& name) { return "--out \"" + (dir / name).string() + "\""; }
    fs::path dir;
};

TEST_F(SimulatorCommands, OneRunPrintsTheLogLineAndWritesItsPointsAndPlots) {
    const ToolRun r = Tool("simulate " + Out("one"));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Simulation result: \nPlay Time(m): "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nUnlocked creatures: "), std::string::npos) << r.out;
    const std::string csv = Read(dir / "one" / "runs.csv");
    EXPECT_EQ(csv.rfind("run,event,time,label\n0,creatureUnlocked,0,1\n", 0), 0u) << csv.substr(0, 200);
    for (const char* point :
         {"0,beamUnlocked,0,Common\n", "0,costumeUnlocked,0,Common\n", "0,playerLevel,0,0\n"})
        EXPECT_NE(csv.find(point), std::string::npos) << point;
    EXPECT_TRUE(IsPng(dir / "one" / "timelines.png"));
    EXPECT_TRUE(IsSvg(dir / "one" / "timelines.svg"));
}

TEST_F(SimulatorCommands, ManyRunsGiveTheSameFileWhateverTheThreadsAndPrintPercentiles) {
    const ToolRun single = Tool("simulate --runs 30 --seed 7 --threads 1 " + Out("t1"));
    ASSERT_EQ(single.code, 0) << single.out;
    const ToolRun pool = Tool("simulate --runs 30 --seed 7 --threads 6 " + Out("t6"));
    ASSERT_EQ(pool.code, 0) << pool.out;
    const std::string csv = Read(dir / "t1" / "runs.csv");
    EXPECT_EQ(csv, Read(dir / "t6" / "runs.csv"));
    EXPECT_NE(csv.find("\n29,creatureUnlocked,0,1\n"), std::string::npos);
    const auto table = [](const std::string& out) {
        return out.substr(std::min(out.find("Objects unlocked"), out.size()));
    };
    EXPECT_EQ(table(single.out), table(pool.out));

    for (const char* text : {"Objects unlocked", "Beam grades won", "Costume grades won", "Player levels",
                             "median", "p10", "p90", "Pebble", "30/30"})
        EXPECT_NE(single.out.find(text), std::string::npos) << text << "\n" << single.out;
    EXPECT_EQ(single.out.find("Simulation result"), std::string::npos);
    EXPECT_TRUE(IsPng(dir / "t6" / "timelines.png"));

    ASSERT_EQ(Tool("simulate --runs 30 --seed 8 --threads 6 " + Out("s8")).code, 0);
    EXPECT_NE(Read(dir / "s8" / "runs.csv"), csv) << "another seed drew the same prizes in every run";
}

TEST_F(SimulatorCommands, NoGemsOpensNoBoxAndNoLevelsKeepsLevelZero) {
    const ToolRun r = Tool("simulate --runs 3 --minutes 4 --no-gems --no-levels " + Out("plain"));
    ASSERT_EQ(r.code, 0) << r.out;
    const std::string csv = Read(dir / "plain" / "runs.csv");
    std::istringstream lines(csv);
    int boxes = 0, levels = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(",beamUnlocked,") != std::string::npos ||
            line.find(",costumeUnlocked,") != std::string::npos)
            boxes += line.find(",0,Common") == std::string::npos;
        if (line.find(",playerLevel,") != std::string::npos) ++levels;
    }
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(levels, 3);  // the time-0 point of each run
}

TEST_F(SimulatorCommands, LootboxWritesDrawsWindowsAndThePlot) {
    const ToolRun r = Tool("lootbox --draws 55 --window 10 --seed 3 " + Out("loot"));
    ASSERT_EQ(r.code, 0) << r.out;
    for (const char* grade : {"Common", "Mythic"}) EXPECT_NE(r.out.find(grade), std::string::npos) << r.out;
    const std::string draws = Read(dir / "loot" / "lootbox.csv");
    EXPECT_EQ(std::count(draws.begin(), draws.end(), '\n'), 56);
    EXPECT_EQ(draws.rfind("draw,gradeLevel,gradeName\n", 0), 0u);
    const std::string windows = Read(dir / "loot" / "lootbox-windows.csv");
    EXPECT_EQ(std::count(windows.begin(), windows.end(), '\n'), 6);  // five whole windows
    EXPECT_NE(windows.find("\n4,40,50,"), std::string::npos) << windows;
    EXPECT_TRUE(IsPng(dir / "loot" / "lootbox.png"));
    EXPECT_TRUE(IsSvg(dir / "loot" / "lootbox.svg"));
    EXPECT_EQ(Tool("lootbox --draws 55 --window 10 --seed 3 " + Out("again")).code, 0);
    EXPECT_EQ(Read(dir / "again" / "lootbox.csv"), draws);
}

TEST_F(SimulatorCommands, BadArgumentsExitTwoNamingTheOption) {
    const std::pair<const char*, const char*> cases[] = {
        {"simulate --runs 0", "--runs"},       {"simulate --runs many", "--runs"},
        {"simulate --minutes 0", "--minutes"}, {"simulate --threads -2", "--threads"},
        {"simulate --seed -x", "--seed"},      {"simulate --bogus", "--bogus"},
        {"lootbox --draws 0", "--draws"},      {"lootbox --window 0.5", "--window"},
        {"lootbox --window wide", "--window"},
    };
    for (const auto& [args, option] : cases) {
        const ToolRun r = Tool(std::string(args) + " " + Out("bad"));
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find(option), std::string::npos) << args << "\n" << r.out;
    }
    for (const char* command : {"simulate", "lootbox"}) {
        const ToolRun missing =
            Tool(std::string(command) + " --content \"" + (dir / "nowhere").string() + "\" " + Out("bad"));
        EXPECT_EQ(missing.code, 2) << command << "\n" << missing.out;
        EXPECT_NE(missing.out.find("nowhere: content folder not found"), std::string::npos) << missing.out;
    }
}

// The shipped design with one thing the simulator needs taken away: a clear line naming it,
// exit 2, no crash.
TEST_F(SimulatorCommands, DesignLackingWhatARunNeedsExitsTwoNamingIt) {
    using nlohmann::json;
    const auto edit = [](const fs::path& file, const std::function<void(json&)>& change) {
        json doc = json::parse(Read(file));
        change(doc);
        std::ofstream(file, std::ios::binary) << doc.dump(2);
    };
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
             edit(c / "GameDesign.json", [](json& d) {
                 for (json& ladder : d["challengesData"])
                     if (ladder["key"] == "bossFight") ladder["value"] = json::array();
             });
         },
         "bossFight"},
        {"one purchase option",
         [&](const fs::path& c) {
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
        fs::remove_all(content);
        fs::create_directories(dir);
        fs::copy(fs::path(BEAMCALLER_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
        c.change(content);
        const ToolRun r = Tool("simulate --runs 2 --content \"" + content.string() + "\" " + Out("bad"));
        EXPECT_EQ(r.code, 2) << r.out;
        EXPECT_NE(r.out.find(c.named), std::string::npos) << r.out;
    }
}

}  // namespace
