#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/Utility/DurableFile.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

std::string Text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Accepts only contents that start with "ok".
std::string Decode(const std::vector<std::uint8_t>& bytes, std::string* loaded) {
    std::string s(bytes.begin(), bytes.end());
    if (s.rfind("ok", 0) != 0) return "not a record";
    *loaded = s;
    return "";
}

std::vector<fs::path> CorruptCopies(const fs::path& folder) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
    return out;
}

class DurableFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("durable-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    DurableFile::LoadResult Load(std::string& loaded) {
        return file().Load([&](const std::vector<std::uint8_t>& b) { return Decode(b, &loaded); });
    }
    DurableFile file() const { return DurableFile(folder / "save.dat"); }

    fs::path folder;
};

TEST_F(DurableFileTest, WriteReplacesContentAndKeepsThePreviousAsBackup) {
    std::string error;
    ASSERT_TRUE(file().Write(Bytes("ok one"), error)) << error;
    EXPECT_FALSE(file().BackupExists());
    ASSERT_TRUE(file().Write(Bytes("ok two"), error)) << error;
    EXPECT_EQ(Text(file().Path()), "ok two");
    EXPECT_EQ(Text(file().BackupPath()), "ok one");
    EXPECT_FALSE(fs::exists(file().TempPath()));
}

TEST_F(DurableFileTest, LoadRemovesAStaleTemporaryFileAndReadsTheFile) {
    std::string error, loaded;
    ASSERT_TRUE(file().Write(Bytes("ok saved"), error));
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
    Put(file().Path(), "garbage");
    auto result = Load(loaded);
    EXPECT_EQ(result.source, DurableFile::Source::backup);
    EXPECT_EQ(loaded, "ok old");
    EXPECT_FALSE(file().Exists());
    auto aside = CorruptCopies(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Text(aside[0]), "garbage");
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_NE(result.problems[0].find("save.dat cannot be loaded: not a record"), std::string::npos);
    EXPECT_NE(result.problems[0].find(aside[0].filename().string()), std::string::npos);

    // The next write neither overwrites the moved copy nor replaces the good backup.
    ASSERT_TRUE(file().Write(Bytes("ok after"), error));
    EXPECT_EQ(Text(file().BackupPath()), "ok old");
    EXPECT_EQ(Text(aside[0]), "garbage");
}

TEST_F(DurableFileTest, NothingReadableMovesBothAsideAndStartsEmpty) {
    std::string loaded;
    Put(file().Path(), "");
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
    fs::create_directory(file().TempPath());  // the temporary file cannot be created
    EXPECT_FALSE(file().Write(Bytes("ok three"), error));
    EXPECT_NE(error.find("save.dat.tmp"), std::string::npos) << error;
    EXPECT_EQ(Text(file().Path()), "ok two");
    EXPECT_EQ(Text(file().BackupPath()), "ok one");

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

}  // namespace
