/*
 * Replaces a file through a flushed temporary file and a rename, and picks the better of file and
 * backup when loading. Write prepares "<name>.tmp", lets KeepBackup give the present content the
 * ".bak" name, renames the temporary file into place and flushes the folder. Load reads both files
 * through ReadAll, has the caller's decoder judge them, moves refused ones aside and lets Newer
 * choose. Failures come back as text in `error` or in the LoadResult. The object holds only the
 * path, so what passes between the calls is on disk.
 */
#include "game/Utility/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include "engine/core/FileWrite.h"

namespace fs = std::filesystem;

namespace {

std::string SystemError(const std::string& what, const fs::path& which, int err) {
    return what + " " + which.string() + ": " + std::strerror(err);
}

// Appends to the whole name, extension included: "a.dat" becomes "a.dat.tmp" in the same folder,
// which keeps later renames within one folder.
std::filesystem::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

// Writes all bytes to a new file, flushes it to disk and closes it.
bool WriteFlushed(const fs::path& target, std::span<const std::uint8_t> bytes, std::string& error) {
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = SystemError("cannot create", target, errno);
        return false;
    }
    if (!engine::WriteAll(fd, bytes.data(), bytes.size())) {
        error = SystemError("cannot write", target, errno);
        ::close(fd);
        ::unlink(target.c_str());
        return false;
    }
    // Flushed before any caller renames it; otherwise a crash could leave the final name on a file
    // whose bytes never reached the disk.
    if (::fsync(fd) != 0) {
        error = SystemError("cannot flush", target, errno);
        ::close(fd);
        ::unlink(target.c_str());
        return false;
    }
    // Some file systems report a failed write only at close, so this too must succeed before the
    // file counts as written.
    if (::close(fd) != 0) {
        error = SystemError("cannot close", target, errno);
        ::unlink(target.c_str());
        return false;
    }
    return true;
}

// A file size limit (ulimit -f) kills the writer with SIGXFSZ unless the signal is ignored;
// ignored, the write fails with EFBIG and the old files stay, as for a full disk.
void IgnoreFileSizeSignal() {
    // The static initializer runs once per process, and only the default action is replaced, so a
    // handler installed elsewhere stays.
    static const bool once = [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            ::sigaction(SIGXFSZ, &ignore, nullptr);
        }
        return true;
    }();
    (void)once;
}

// A rename is an entry in the folder, so it is sure to survive a power loss only once the folder
// itself is flushed.
bool FlushFolder(const fs::path& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = SystemError("cannot open folder", folder, errno);
        return false;
    }
    bool ok = true;
    if (::fsync(fd) != 0 && errno != EINVAL) {  // some file systems cannot flush folders
        error = SystemError("cannot flush folder", folder, errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = SystemError("cannot close folder", folder, errno);
        ok = false;
    }
    return ok;
}

// Succeeds when the name is already gone, so callers can remove files without checking for them
// first.
bool Unlink(const fs::path& p, std::string& error) {
    // ENOTDIR: no folder, so nothing in it to remove.
    if (::unlink(p.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) {
        error = SystemError("cannot remove", p, errno);
        return false;
    }
    return true;
}

// True for whatever bears the name, even a folder or a dangling link, because lstat does not
// follow links. ReadAll is what insists on a regular file.
bool IsFile(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

// Makes `backup` hold what `source` holds now. A hard link costs nothing; where the file
// system has none, a flushed copy does the same.
bool KeepBackup(const fs::path& source, const fs::path& backup, std::string& error) {
    // link() fails if the new name exists, so the old backup has to go first.
    if (!Unlink(backup, error)) return false;
    if (::link(source.c_str(), backup.c_str()) == 0) return true;
    int err = errno;
    // These errors mean that a link cannot be made here, and the copy below takes over; other
    // errors end the attempt.
    if (err != EXDEV && err != EPERM && err != EMLINK && err != ENOTSUP && err != ENOSYS &&
        err != EOPNOTSUPP) {
        error = SystemError("cannot keep backup", backup, err);
        return false;
    }
    auto bytes = DurableFile::ReadAll(source, error);
    if (!bytes) return false;
    // The copy is completed under its own name and then renamed, so a half-written copy never
    // bears the backup's name.
    fs::path copy = WithSuffix(backup, ".tmp");
    if (!WriteFlushed(copy, *bytes, error)) return false;
    if (::rename(copy.c_str(), backup.c_str()) != 0) {
        error = SystemError("cannot rename", copy, errno);
        ::unlink(copy.c_str());
        return false;
    }
    return true;
}

}  // namespace

DurableFile::DurableFile(fs::path path) : path_(std::move(path)) {}

fs::path DurableFile::TempPath() const {
    return WithSuffix(path_, ".tmp");
}
fs::path DurableFile::BackupPath() const {
    return WithSuffix(path_, ".bak");
}

bool DurableFile::Exists() const {
    return IsFile(path_);
}
bool DurableFile::BackupExists() const {
    return IsFile(BackupPath());
}

// The order matters: the new bytes are on disk before the old file is touched, and the backup is a
// second name for the old content before the rename takes the first one away. The file's own name
// therefore never goes missing in between.
bool DurableFile::Write(std::span<const std::uint8_t> bytes, std::string& error) const {
    IgnoreFileSizeSignal();
    fs::path folder = path_.parent_path();
    // A bare file name has an empty parent path, which open() would reject.
    if (folder.empty()) folder = ".";
    fs::path temp = TempPath();
    if (!WriteFlushed(temp, bytes, error)) return false;
    // With no file in place, as after Load moved it aside, the existing backup is left as it is.
    if (IsFile(path_) && !KeepBackup(path_, BackupPath(), error)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        error = SystemError("cannot rename", temp, errno);
        ::unlink(temp.c_str());
        return false;
    }
    return FlushFolder(folder, error);
}

std::optional<std::vector<std::uint8_t>> DurableFile::ReadAll(const fs::path& which, std::string& error,
                                                              std::size_t maxBytes) {
    // Not blocking: opening a named pipe for reading would wait for a writer forever.
    int fd = ::open(which.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = SystemError("cannot open", which, errno);
        return std::nullopt;
    }
    // Checked on the open descriptor, not the path, so the file inspected is the one that is read.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = SystemError("cannot inspect", which, errno);
        ::close(fd);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = which.string() + " is not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    // Closes the descriptor as well, so both callers can return its result directly.
    auto tooLarge = [&](std::uint64_t size) {
        error = which.string() + " is " + std::to_string(size) + " bytes, more than the " +
                std::to_string(maxBytes) + " a save can take";
        ::close(fd);
        return std::nullopt;
    };
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return tooLarge(static_cast<std::uint64_t>(st.st_size));
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = SystemError("cannot read", which, errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
        if (out.size() > maxBytes) return tooLarge(out.size());  // grew while being read
    }
    ::close(fd);
    return out;
}

// rename() silently replaces an existing target, so a free name is sought first: the plain stamp,
// then the stamp with "-1", "-2" and so on for files moved within the same second.
std::optional<fs::path> DurableFile::MoveAside(const fs::path& which, std::string& error,
                                               const std::string& why) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string suffix = "." + why + "-" + stamp;
    fs::path target = WithSuffix(which, suffix);
    for (int i = 1; IsFile(target); ++i) target = WithSuffix(which, suffix + "-" + std::to_string(i));
    if (::rename(which.c_str(), target.c_str()) != 0) {
        error = SystemError("cannot move aside", which, errno);
        return std::nullopt;
    }
    return target;
}

// The backup wins only with a strictly higher count: file 7 and backup 8 give the backup, while 8
// and 8, or a file without a count, give the file.
DurableFile::Source DurableFile::Newer(const Verdict* primary, const Verdict* backup) {
    if (!primary) return backup ? Source::backup : Source::none;
    if (!backup) return Source::primary;
    // Only two counted files can be told apart; otherwise the file is the one in place.
    if (primary->generation && backup->generation && *backup->generation > *primary->generation)
        return Source::backup;
    return Source::primary;
}

DurableFile::LoadResult DurableFile::Load(const Decode& decode) const {
    LoadResult result;
    std::string error;
    // A temporary file is only ever a write that did not finish; the file itself is intact.
    if (!Unlink(TempPath(), error)) result.problems.push_back(error);

    // Returns nothing both for an absent file and for a refused one, but only the refused one is
    // counted, reported and moved aside.
    auto attempt = [&](const fs::path& which, Source source) -> std::optional<Verdict> {
        if (!IsFile(which)) return std::nullopt;
        std::string reason;
        if (auto bytes = ReadAll(which, reason)) {
            Verdict verdict = decode(*bytes, source);
            if (verdict.error.empty()) return verdict;
            reason = verdict.error;
        }
        ++result.refused;
        std::string problem = which.string() + " cannot be loaded: " + reason;
        std::string moveError;
        if (auto aside = MoveAside(which, moveError))
            problem += "; moved to " + aside->string();
        else
            problem += "; " + moveError;
        result.problems.push_back(std::move(problem));
        return std::nullopt;
    };
    const std::optional<Verdict> primary = attempt(path_, Source::primary);
    const std::optional<Verdict> backup = attempt(BackupPath(), Source::backup);
    // Both files have been tried by now, since the choice needs both verdicts.
    result.source = Newer(primary ? &*primary : nullptr, backup ? &*backup : nullptr);
    // The maximum covers the file not chosen too, so the next write's count can exceed both.
    for (const auto* v : {&primary, &backup})
        if (*v && (*v)->generation) result.generation = std::max(result.generation, *(*v)->generation);
    if (result.source == Source::none) return result;

    const Verdict& chosen = result.source == Source::primary ? *primary : *backup;
    result.unchecked = !chosen.generation;
    // Newer prefers a backup over a decoded file only when both have generations, so both can be
    // dereferenced here.
    if (result.source == Source::backup && primary) {
        std::string note = path_.string() + " holds generation " + std::to_string(*primary->generation) +
                           ", older than its backup's " + std::to_string(*backup->generation) +
                           ": the backup is loaded";
        std::string moveError;
        // Left in place, the older file would become the backup at the next Write, and the newer
        // content just loaded would lose its name.
        if (auto aside = MoveAside(path_, moveError, "older"))
            note += "; the older file moved to " + aside->string();
        else
            note += "; " + moveError;
        result.notes.push_back(std::move(note));
    }
    return result;
}

// Each call stands before "&& ok", so a failure does not stop the later removals; `error` then
// tells of the last one that failed.
bool DurableFile::Remove(std::string& error) const {
    bool ok = Unlink(path_, error);
    ok = Unlink(BackupPath(), error) && ok;
    ok = Unlink(TempPath(), error) && ok;
    return ok;
}
