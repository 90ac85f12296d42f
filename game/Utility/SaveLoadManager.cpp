/*
 * Holds the player's record in memory and carries it to and from one sealed file. Awake takes the
 * folder lock, fills the record from disk or from the design data, then starts a writer thread.
 * After that, changes are flagged and the end-of-frame step, Flush or SaveGame turns the record
 * into bytes through Submit and Serialize. Results of the thread's writes are collected on the
 * main thread by LogWriteFailures, which sets the retry time and the notices for the player. When
 * another game holds the folder, one flag keeps loading, saving and resetting away from the disk.
 */
#include "game/Utility/SaveLoadManager.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/Utility/EndOfFrameSave.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerDataCheck.h"
#include "game/Utility/PlayerDataSerializer.h"
#include "game/Utility/SaveTrailer.h"
#include "game/Utility/ScriptableSave/ScriptableSaveManager.h"

namespace {

// A null asset gives a key with an empty guid instead of a null access. GiveStartResources relies
// on this, while AddMissingEntries tests its assets for null before it asks for a key.
template <class T>
SaveScriptable<T> KeyOf(const T* asset) {
    return SaveScriptable<T>(asset ? asset->guid : std::string());
}

// Both AddDefaultEquippables and AddMissingEntries walk this list. A category left out of it gets
// neither a starting item nor a repair after a content change.
constexpr EquippableDataSO::EquippableCategory kCategories[] = {
    EquippableDataSO::EquippableCategory::fishingRod,
    EquippableDataSO::EquippableCategory::costume,
    EquippableDataSO::EquippableCategory::relic,
};

}  // namespace

// The codec is built on first use, so it does not depend on the order in which static objects
// start. Callers get a reference and can replace either half.
SaveLoadManager::Codec& SaveLoadManager::codec() {
    static Codec codec{
        [](const PlayerData& record) { return SerializePlayerData(record); },
        [](const std::vector<std::uint8_t>& bytes, PlayerData& out) -> std::string {
            // The reader reports trouble by throwing, while the codec promises a text. Since the
            // assignment comes after the call, a throwing reader leaves `out` as it was.
            try {
                out = DeserializePlayerData(bytes);
                return {};
            } catch (const std::exception& e) {
                return e.what();
            }
        },
    };
    return codec;
}

// Awake copies this function into the writer's job. The direct write in Submit, used when there is
// no writer, goes to DurableFile without asking it.
SaveLoadManager::FileWriter& SaveLoadManager::fileWriter() {
    static FileWriter writer = [](const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                  std::string& error) { return DurableFile(path).Write(bytes, error); };
    return writer;
}

// Only differences between two readings mean anything, as the steady clock starts at an arbitrary
// point. Setting the system time therefore neither stretches nor skips the write interval.
SaveLoadManager::Clock& SaveLoadManager::wallClock() {
    static Clock clock = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    return clock;
}

// The counters are atomic because durable writes are counted on the writer thread and the others
// on the main thread.
SaveLoadManager::Counts& SaveLoadManager::counts() {
    static Counts counts;
    return counts;
}

SaveLoadManager::SaveLoadManager(PlayerData templateRecord) : playerData(std::move(templateRecord)) {}

// A manager destroyed without OnDestroy (its scene torn down at process exit) still finishes
// what its writer holds: the writer's destructor writes it before the thread stops.
SaveLoadManager::~SaveLoadManager() = default;

// There are three ways through: a second manager destroys itself, a manager whose folder is in use
// runs on a record in memory, and the normal one loads first and only then starts its writer.
// Everything the first way skips is also skipped in OnDestroy.
void SaveLoadManager::Awake() {
    transform().SetParent(nullptr);
    if (Instance() && Instance() != this) {
        // A scene loaded later brings its own manager; the live one keeps the record.
        engine::GameObject::Destroy(gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
    LiveInstance<SaveLoadManager>::Publish(this);
    // A setting the player flips is kept.
    settingsSubscriptions_.Add(GameSettings::OnStateSet,
                               [this](GameSettings::SettingsType, bool, bool flipped) {
                                   // A notification that flips nothing leaves the record unmarked,
                                   // so it costs no write.
                                   if (flipped && Instance() == this) SetDirty();
                               });
    gameObject()->AddComponent<EndOfFrameSave>();
    // The text is static and outlives its manager, so a failure of an earlier one has to be wiped
    // here.
    lastSaveFailure_.clear();
    // Before anything touches the folder: the other game's temporary file is its own.
    lock_ = std::make_unique<DataFolderLock>(FilePath().string() + ".lock");
    if (lock_->state() == DataFolderLock::State::inUse) {
        folderInUse_ = true;
        engine::Log::Error(lock_->error() + "; leaving it alone");
        // A record in memory only, so that the scene can still be built.
        GiveStartResources();
        playerData.gameSettings = GameSettings();
        // GiveStartResources has just marked the record. The mark is taken back because this
        // record is not meant for the disk.
        dirty = false;
        return;
    }
    // Unlike a folder in use, a lock that cannot be had at all does not stop the game: loading and
    // saving go on with a warning.
    if (lock_->state() == DataFolderLock::State::unavailable) engine::Log::Warning(lock_->error());
    LoadGame();
    writerPath_ = FilePath();
    // Path and write function are copied into the job, so the thread never reads the manager's
    // members or the replaceable hook while the main thread may change them.
    writer_ = std::make_unique<SaveWriter>(
        [path = writerPath_, write = fileWriter()](std::uint64_t, std::span<const std::uint8_t> bytes,
                                                   std::string& error) {
            if (!write) {
                error = "no file writer";
                return false;
            }
            ++counts().durableWrites;
            return write(path, bytes, error);
        });
    // Frames may never come again once the game is out of sight.
    background_ = engine::Application::OnBackground([this] {
        // Zero ends the wait after a failure: RetryLater turns false, and Flush tries even if the
        // last write failed a moment ago.
        nextTry_ = 0;
        Flush();
    });
}

void SaveLoadManager::OnDestroy() {
    // A duplicate that gave up in Awake holds no handler, writer or lock, and must not withdraw
    // the live manager.
    if (Instance() != this) return;
    engine::Application::RemoveBackgroundHandler(background_);
    nextTry_ = 0;  // the last chance, even while saving fails
    Flush();       // on disk before the scene, or the process, goes
    // The writer goes before the lock: its thread has stopped by the time another game can take
    // the folder, so no late write lands in a folder that is no longer ours.
    writer_.reset();
    lock_.reset();
    settingsSubscriptions_.Clear();
    LiveInstance<SaveLoadManager>::Withdraw(this);
}

const std::string& SaveLoadManager::FolderError() const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::string none;
    return folderInUse_ && lock_ ? lock_->error() : none;
}

// Compares the end of the error with the system's own text for each code, so it works only while
// errors end in that text. On Linux, for example, "write: No space left on device" ends in the
// text for ENOSPC and becomes "the disk is full". Asking strerror at run time follows the
// platform's wording.
std::string SaveLoadManager::PlayerCause(const std::string& error) {
    struct Cause {
        int err;
        const char* words;
    };
    static constexpr Cause causes[] = {
        {ENOSPC, "the disk is full"},
        {EDQUOT, "the disk is full"},
        {EROFS, "the data folder is read-only"},
        {EACCES, "the data folder is read-only"},
        {EPERM, "the data folder is read-only"},
        {ENOTDIR, "a file is where the data folder should be"},
        {ENOENT, "the data folder is missing"},
        {EFBIG, "the file size limit is reached"},
    };
    for (const Cause& c : causes) {
        const std::string text = std::strerror(c.err);
        // The length test comes first because the subtraction is unsigned: an error shorter than
        // the system text would wrap round to a huge position, and compare would throw.
        if (error.size() >= text.size() && error.compare(error.size() - text.size(), text.size(), text) == 0)
            return c.words;
    }
    return "the disk refused it";
}

// Looks only at the newest waiting notice. Two failures in a row leave one notice, but failure,
// recovered, failure leaves three, so the order of events stays visible.
void SaveLoadManager::Tell(std::string text, NoticeKind kind) {
    // One waiting notice is enough: a newer one replaces it.
    if (!notices_.empty() && notices_.back().kind == kind) notices_.pop_back();
    notices_.push_back({std::move(text), kind});
}

void SaveLoadManager::Failed(const std::string& error) {
    failing_ = true;
    unwritten_ = true;  // the next try carries every change since
    nextTry_ = engine::Time::unscaledTimeAsDouble() + retrySeconds;
    lastSaveFailure_ = PlayerCause(error);
    Tell("Progress not saved: " + lastSaveFailure_, NoticeKind::failure);
}

// Runs after good writes as well as on frames with nothing new, so it acts only when a failure
// came before. The player hears of the recovery once, not every frame.
void SaveLoadManager::Succeeded() {
    if (!failing_) return;
    failing_ = false;
    lastSaveFailure_.clear();
    Tell("Progress saved again", NoticeKind::recovered);
}

std::filesystem::path SaveLoadManager::FilePath() {
    // The strings are joined before they become a path. The file name begins with a slash, and the
    // path operator / would take it as absolute and drop the data folder.
    return std::filesystem::path(engine::Application::persistentDataPath() + fileName);
}

std::string SaveLoadManager::Decode(const std::vector<std::uint8_t>& bytes, PlayerData& out) {
    return DecodeFile(bytes, out).error;
}

// A file passes three gates in turn: the trailer check, the deserializer and the rules of
// CheckPlayerData. The first one that objects supplies the reason, and no generation is returned
// with it.
DurableFile::Verdict SaveLoadManager::DecodeFile(const std::vector<std::uint8_t>& bytes, PlayerData& out) {
    const Codec& c = codec();
    if (!c.deserialize) return {"no save file reader"};
    SaveTrailer::Opened opened = SaveTrailer::Open(bytes);
    if (!opened.error.empty()) return {opened.error};
    try {
        // Decoding goes into a local record, so a file refused at a later gate leaves the caller's
        // record untouched.
        PlayerData record;
        std::string error =
            c.deserialize(std::vector<std::uint8_t>(opened.body.begin(), opened.body.end()), record);
        if (!error.empty()) return {error};
        std::vector<std::string> faults = CheckPlayerData(record);
        if (!faults.empty()) {
            std::string all;
            // At most three faults are spelled out: five give "a; b; c; and 2 more".
            for (std::size_t i = 0; i < faults.size() && i < 3; ++i) all += (i ? "; " : "") + faults[i];
            if (faults.size() > 3) all += "; and " + std::to_string(faults.size() - 3) + " more";
            return {all};
        }
        out = std::move(record);
        return {{}, opened.generation};
    } catch (const std::exception& e) {
        return {e.what()};
    }
}

std::optional<std::vector<std::uint8_t>> SaveLoadManager::EncodeFile(const PlayerData& record,
                                                                     std::uint64_t generation,
                                                                     std::string& error) {
    const Codec& c = codec();
    try {
        // Thrown rather than returned, so that a missing serializer and a failing one leave by the
        // same handler, with the text in `error` and no bytes.
        if (!c.serialize) throw std::runtime_error("no save file writer");
        return SaveTrailer::Seal(c.serialize(record), generation);
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

// The incoming file's own generation is thrown away. With 41 in the file and 40 in the backup the
// result carries 42; files that are missing, damaged or without a generation count as 0, so an
// empty folder gives 1.
std::vector<std::uint8_t> SaveLoadManager::CountedNewest(std::span<const std::uint8_t> file) {
    const DurableFile here(FilePath());
    std::uint64_t newest = 0;
    for (const std::filesystem::path& path : {here.Path(), here.BackupPath()}) {
        std::string error;
        if (auto bytes = DurableFile::ReadAll(path, error)) {
            SaveTrailer::Opened opened = SaveTrailer::Open(*bytes);
            if (opened.error.empty() && opened.generation) newest = std::max(newest, *opened.generation);
        }
    }
    // Open strips the old trailer first, so the body is sealed once and not twice. The given file
    // must open, which is the caller's duty.
    return SaveTrailer::Seal(SaveTrailer::Open(file).body, newest + 1);
}

void SaveLoadManager::LoadGame() {
    if (folderInUse_) return;
    WaitForWriter();  // a write still on its way would be read as the old file
    DurableFile file(FilePath());
    // File and backup may both be decoded before one is chosen, so each gets its own record and
    // neither can overwrite the other.
    PlayerData fromFile, fromBackup;
    auto result = file.Load([&](const std::vector<std::uint8_t>& bytes, DurableFile::Source which) {
        return DecodeFile(bytes, which == DurableFile::Source::backup ? fromBackup : fromFile);
    });
    for (const std::string& problem : result.problems) engine::Log::Error(problem);
    for (const std::string& note : result.notes) engine::Log::Warning(note);
    // Taken over before the source is looked at, so a new record also counts on from the number
    // Load reports.
    generation_ = result.generation;

    if (result.source != DurableFile::Source::none) {
        playerData = std::move(result.source == DurableFile::Source::backup ? fromBackup : fromFile);
        if (result.unchecked) {
            // Written by the platform's serializer: the next write gives it a check.
            engine::Log::Info(file.Path().string() + " has no integrity check; loaded as it stands");
            SetDirty();
        }
        // Starts empty, so a second load does not write back entries set aside from the record
        // before it.
        unknown_ = UnknownEntries();
        // Unknown entries have to go before the gaps are filled. If the only unlocked object is
        // unknown, taking it out leaves the map empty, and AddMissingEntries then supplies the
        // first object; the other way round the gap would stay.
        for (const std::string& line : unknown_.Take(playerData, RegistryLookup()))
            engine::Log::Warning(file.Path().string() + ": " + line);
        if (const GameDesignSO* config = GameDesign::Config()) {
            std::vector<std::string> added = AddMissingEntries(playerData, *config);
            for (const std::string& line : added) engine::Log::Info(file.Path().string() + ": " + line);
            if (!added.empty()) SetDirty();
        }
        unknown_.NoteStandIns(playerData);
        if (result.source == DurableFile::Source::backup) {
            engine::Log::Warning("loaded the backup " + file.BackupPath().string());
            // A backup chosen without any reported problem is logged, but the player is not
            // alarmed.
            if (!result.problems.empty())
                Tell("The save was damaged; its backup is loaded", NoticeKind::warning);
            SetDirty();  // puts a good file back in place at the end of the frame
        }
        return;
    }
    if (!result.problems.empty()) engine::Log::Error("no readable save; starting a new record");
    // A first start has neither problems nor refused files and passes here without a word.
    if (result.refused > 0) Tell("The save is damaged (kept aside); a new game begins", NoticeKind::failure);
    GiveStartResources();
    playerData.gameSettings = GameSettings();
}

// Empties and refills the maps it names; other fields keep what the template gave them. Without a
// configuration it returns early, leaving the record unchanged and unmarked.
void SaveLoadManager::GiveStartResources() {
    const GameDesignSO* config = GameDesign::Config();
    if (!config) {
        engine::Log::Error("SaveLoadManager: no design configuration for a new record");
        return;
    }
    PlayerData& record = playerData;

    record.resources = {};
    // With a start amount of 50 the record gets 50, or 9999 when everything is unlocked.
    for (const auto& [resource, amount] : config->resources)
        record.resources.Add(KeyOf(resource), BigNumber(config->allUnlocked ? 9999 : amount));

    AddDefaultEquippables();

    record.unlockedObjects = {};
    if (config->allUnlocked) {
        for (const auto* object : config->objects)
            record.unlockedObjects.TryAdd(KeyOf(object), EnemyDataSO::EnemySaveData(1));
    } else if (!config->objects.empty()) {
        record.unlockedObjects.Add(KeyOf(config->objects.front()), EnemyDataSO::EnemySaveData(0));
    }
    record.selectedObject =
        config->objects.empty() ? SaveScriptable<EnemyDataSO>() : KeyOf(config->objects.front());

    record.playerStatsLevel = {};
    for (const auto& [type, stat] : config->playerStats) record.playerStatsLevel.TryAdd(KeyOf(stat), 0);

    record.randomBoxes = {};
    for (const auto* box : config->randomBoxes)
        record.randomBoxes.TryAdd(KeyOf(box), RandomBoxSO::SaveData{});

    record.missions = {};
    for (const auto& [type, mission] : config->missions)
        record.missions.TryAdd(KeyOf(mission), MissionDataSO::MissionSaveData{});

    SetDirty();
}

// For items A, B and C the record owns and wears A; with everything unlocked it owns all three and
// still wears A. The owned map is not emptied first, so other items from the template stay.
void SaveLoadManager::AddDefaultEquippables() {
    const GameDesignSO* config = GameDesign::Config();
    if (!config) return;
    for (auto category : kCategories) {
        const auto* equippables = config->equippables.TryGet(category);
        if (!equippables || equippables->empty()) continue;
        // The template is expected to hold the inner map; a missing one is made rather than
        // failing the whole first start.
        PlayerData::EquippableMap& owned = playerData.unlockedEquippables[category];
        if (config->allUnlocked) {
            for (const auto* equippable : *equippables)
                owned[KeyOf(equippable)] = EquippableDataSO::EquippableSaveData{1};
        } else {
            owned[KeyOf(equippables->front())] = EquippableDataSO::EquippableSaveData{1};
        }
        playerData.equippedEquippables[category] = KeyOf(equippables->front());
    }
}

std::optional<std::vector<std::uint8_t>> SaveLoadManager::Serialize() {
    std::string error;
    // The number is only tried out here and becomes current once the bytes exist: at generation 7
    // the file is sealed as 8, and a failed attempt leaves 7. A record with the entries put back
    // is built only when some were set aside.
    auto bytes = unknown_.empty()
                     ? EncodeFile(playerData, generation_ + 1, error)
                     : EncodeFile(unknown_.WithEntriesPutBack(playerData), generation_ + 1, error);
    if (!bytes) {
        // The previous file stays; the next change marks the record dirty again.
        engine::Log::Error("could not save " + FilePath().string() + ": " + error);
        return std::nullopt;
    }
    ++generation_;
    ++counts().serializations;
    return bytes;
}

std::uint64_t SaveLoadManager::Submit() {
    if (folderInUse_) return 0;
    // Noted before serializing, so a failed attempt uses up the interval too.
    lastSubmit_ = wallClock()();
    std::optional<std::vector<std::uint8_t>> bytes = Serialize();
    if (!bytes) {
        Failed("the record could not be serialized");
        return 0;
    }
    // The bytes are a snapshot of their own, so play may go on changing the record while the
    // thread writes them.
    if (writer_) return writer_->Submit(std::move(*bytes));
    // A manager that is not the live one (or has stopped) writes on the spot.
    std::string error;
    ++counts().durableWrites;
    if (DurableFile(FilePath()).Write(*bytes, error)) {
        Succeeded();
        return 1;
    }
    engine::Log::Error("could not save " + FilePath().string() + ": " + error);
    Failed(error);
    return 0;
}

// Judges by snapshot numbers, not by the mere presence of failures. If 5 failed and 6 is on disk,
// saving works; if 5 failed and 4 is the newest on disk, it does not.
void SaveLoadManager::LogWriteFailures() {
    if (!writer_) return;
    // Logged here, on the main thread: the log is not for other threads.
    std::vector<SaveWriter::Failure> failures = writer_->TakeFailures();
    for (const SaveWriter::Failure& failure : failures) {
        engine::Log::Error("could not save " + writerPath_.string() + ": " + failure.error);
        lastFailedNumber_ = std::max(lastFailedNumber_, failure.number);
    }
    // A newer snapshot on disk makes up for an older one that failed.
    if (lastFailedNumber_ > writer_->Committed()) {
        // Only a fresh failure counts. Reporting an old one again on every frame would push the
        // next try five seconds on each time, and it would never come.
        if (!failures.empty()) Failed(failures.back().error);
    } else if (writer_->Committed() > 0) {
        Succeeded();
    }
}

bool SaveLoadManager::SaveGame() {
    // Cleared before Submit, because a failure there or in LogWriteFailures sets `unwritten_`
    // again. Neither the write interval nor the wait after a failure is observed here.
    dirty = unwritten_ = false;
    const std::uint64_t number = Submit();
    if (number == 0) return false;
    if (!writer_) return true;
    // Waiting for all that was handed over keeps the writes in order: an older snapshot
    // can never land after this one.
    writer_->Flush();
    // Flush returns after failed writes too, so only the committed number tells whether this
    // snapshot reached the disk.
    const bool ok = writer_->Committed() >= number;
    LogWriteFailures();
    return ok;
}

void SaveLoadManager::WriteIfDirty() {
    // Comes first so that a failure found now already holds back this frame's write through
    // RetryLater.
    LogWriteFailures();
    if (dirty) {
        // The mark moves to a second flag, which survives the frames on which the write is held
        // back. `dirty` can then tell, frame by frame, whether anything new was marked.
        dirty = false;
        unwritten_ = true;
        ++counts().markedFrames;
    }
    if (!unwritten_ || folderInUse_ || RetryLater()) return;
    // Serialized only when the bytes can go out at once: a record made while a write runs
    // would be stale by the time the disk takes it.
    if (writer_ && writer_->Busy()) return;
    // After a hand-over at 10.0, a change at 10.3 waits for the first frame at 11.0 or later. The
    // very first write has no earlier time and goes at once.
    if (lastSubmit_ && wallClock()() - *lastSubmit_ < writeInterval) return;
    SubmitUnwritten();
}

// Measured in unscaled engine time, so slowing or stopping game time does not delay the retry. The
// write interval uses the separate wall clock.
bool SaveLoadManager::RetryLater() const {
    // While saving fails the record is tried again now and then, not on every frame.
    return failing_ && engine::Time::unscaledTimeAsDouble() < nextTry_;
}

void SaveLoadManager::SubmitUnwritten() {
    // The flags must fall before the call: Submit may fail on the spot and raise `unwritten_`, and
    // clearing it afterwards would lose the retry.
    dirty = unwritten_ = false;
    Submit();
}

// Skips the write interval but not the wait after a failure. A caller for whom this is the last
// chance sets `nextTry_` to 0 first, as OnDestroy and the background handler do.
void SaveLoadManager::Flush() {
    if (HasUnwrittenChanges() && !folderInUse_ && !RetryLater()) SubmitUnwritten();
    WaitForWriter();
}

void SaveLoadManager::WaitForWriter() {
    if (!writer_) return;
    writer_->Flush();
    LogWriteFailures();
}

void SaveLoadManager::ResetPlayerData() {
    if (folderInUse_) return;
    WaitForWriter();  // else a write still on its way would bring the file back
    DurableFile file(FilePath());
    // The backup counts as well, since the next load would bring the old progress back from it.
    if (!file.Exists() && !file.BackupExists()) return;
    std::string error;
    if (!file.Remove(error)) engine::Log::Error(error);
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
}

// TryAdd reports whether it added something, so a line is noted only for a real change and a
// second run over the same design adds no more. Start amounts are used even when the design
// unlocks everything.
std::vector<std::string> SaveLoadManager::AddMissingEntries(PlayerData& record, const GameDesignSO& config) {
    std::vector<std::string> added;
    // Reads the asset's guid and name without a test, so each caller checks for null beforehand.
    auto note = [&](const char* field, const SavableScriptableObject* asset) {
        added.push_back(std::string(field) + ": added \"" + asset->guid + "\" (" + asset->name + ")");
    };
    for (const auto& [resource, amount] : config.resources)
        if (resource && record.resources.TryAdd(KeyOf(resource), BigNumber(amount)))
            note("resources", resource);
    for (const auto& [type, stat] : config.playerStats)
        if (stat && record.playerStatsLevel.TryAdd(KeyOf(stat), 0)) note("playerStatsLevel", stat);
    for (const auto* box : config.randomBoxes)
        if (box && record.randomBoxes.TryAdd(KeyOf(box), RandomBoxSO::SaveData{})) note("randomBoxes", box);
    for (const auto& [type, mission] : config.missions)
        if (mission && record.missions.TryAdd(KeyOf(mission), MissionDataSO::MissionSaveData{}))
            note("missions", mission);

    if (record.unlockedObjects.empty() && !config.objects.empty() && config.objects.front()) {
        record.unlockedObjects.Add(KeyOf(config.objects.front()), EnemyDataSO::EnemySaveData(0));
        note("unlockedObjects", config.objects.front());
    }
    // Follows the step above because it picks from the unlocked map: when that was empty, the
    // object just added becomes the selected one.
    if (record.selectedObject.IsNull() && !record.unlockedObjects.empty())
        record.selectedObject = record.unlockedObjects.begin()->first;

    for (auto category : kCategories) {
        const auto* equippables = config.equippables.TryGet(category);
        if (!equippables || equippables->empty() || !equippables->front()) continue;
        // The index creates the inner map when the record lacks the category, so a missing map and
        // an empty one are repaired alike.
        PlayerData::EquippableMap& owned = record.unlockedEquippables[category];
        if (owned.empty()) {
            owned.Add(KeyOf(equippables->front()), EquippableDataSO::EquippableSaveData{1});
            note("unlockedEquippables", equippables->front());
        }
        if (!record.equippedEquippables.contains(category)) {
            // Wear the best item still owned, as the player would have chosen it.
            const EquippableDataSO* wear = equippables->front();
            // The loop does not stop at the first hit, so the last owned item in design order
            // wins: owning A and C out of A, B and C gives C. If nothing owned is in the list, the
            // first item remains.
            for (const auto* equippable : *equippables)
                if (equippable && owned.contains(KeyOf(equippable))) wear = equippable;
            record.equippedEquippables.Add(category, KeyOf(wear));
            note("equippedEquippables", wear);
        }
    }
    return added;
}

// The collector is local, so what it takes out is gone when the call ends, whereas LoadGame keeps
// its own for later writes.
std::vector<std::string> SaveLoadManager::DropUnknownAssets(PlayerData& record, AssetLookup lookup) {
    UnknownEntries taken;
    return taken.Take(record, lookup ? lookup : RegistryLookup());
}

SaveLoadManager::AssetLookup SaveLoadManager::RegistryLookup() {
    return [](const std::string& guid) -> SavableScriptableObject* {
        // Asked for on each lookup, not remembered, so a registry replaced later is found. Without
        // one every guid counts as unknown, so it has to exist before a record is loaded.
        ScriptableSaveManager* registry = ScriptableSaveManager::instance;
        return registry ? registry->GetFromGuid(guid) : nullptr;
    };
}
