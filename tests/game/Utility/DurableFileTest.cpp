/*
 * Exercises a file store that keeps the previous content as a backup, using real files in a
 * temporary folder. A test writes through the store or plants files behind its back, then compares
 * what is on disk with what a load reports. The fixture's Load gives the store a decoder that
 * keeps the text of the file and of the backup apart, and result.source then picks the one to
 * compare. Because file() builds a new object on each call, whatever carries over between the
 * steps of a test has to come from the disk.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/Utility/DurableFile.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string Text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the content directly, without the store, so no backup is made. The unnamed stream
// closes at the end of the statement, which puts the bytes in the file before the next step looks
// at it.
void Put(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Accepts only contents that start with "ok".
std::string Decode(const std::vector<std::uint8_t>& bytes, std::string* loaded) {
    std::string s(bytes.begin(), bytes.end());
    // rfind with position 0 can match only at the start, so this is a prefix test. The returned
    // text is the reason that a load later reports in its problems.
    if (s.rfind("ok", 0) != 0) return "not a record";
    *loaded = s;
    return "";
}

// Directory order is unspecified, so callers compare the count and use an index only once they
// know there is exactly one copy.
std::vector<fs::path> CorruptCopies(const fs::path& folder) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
    return out;
}

class DurableFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests running in parallel out of each other's
        // folders. An earlier run that died may have left the same name behind, hence the removal
        // first.
        folder =
            fs::temp_directory_path() / ("durable-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    DurableFile::LoadResult Load(std::string& loaded) {
        // Both files are decoded; `loaded` is the one chosen.
        std::string fromFile, fromBackup;
        auto result = file().Load([&](const std::vector<std::uint8_t>& b, DurableFile::Source which) {
            return DurableFile::Verdict(
                Decode(b, which == DurableFile::Source::primary ? &fromFile : &fromBackup));
        });
        // With source none the caller's string keeps the value it had.
        if (result.source != DurableFile::Source::none)
            loaded = result.source == DurableFile::Source::primary ? fromFile : fromBackup;
        return result;
    }
    DurableFile file() const { return DurableFile(folder / "save.dat"); }

    fs::path folder;
};

TEST_F(DurableFileTest, WriteReplacesContentAndKeepsThePreviousAsBackup) {
    std::string error;
    ASSERT_TRUE(file().Write(Bytes("ok one"), error)) << error;
    // The first write finds no earlier file, so there is nothing to keep as a backup yet.
    EXPECT_FALSE(file().BackupExists());
    ASSERT_TRUE(file().Write(Bytes("ok two"), error)) << error;
    EXPECT_EQ(Text(file().Path()), "ok two");
    EXPECT_EQ(Text(file().BackupPath()), "ok one");
    EXPECT_FALSE(fs::exists(file().TempPath()));
}

TEST_F(DurableFileTest, LoadRemovesAStaleTemporaryFileAndReadsTheFile) {
    std::string error, loaded;
    ASSERT_TRUE(file().Write(Bytes("ok saved"), error));
    // This text also starts with "ok", so the decoder would accept it. Only the comparison with
    // "ok saved" shows that the temporary file was not taken for the real one.
    Put(file().TempPath(), "ok half wri");
    auto result = Load(loaded);
    EXPECT_EQ(result.source, DurableFile::Source::primary);
    EXPECT_EQ(loaded, "ok saved");
    EXPECT_FALSE(fs::exists(file().TempPath()));
    EXPECT_TRUE(result.problems.empty());
}

TEST_F(DurableFileTest, UnreadableFileIsMovedAsideAndTheBackupLoaded) {
    std::string error, loaded;
    ASSERT_TRUE(file().Write(Bytes("ok old"), error));
    ASSERT_TRUE(file().Write(Bytes("ok new"), error));
    // The two writes left "ok new" in the file and "ok old" in the backup. Spoiling the file makes
    // the backup the only content that decodes.
    Put(file().Path(), "garbage");
    auto result = Load(loaded);
    EXPECT_EQ(result.source, DurableFile::Source::backup);
    EXPECT_EQ(loaded, "ok old");
    // Loading the backup does not put it back in the file's place: the path stays free until the
    // next write.
    EXPECT_FALSE(file().Exists());
    auto aside = CorruptCopies(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Text(aside[0]), "garbage");
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_NE(result.problems[0].find("save.dat cannot be loaded: not a record"), std::string::npos);
    EXPECT_NE(result.problems[0].find(aside[0].filename().string()), std::string::npos);

    // The next write neither overwrites the moved copy nor replaces the good backup.
    ASSERT_TRUE(file().Write(Bytes("ok after"), error));
    // The path was empty when "ok after" was written, so no file was there to become the backup
    // and "ok old" stays.
    EXPECT_EQ(Text(file().BackupPath()), "ok old");
    EXPECT_EQ(Text(aside[0]), "garbage");
}

TEST_F(DurableFileTest, NothingReadableMovesBothAsideAndStartsEmpty) {
    std::string loaded;
    Put(file().Path(), "");
    // Neither file starts with "ok", so each gives one problem and one moved copy, and both paths
    // end up free.
    Put(file().BackupPath(), "bad");
    auto result = Load(loaded);
    EXPECT_EQ(result.source, DurableFile::Source::none);
    EXPECT_EQ(result.problems.size(), 2u);
    EXPECT_EQ(CorruptCopies(folder).size(), 2u);
    EXPECT_FALSE(file().Exists());
    EXPECT_FALSE(file().BackupExists());
}

TEST_F(DurableFileTest, MovingAsideTwiceInOneSecondKeepsBoth) {
    std::string error;
    Put(folder / "x", "1");
    auto first = DurableFile::MoveAside(folder / "x", error);
    // The second move follows at once, so a name that varied only with the second would collide
    // with the first. The returned paths must differ and each must hold its own content.
    Put(folder / "x", "2");
    auto second = DurableFile::MoveAside(folder / "x", error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);
    EXPECT_EQ(Text(*first), "1");
    EXPECT_EQ(Text(*second), "2");
}

TEST_F(DurableFileTest, FailedWriteLeavesTheOldFilesAndNamesTheFile) {
    std::string error;
    ASSERT_TRUE(file().Write(Bytes("ok one"), error));
    ASSERT_TRUE(file().Write(Bytes("ok two"), error));
    // The write has to fail before it touches the file or the backup, so both must still hold what
    // the two earlier writes left.
    fs::create_directory(file().TempPath());  // the temporary file cannot be created
    EXPECT_FALSE(file().Write(Bytes("ok three"), error));
    EXPECT_NE(error.find("save.dat.tmp"), std::string::npos) << error;
    EXPECT_EQ(Text(file().Path()), "ok two");
    EXPECT_EQ(Text(file().BackupPath()), "ok one");

    // The parent folder does not exist. The write must report that and not succeed by creating it.
    DurableFile nowhere(folder / "missing" / "save.dat");
    EXPECT_FALSE(nowhere.Write(Bytes("ok"), error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST_F(DurableFileTest, RemoveDeletesFileBackupAndTemporary) {
    std::string error;
    ASSERT_TRUE(file().Write(Bytes("ok one"), error));
    ASSERT_TRUE(file().Write(Bytes("ok two"), error));
    Put(file().TempPath(), "x");
    ASSERT_TRUE(file().Remove(error)) << error;
    EXPECT_FALSE(file().Exists());
    EXPECT_FALSE(file().BackupExists());
    EXPECT_FALSE(fs::exists(file().TempPath()));
    EXPECT_TRUE(file().Remove(error));  // nothing left to remove is no failure
}

TEST_F(DurableFileTest, AFileOlderThanItsBackupIsMovedAsideAndTheBackupLoaded) {
    // "ok <generation>": a file that says its generation.
    auto load = [&](std::string& loaded) {
        std::string fromFile, fromBackup;
        auto result = file().Load([&](const std::vector<std::uint8_t>& b, DurableFile::Source which) {
            std::string* into = which == DurableFile::Source::primary ? &fromFile : &fromBackup;
            std::string error = Decode(b, into);
            // substr(3) skips "ok ", so "ok 5" gives generation 5. Both files must decode here: a
            // refused one leaves its string empty and substr would throw std::out_of_range.
            return DurableFile::Verdict(error, std::stoull(into->substr(3)));
        });
        loaded = result.source == DurableFile::Source::primary ? fromFile : fromBackup;
        return result;
    };
    Put(file().Path(), "ok 5");  // restored by hand over generation 9
    // Both files decode, so only the generations decide: 5 is below 9, and the backup wins. The
    // event goes into notes, with the file moved to an "older" name and not a "corrupt" one.
    Put(file().BackupPath(), "ok 9");
    std::string loaded;
    auto result = load(loaded);
    EXPECT_EQ(result.source, DurableFile::Source::backup);
    EXPECT_EQ(loaded, "ok 9");
    EXPECT_EQ(result.generation, 9u);
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_NE(result.notes[0].find("holds generation 5, older than its backup's 9"), std::string::npos)
        << result.notes[0];
    EXPECT_FALSE(file().Exists());
    // The end of the name is not known here, so the folder is searched for the prefix together
    // with the content.
    bool kept = false;
    for (auto& e : fs::directory_iterator(folder))
        kept |= e.path().filename().string().rfind("save.dat.older-", 0) == 0 && Text(e.path()) == "ok 5";
    EXPECT_TRUE(kept) << "the restored file is kept";

    Put(file().Path(), "ok 10");  // the usual order: the file is the newer
    result = load(loaded);
    EXPECT_EQ(result.source, DurableFile::Source::primary);
    EXPECT_EQ(loaded, "ok 10");
    EXPECT_TRUE(result.notes.empty());
}

TEST_F(DurableFileTest, OnlyRegularFilesOfASaneSizeAreRead) {
    // make plants something at the save path, and error is a part of the message expected from
    // reading it.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* error;
    } cases[] = {
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "not a regular file"},
        {"a link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
        {"300 MB",
         [](const fs::path& p) {
             // The content starts with "ok", so the size is the only ground for refusing it. 300
             // << 20 is 314572800, the number in the expected message.
             Put(p, "ok");
             fs::resize_file(p, std::uintmax_t{300} << 20);  // sparse: nothing is written
         },
         "is 314572800 bytes, more than the 16777216"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::string error;
        ASSERT_TRUE(file().Write(Bytes("ok backup"), error));
        // The second write turns "ok backup" into the backup. The file itself is then removed to
        // make room for what the case plants.
        ASSERT_TRUE(file().Write(Bytes("ok lost"), error));
        fs::remove(file().Path());
        c.make(file().Path());
        // Opening a pipe that has no writer normally blocks, and /dev/zero never ends, so a plain
        // open and read would hang the test here instead of failing it.
        EXPECT_FALSE(DurableFile::ReadAll(file().Path(), error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        std::string loaded;
        auto result = Load(loaded);
        EXPECT_EQ(result.source, DurableFile::Source::backup);
        EXPECT_EQ(loaded, "ok backup");
        EXPECT_EQ(CorruptCopies(folder).size(), 1u) << "moved aside, not followed or removed";
    }
}

TEST_F(DurableFileTest, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
    std::string error;
    ASSERT_TRUE(file().Write(Bytes("ok small"), error));
    // The limit is set in a child process because it would otherwise hold for the remaining tests
    // too. The child reports through its exit status and leaves with _exit, so it never returns
    // into the test runner.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit limit {
            4096, 4096
        };  // ulimit -f 4
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string why;
        // 65536 bytes are sixteen times the limit of 4096, so the write cannot complete.
        bool ok = file().Write(std::vector<std::uint8_t>(65536, 'k'), why);
        ::_exit(!ok && why.find("File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Passing the limit raises SIGXFSZ, whose default action kills the process. WIFEXITED tells
    // that apart from a write that returned false with an error text.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with EFBIG";
    EXPECT_EQ(Text(file().Path()), "ok small");
    EXPECT_FALSE(fs::exists(file().TempPath()));
}

}  // namespace
