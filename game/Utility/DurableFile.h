#pragma once
// A file that is replaced whole and never lost: the new content goes to "<name>.tmp",
// is flushed to disk and renamed over the file, and the previous content is kept as
// "<name>.bak". A crash at any moment leaves the old or the new content, never a mix.
// A file that cannot be decoded is moved aside under a time stamp, never overwritten.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class DurableFile {
public:
    explicit DurableFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path TempPath() const;
    std::filesystem::path BackupPath() const;

    // Replaces the content. On failure the files on disk are as before and `error` says why.
    bool Write(std::span<const std::uint8_t> bytes, std::string& error) const;

    enum class Source { none, primary, backup };
    struct LoadResult {
        Source source = Source::none;
        // Every file that could not be used, with the reason and where it was moved.
        std::vector<std::string> problems;
    };
    // Decodes the file, or the backup when the file is unusable. `decode` returns an empty
    // text when it accepted the bytes, else the reason. A stale temporary file is removed
    // first; a file that exists but does not decode is moved aside.
    LoadResult Load(const std::function<std::string(const std::vector<std::uint8_t>&)>& decode) const;

    bool Exists() const;
    bool BackupExists() const;
    // Removes the file, its backup and a stale temporary file.
    bool Remove(std::string& error) const;

    // Renames `which` to "<which>.corrupt-YYYYMMDDTHHMMSSZ" (with a suffix if taken).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& which,
                                                          std::string& error);
    static std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& which,
                                                            std::string& error);

private:
    std::filesystem::path path_;
};
