#pragma once
// Owns the live save record: loads it at creation (or builds a new one from the design
// data), and writes it whole once something marked it dirty: at most once a frame and at
// most once a second of real time, so a crash loses at most that second. A flash disk and a
// battery pay for every write, and the record changes on most frames.
//
// The end of a frame only turns the record into bytes when the writer thread of the
// manager's own is idle and the second since the last write is over; the thread puts the
// bytes on disk (see SaveWriter), so a slow disk never holds up a frame. Whatever is not yet
// written is written when the game goes to the background, before the manager goes (scene
// reset, quitting), and before anything that reads or removes the file.
//
// The file is replaced durably (see DurableFile): a crash mid-write keeps the last good
// record, the previous good file is kept as a backup, and a file that does not decode is
// moved aside under a time stamp and never overwritten. Each file ends in a check and a
// generation (see SaveTrailer) that the platform's reader skips: a damaged file that still
// decodes is refused, and of file and backup the newer is loaded.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Utility/DataFolderLock.h"
#include "game/Utility/DurableFile.h"
#include "game/Utility/LiveInstance.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveWriter.h"
#include "game/Utility/UnknownEntries.h"

class SavableScriptableObject;
class GameDesignSO;

class SaveLoadManager : public engine::Component, private LiveInstance<SaveLoadManager> {
public:
    // Created after the registry and the configuration root, before every reader of the
    // record. The write happens in EndOfFrameSave, whose order is the latest of all.
    static constexpr int executionOrder = -900;
    static inline const std::string fileName = "/playerDataV2.dat";

    static SaveLoadManager* Instance() { return LiveInstance<SaveLoadManager>::Live(); }
    // The live record, or null before there is one: what play and the interface hand to the
    // design assets, which never look for it themselves.
    static PlayerData* LiveRecord() { return Instance() ? &Instance()->playerData : nullptr; }

    // How records become bytes and back; the file binding by default. A deserializer returns
    // an empty text when it filled the record, else the reason it refused the bytes.
    struct Codec {
        std::function<std::vector<std::uint8_t>(const PlayerData&)> serialize;
        std::function<std::string(const std::vector<std::uint8_t>&, PlayerData&)> deserialize;
    };
    static Codec& codec();

    // How bytes reach the file, run on the writer thread; a durable replace by default.
    // Read when a manager starts, so a replacement applies to managers started after it.
    using FileWriter =
        std::function<bool(const std::filesystem::path&, std::span<const std::uint8_t>, std::string& error)>;
    static FileWriter& fileWriter();

    // Seconds of real time, for the write cadence; a steady clock unless replaced.
    using Clock = std::function<double()>;
    static Clock& wallClock();
    static constexpr double writeInterval = 1.0;

    // What the program paid for saving since it started: frames that ended with the record
    // marked (each one a write, were every marked frame written), records turned into bytes,
    // and durable writes begun (whether they worked or not).
    struct Counts {
        std::atomic<std::uint64_t> markedFrames{0};
        std::atomic<std::uint64_t> serializations{0};
        std::atomic<std::uint64_t> durableWrites{0};
    };
    static Counts& counts();

    // `templateRecord` supplies every field that the first-start steps do not replace.
    explicit SaveLoadManager(PlayerData templateRecord = PlayerData{});
    ~SaveLoadManager() override;

    void Awake() override;
    void OnDestroy() override;

    // The live record, shared: callers change it in place and then call SetDirty.
    PlayerData& GetPlayerData() { return playerData; }
    void SetDirty() { dirty = true; }
    bool IsDirty() const { return dirty; }

    // Writes the record now and returns once it is on disk (true) or the write failed (false,
    // logged). For the moments that cannot wait for the end of the frame; the frame's own
    // write does not wait.
    bool SaveGame();
    void LoadGame();
    void GiveStartResources();
    void AddDefaultEquippables();
    // Development reset: deletes the save (and its backup) and clears the preference store.
    // The live record stays as it is.
    void ResetPlayerData();

    // The end-of-frame step: takes the frame's marks (IsDirty is false after it) and hands
    // the record to the writer thread when there are changes not yet written, the writer is
    // idle and the last write began at least `writeInterval` ago; logs the writes that failed
    // since. Does not wait for the disk.
    void WriteIfDirty();
    // Hands over whatever is not yet written and waits until every write has finished; logs
    // those that failed.
    void Flush();
    // Waits for what the writer holds, without handing over anything new.
    void WaitForWriter();
    // Changes that are marked but not yet handed to the writer.
    bool HasUnwrittenChanges() const { return dirty || unwritten_; }

    // Another game holds the data folder: this one neither reads nor writes it, and the
    // program is expected to say so and stop.
    bool FolderInUse() const { return folderInUse_; }
    const std::string& FolderError() const;

    // What the player is to be told about the save, oldest first, in the player's words; the
    // interface takes them and shows each. While saving fails the record stays marked and
    // is tried again every `retrySeconds`, and each failed try is told again.
    enum class NoticeKind { failure, warning, recovered };
    struct Notice {
        std::string text;
        NoticeKind kind = NoticeKind::failure;
    };
    std::vector<Notice> TakeNotices() { return std::exchange(notices_, {}); }
    static constexpr double retrySeconds = 5.0;
    // Why the newest write failed, in the player's words; empty once a write succeeds. Kept
    // after the manager goes, for the exit code of a run.
    static const std::string& LastSaveFailure() { return lastSaveFailure_; }
    // A write error's cause in the player's words ("the disk is full").
    static std::string PlayerCause(const std::string& error);

    static std::filesystem::path FilePath();

    // Decodes a whole file without touching it; empty text on success, else the reason.
    static std::string Decode(const std::vector<std::uint8_t>& bytes, PlayerData& out);
    // The same, with the generation the file says it is (none for a file without a check).
    static DurableFile::Verdict DecodeFile(const std::vector<std::uint8_t>& bytes, PlayerData& out);
    // A record as the file holds it: the serialized record, then the check for `generation`.
    static std::optional<std::vector<std::uint8_t>> EncodeFile(const PlayerData& record,
                                                               std::uint64_t generation, std::string& error);

    // A save from elsewhere (a file that decodes), resealed to count newer than the files in
    // the data folder: put in place, it is the one the next start loads, whatever the number
    // of writes behind it.
    static std::vector<std::uint8_t> CountedNewest(std::span<const std::uint8_t> file);

    using AssetLookup = UnknownEntries::AssetLookup;
    // Removes every entry that names an asset `lookup` does not know (or one of another
    // kind). Returns one line per entry removed. The registry is used when `lookup` is empty.
    // The live manager keeps such entries aside and writes them back (see UnknownEntries).
    static std::vector<std::string> DropUnknownAssets(PlayerData& record, AssetLookup lookup = {});

    // The other half of a content change: gives the record an entry for every design asset
    // it is asked about but lacks (resources at their start amount, stats at level 0, fresh
    // box and mission records, the first object when none is left, a worn item per category).
    // Only adds; never changes an entry that is there. Returns one line per entry added.
    static std::vector<std::string> AddMissingEntries(PlayerData& record, const GameDesignSO& config);

private:
    // The record as bytes, or nothing (logged) when it cannot be serialized.
    std::optional<std::vector<std::uint8_t>> Serialize();
    // Hands the record to the writer and returns the snapshot's number (without a writer it
    // writes at once and returns 1); 0, logged, on failure.
    std::uint64_t Submit();
    // Hands over what is not yet written, whatever the cadence.
    void SubmitUnwritten();
    bool RetryLater() const;
    void LogWriteFailures();
    static AssetLookup RegistryLookup();
    void Failed(const std::string& error);
    void Succeeded();
    void Tell(std::string text, NoticeKind kind);

    PlayerData playerData;
    bool dirty = false;                 // marked since the last end-of-frame step
    bool unwritten_ = false;            // changes since the last record handed to the writer
    std::optional<double> lastSubmit_;  // wall time the last record was handed over
    engine::Application::BackgroundHandler background_ = 0;
    engine::Subscriptions settingsSubscriptions_;
    // What the loaded record named that this design data does not; written back on every save.
    UnknownEntries unknown_;
    // Only the live manager has one. The file it writes is fixed when it starts.
    std::unique_ptr<SaveWriter> writer_;
    std::filesystem::path writerPath_;
    // The generation of the newest file written or found; every write counts one on.
    std::uint64_t generation_ = 0;
    std::unique_ptr<DataFolderLock> lock_;
    bool folderInUse_ = false;
    std::vector<Notice> notices_;
    bool failing_ = false;
    double nextTry_ = 0;                  // unscaled time of the next try while failing
    std::uint64_t lastFailedNumber_ = 0;  // the newest snapshot whose write failed
    static inline std::string lastSaveFailure_;
};
