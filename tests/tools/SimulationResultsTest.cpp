// How the designers' tool writes times, reads its own runs.csv back, slices a batch and reads
// the design values a what-if run changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tools/DesignOverrides.h"
#include "tools/SimulationResults.h"

namespace {

namespace fs = std::filesystem;
using namespace tools;

// Fractions of a second are cut off, not rounded: 59.9 still reads 0:59. From 3600 seconds on the
// form changes: 8941 is 2 x 3600 + 29 x 60 + 1, so 2h29m01s. Hours run on past a day (25h), and a
// negative time reads as 0:00.
TEST(SimulationResults, PlayTimeReadsMinutesThenHours) {
    const std::pair<double, const char*> cases[] = {
        {0, "0:00"},        {59.9, "0:59"},     {125.7, "2:05"},      {3599.9, "59:59"},
        {3600, "1h00m00s"}, {8941, "2h29m01s"}, {90061, "25h01m01s"}, {-3, "0:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatPlayTime(seconds), text) << seconds;
}

// The axis takes the smallest round step that covers the run in at most ten steps, and its end is
// rounded up to a whole step. 600 seconds fit ten steps of 1 minute; 630 seconds (10.5 minutes)
// would need eleven, so the step becomes 2 and the end 12.
TEST(SimulationResults, AxisTicksAtRoundMinutesOrHours) {
    struct Case {
        double seconds;
        double stepMinutes;
        double endMinutes;
    };
    // A run of 105 minutes once ticked at 21, 42, 63 ...
    const Case cases[] = {{600, 1, 10},    {630, 2, 12},     {1800, 5, 30}, {6300, 15, 105},
                          {8941, 15, 150}, {36000, 60, 600}, {30, 1, 1}};
    for (const Case& c : cases) {
        const TimeAxis axis = TimeAxis::For(c.seconds);
        // Whole minutes times 60 are exact in a double, so plain equality holds here.
        EXPECT_EQ(axis.step, c.stepMinutes * 60) << c.seconds;
        EXPECT_EQ(axis.end, c.endMinutes * 60) << c.seconds;
        EXPECT_LE(axis.end / axis.step, 10) << c.seconds;
    }
    // Tick labels take seconds. Under an hour they show minutes, at a whole hour the minutes are
    // left out, and otherwise both are shown.
    EXPECT_EQ(TimeAxis::TickLabel(45 * 60), "45m");
    EXPECT_EQ(TimeAxis::TickLabel(120 * 60), "2h");
    EXPECT_EQ(TimeAxis::TickLabel(90 * 60), "1h30m");
}

TEST(SimulationResults, RunsCsvReadsBackExactlyAndNamesItsFaults) {
    const fs::path dir = fs::path(::testing::TempDir()) / "runs-csv";
    fs::create_directories(dir);
    // The run numbers 0 and 3 leave a gap, so the reader must take them from the file rather than
    // count rows. The two fractional times need enough written digits to come back as the same
    // float, and the last label holds both a comma and quotes, which the format has to escape.
    const std::vector<RunRecord> runs = {
        {0, {{EventType::creatureUnlocked, 0, "Pebble"}, {EventType::playerLevel, 21.716667f, "Lv.2"}}},
        {3, {{EventType::beamUnlocked, 1234.5678f, "Odd, \"quoted\" grade"}}},
    };
    WriteRunsCsv(dir / "runs.csv", runs);
    // rfind with start position 0 can match only at the beginning, so a result of 0 means the file
    // starts with this text.
    EXPECT_EQ(ReadText(dir / "runs.csv").rfind("run,event,time_s,label\n0,creatureUnlocked,0,Pebble\n", 0),
              0u);
    EXPECT_EQ(ReadRunsCsv(dir / "runs.csv"), runs);

    const std::pair<const char*, const char*> faults[] = {
        {"run,event,time,label\n", "not a runs.csv header"},
        {"run,event,time_s,label\nx,playerLevel,1,Lv.1\n", ":2: run"},
        {"run,event,time_s,label\n0,levelUp,1,Lv.1\n", ":2: event"},
        {"run,event,time_s,label\n0,playerLevel,-1,Lv.1\n", ":2: time_s"},
        {"run,event,time_s,label\n0,playerLevel,1\n", ":2: expected"},
        {"run,event,time_s,label\n0,playerLevel,1,\"open\n", ":2: expected"},
    };
    for (const auto& [text, named] : faults) {
        WriteText(dir / "bad.csv", text);
        // The message is checked as well as the type, hence try and catch instead of EXPECT_THROW.
        // ADD_FAILURE records a missing exception and lets the remaining faults run.
        try {
            ReadRunsCsv(dir / "bad.csv");
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.csv"), std::string::npos) << e.what();
        }
    }
    fs::remove_all(dir);
}

TEST(SimulationResults, ShardsSliceEveryRunOnce) {
    RunSetup s;
    s.runs = 10;
    s.shards = 4;
    std::vector<int> all;
    // The setup's own shard number is the loop counter. Shards count from 1, and the loop leaves
    // the value at 5, so it is set again before the next use.
    for (s.shard = 1; s.shard <= 4; ++s.shard)
        for (int i : s.RunIndices()) all.push_back(i);
    // The slices are interleaved, so the joined list is out of order. Once sorted, comparing it
    // with 0 to 9 shows up a run that is missing as well as one handed out twice.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    s.shard = 4;
    // Shard 4 of 4 starts at run 3 and goes on in steps of 4: 3, 7, and then 11, which is past the
    // ten runs.
    EXPECT_EQ(s.RunIndices(), (std::vector<int>{3, 7}));

    s.shard = 2;
    const RunSetup back = RunSetup::FromJson(s.ToJson(), "run.json");
    EXPECT_TRUE(back.SameBatch(s));
    EXPECT_EQ(back.shard, 2);
    nlohmann::json bad = s.ToJson();
    // The JSON keeps shard and shard count as one text. Shard 5 of 4 lies out of range, and
    // reading it must throw rather than give an empty slice.
    bad["shard"] = "5/4";
    EXPECT_THROW(RunSetup::FromJson(bad, "run.json"), std::runtime_error);
}

TEST(SimulationResults, ModelLevelsAndTimesPastTheBudgetAreDropped) {
    RunSetup setup;
    setup.objects = {"Pebble", "Mushroom", "Crate"};
    // A boss fight begun before the end of a 10-minute run finishes after it.
    const std::vector<RunRecord> runs = {
        {0, {{EventType::creatureUnlocked, 0, "Pebble"}, {EventType::creatureUnlocked, 300, "Mushroom"}}},
        {1,
         {{EventType::creatureUnlocked, 0, "Pebble"},
          {EventType::playerLevel, 0, "Lv.1"},
          {EventType::playerLevel, 10, "Lv.3"}}},
    };
    const std::vector<Timeline> t = BuildTimelines(setup, runs);
    ASSERT_EQ(t[0].milestones.size(), 3u);
    // Only run 0 reached the Mushroom, so there is one time. The Crate, reached by neither run,
    // keeps its place in the list with no times.
    EXPECT_EQ(t[0].milestones[1].times, std::vector<float>{300});
    EXPECT_TRUE(t[0].milestones[2].times.empty());
    // Run 1 goes from Lv.1 straight to Lv.3. The list is still filled up to the highest level
    // reached, so Lv.2 has an entry and Lv.3 sits at index 2.
    ASSERT_EQ(t[3].milestones.size(), 3u);  // Lv.1 to Lv.3
    EXPECT_EQ(t[3].milestones[2].name, "Lv.3");
    const std::string tables = TimelineTables(t, 2);
    EXPECT_NE(tables.find("Mushroom"), std::string::npos);
    // A milestone reached by one of the two runs is shown as 1/2.
    EXPECT_NE(tables.find("1/2"), std::string::npos);
}

// Two objects of one name are reached in turn; a run reaches each milestone once; a level's
// label counts only as the game writes it. The digests made run by run (as the batch's threads
// make them) give the same timelines and the same runs.csv as the records.
TEST(SimulationResults, MilestonesOfOneNameAreReachedInTurnOncePerRun) {
    RunSetup setup;
    // The repeated name gives two separate milestones, at index 0 and 1.
    setup.objects = {"Slime", "Slime", "Crate"};
    const std::vector<RunRecord> runs = {
        {0,
         {{EventType::creatureUnlocked, 3, "Slime"},
          {EventType::creatureUnlocked, 2, "Slime"},
          {EventType::creatureUnlocked, 1, "Slime"},
          {EventType::creatureUnlocked, 4, "Crate"},
          {EventType::playerLevel, 10, "Lv.2"},
          {EventType::playerLevel, 11, "Lv.2"},
          {EventType::playerLevel, 12, "Lv.02"},
          {EventType::playerLevel, 13, "Lv.4x"}}},
        {1, {{EventType::creatureUnlocked, 0.5f, "Slime"}, {EventType::beamUnlocked, 7, "Slime"}}},
    };
    const std::vector<Timeline> t = BuildTimelines(setup, runs);
    ASSERT_EQ(t[0].milestones.size(), 3u);
    // Events are matched in record order, not by time: run 0's first Slime event (3) goes to the
    // first milestone, its second (2) to the second, and the third finds no Slime left. Times
    // within a milestone are sorted, so run 1's 0.5 comes before 3.
    EXPECT_EQ(t[0].milestones[0].times, (std::vector<float>{0.5f, 3}));
    EXPECT_EQ(t[0].milestones[1].times, std::vector<float>{2});
    EXPECT_EQ(t[0].milestones[2].times, std::vector<float>{4});
    ASSERT_EQ(t[3].milestones.size(), 4u);  // "Lv.4x" still counts as level 4 reached
    // The repeated Lv.2 at 11 and the differently written Lv.02 at 12 add nothing; the first time,
    // 10, stands.
    EXPECT_EQ(t[3].milestones[1].times, std::vector<float>{10});
    EXPECT_TRUE(t[3].milestones[3].times.empty());
    EXPECT_TRUE(t[1].milestones.empty());

    const TimelineMatcher matcher(setup);
    std::vector<RunDigest> digests;
    for (const RunRecord& r : runs) digests.push_back(matcher.Digest(r));
    const std::vector<Timeline> fromDigests = matcher.Timelines(digests, 6, 3);
    // Asked for six levels, the digests give six milestones where the records gave four. The loop
    // below therefore takes its bounds from t and compares the common part.
    ASSERT_EQ(fromDigests[3].milestones.size(), 6u);
    for (std::size_t k = 0; k < t.size(); ++k)
        for (std::size_t i = 0; i < t[k].milestones.size(); ++i)
            EXPECT_EQ(fromDigests[k].milestones[i].times, t[k].milestones[i].times) << k << " " << i;

    const fs::path dir = fs::path(::testing::TempDir()) / "digested";
    fs::remove_all(dir);
    WriteResults(dir, setup, runs, &digests, 2);
    WriteRunsCsv(dir / "expected.csv", runs);
    EXPECT_EQ(ReadText(dir / "runs.csv"), ReadText(dir / "expected.csv"));
    fs::remove_all(dir);
}

TEST(DesignOverrides, ParsesFileFieldAndValue) {
    const DesignOverride o = DesignOverride::Parse("summonPower.costBase=30");
    EXPECT_EQ(o.file, "summonPower");
    EXPECT_EQ(o.field, "costBase");
    EXPECT_EQ(o.value, "30");
    // The file name ends at the first dot; later dots and indexes belong to the field.
    EXPECT_EQ(DesignOverride::Parse("dailyLoginGifts.prizes[2].amount=5").field, "prizes[2].amount");
    for (const char* bad :
         {"costBase=30", "summonPower.costBase", ".costBase=1", "a.=1", "a.b[x]=1", "a.b[]=1"})
        EXPECT_THROW(DesignOverride::Parse(bad), std::invalid_argument) << bad;

    // Commas inside brackets do not split, so [1,2] stays one value, and the blank before 20 is
    // trimmed. An empty value between two commas is refused.
    const std::vector<DesignOverride> sweep = ParseSweep("summonPower.costBase=10, 20,[1,2]");
    ASSERT_EQ(sweep.size(), 3u);
    EXPECT_EQ(sweep[1].value, "20");
    EXPECT_EQ(sweep[2].value, "[1,2]");
    EXPECT_THROW(ParseSweep("summonPower.costBase=10,,20"), std::invalid_argument);
}

TEST(DesignOverrides, ScratchCopyChangesOnlyTheNamedValue) {
    const DesignOverride change = DesignOverride::Parse("03_stoneTroll.baseDefense=55.5");
    // Declared outside the block so that the path can still be checked after the scratch object's
    // destructor has run.
    fs::path dir;
    {
        ScratchContent scratch(BEAMCALLER_CONTENT_DIR, {change});
        dir = scratch.dir();
        const fs::path file = dir / "MyResources" / "EnemyDataSO" / "03_stoneTroll.json";
        const nlohmann::json doc = nlohmann::json::parse(ReadText(file));
        // The named value has changed while its neighbour in the same file and the Art folder are
        // there as before.
        EXPECT_EQ(doc["baseDefense"], 55.5);
        EXPECT_EQ(doc["enemyName"], "Troll Rock");
        EXPECT_TRUE(fs::exists(dir / "Art"));
    }
    EXPECT_FALSE(fs::exists(dir)) << "the scratch copy outlived its run";
    const nlohmann::json shipped = nlohmann::json::parse(
        ReadText(fs::path(BEAMCALLER_CONTENT_DIR) / "MyResources" / "EnemyDataSO" / "03_stoneTroll.json"));
    // This also relies on the content's own baseDefense differing from 55.5; if the design ever
    // takes that value, choose another one for the test.
    EXPECT_NE(shipped["baseDefense"], 55.5);

    // These texts all have a valid file.field=value form; they fail against the content itself: an
    // unknown file, a misspelt member, a text where a number stands, the protected guid and an
    // index past the end of the array.
    const std::pair<const char*, const char*> faults[] = {
        {"nowhere.costBase=1", "no design file"},
        {"summonPower.costBas=1", "no member \"costBas\""},
        {"summonPower.costBase=abc", "is a number, not a text"},
        {"summonPower.guid=\"x\"", "cannot be changed"},
        {"dailyLoginGifts.prizes[99].amount=1", "no element [99]"},
    };
    for (const auto& [text, named] : faults) {
        try {
            ScratchContent scratch(BEAMCALLER_CONTENT_DIR, {DesignOverride::Parse(text)});
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << text << ": " << e.what();
        }
    }
}

}  // namespace
