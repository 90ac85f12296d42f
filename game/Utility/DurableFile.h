#pragma once
// A file that is replaced whole and never lost: the new content goes to "<name>.tmp",
// is flushed to disk and renamed over the file, and the previous content is kept as
// "<name>.bak". A crash at any moment leaves the old or the new content, never a mix.
// A file that cannot be decoded is moved aside under a time stamp, never overwritten.
// Where both decode, the one whose decoder reports the higher generation wins.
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

    // What a decoder says of one file: accepted when `error` is empty; the generation is
    // the count of writes the file says it is, none when it does not say.
    struct Verdict {
        std::string error;
        std::optional<std::uint64_t> generation;
        Verdict(std::string e = {}, std::optional<std::uint64_t> g = {})
            : error(std::move(e)), generation(g) {}
    };
    using Decode = std::function<Verdict(const std::vector<std::uint8_t>&, Source which)>;

    struct LoadResult {
        Source source = Source::none;
        // Every file that could not be used, with the reason and where it was moved.
        std::vector<std::string> problems;
        // Files that were there and were not used for another reason (an older generation).
        std::vector<std::string> notes;
        // The highest generation among the files that decoded: the next write counts on.
        std::uint64_t generation = 0;
        // The chosen file says no generation (the platform's serializer wrote it).
        bool unchecked = false;
        // Files that were there and were refused (moved aside).
        int refused = 0;
    };
    // Decodes the file and its backup and keeps the newer: the one with the higher
    // generation where both say one, else the file, else the backup. `decode` is called once
    // for each that exists, the file first. A stale temporary file is removed first; a file
    // that does not decode is moved aside as "corrupt", a file older than its backup as
    // "older", so a copy restored by hand is never lost.
    LoadResult Load(const Decode& decode) const;

    // Which of two decoded files to keep (nullptr: absent or refused).
    static Source Newer(const Verdict* primary, const Verdict* backup);

    bool Exists() const;
    bool BackupExists() const;
    // Removes the file, its backup and a stale temporary file.
    bool Remove(std::string& error) const;

    // Renames `which` to "<which>.<why>-YYYYMMDDTHHMMSSZ" (with a suffix if taken).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& which,
                                                          std::string& error,
                                                          const std::string& why = "corrupt");
    // Far beyond any real record; a larger file is refused before it is read.
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
    // Reads a regular file of at most `maxBytes`; a device, a pipe or a folder is refused
    // without being read (or waited on).
    static std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& which,
                                                            std::string& error,
                                                            std::size_t maxBytes = kMaxBytes);

private:
    std::filesystem::path path_;
};
