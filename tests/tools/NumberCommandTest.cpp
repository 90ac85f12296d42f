/*
 * Runs the design tool's number command through a shell and compares its printed lines and exit
 * code with fixed expectations. Values come as arguments or, when none are given, on standard
 * input. Each value gives one output line in its own place, so an error does not shift or stop the
 * ones after it. Exit code 2 means an entry or option was refused; a warning alone leaves it at 0.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tests/tools/RunCommand.h"

namespace {

// Runs a shell line with the design tool as $TOOL.
CommandRun Shell(const std::string& line) {
    // The assignment is a statement of its own because a prefix on the command itself would come
    // too late for "$TOOL" to expand.
    return RunCommand("TOOL='" BEAMCALLER_DESIGN_TOOL "'; " + line);
}

TEST(NumberCommandTest, FormatsEachValueOnItsLine) {
    struct Case {
        const char* args;
        // 999999 is 999.999K, which one decimal rounds to 1000.0K without moving to the next
        // suffix.
        const char* out;
    } cases[] = {
        {"999999 1500 1e21", "1000.0K\n1.5K\n1.000000e+021\n"},
        {"--format F1 0.25 -5000", "0.3\n-5000.0\n"},
    };
    for (const auto& c : cases) {
        const CommandRun run = Shell(std::string("\"$TOOL\" number format ") + c.args);
        EXPECT_EQ(run.out, c.out) << c.args;
        EXPECT_EQ(run.code, 0) << c.args;
    }
}

TEST(NumberCommandTest, BadEntriesPrintAnErrorLineAndExitTwoAfterTheRest) {
    CommandRun run = Shell("\"$TOOL\" number parse 1.5K 5Z 2M300K");
    // Parts add up: 2M300K is 2000000 + 300000.
    EXPECT_EQ(run.out, "1500\nerror: Cannot Convert name to multiplier\n2300000\n");
    EXPECT_EQ(run.code, 2);

    run = Shell("\"$TOOL\" number format abc 12");
    EXPECT_EQ(run.out, "error: \"abc\" is not a number\n12\n");
    EXPECT_EQ(run.code, 2);

    run = Shell("\"$TOOL\" number format --format G 1 2>&1");
    EXPECT_NE(run.out.find("\"G\""), std::string::npos) << run.out;
    EXPECT_EQ(run.code, 2);
}

// Read as the game reads it, with a word to the designer when no digit was read.
TEST(NumberCommandTest, TextWithoutDigitsKeepsTheGamesValueAndWarns) {
    CommandRun run = Shell("\"$TOOL\" number parse abc K 1.5K 2>/dev/null");
    EXPECT_EQ(run.out, "inf\n1000\n1500\n");
    EXPECT_EQ(run.code, 0);
    // The order of redirections matters: errors take over the captured output first, then normal
    // output is dropped, leaving only warnings.
    run = Shell("\"$TOOL\" number parse abc K 1.5K '' 2>&1 >/dev/null");
    EXPECT_NE(run.out.find("warning: \"abc\" holds no digit; the game reads it as inf"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"K\" holds no digit"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("1.5K"), std::string::npos) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
}

TEST(NumberCommandTest, ReadsStdinLineByLine) {
    CommandRun run = Shell("printf '1.5K\\n\\n-3B\\r\\n' | \"$TOOL\" number parse");
    // The blank line reads as 0, and the carriage return before the newline is ignored.
    EXPECT_EQ(run.out, "1500\n0\n-3000000000\n");
    EXPECT_EQ(run.code, 0);

    run = Shell("printf '1250\\nx\\n' | \"$TOOL\" number format");
    EXPECT_EQ(run.out, "1.3K\nerror: \"x\" is not a number\n");
    EXPECT_EQ(run.code, 2);
}

TEST(NumberCommandTest, HelpForEachSubcommand) {
    for (const char* sub : {"number", "number format", "number parse"}) {
        const CommandRun run = Shell(std::string("\"$TOOL\" ") + sub + " --help");
        EXPECT_EQ(run.code, 0) << sub;
        EXPECT_NE(run.out.find("Usage:"), std::string::npos) << sub;
    }
}

}  // namespace
