/*
 * Runs the save manager in a small scene against real files and checks what reaches the disk, when
 * it does, and what the next start makes of it. The fixture fills a design configuration, and
 * Start() imitates a new process by resetting the scene and building a manager over the same
 * folder. A changed record passes from SetDirty through the frame's end to a background writer, so
 * tests wait for that writer, call SaveGame or reset the scene before they trust the file. Codec,
 * writer and clock are process-wide hooks that must be put back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "game/Audio/AudioManager.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Missions/DestroyObjectMissionDataSO.h"
#include "game/Data/Missions/LevelMissionDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/RandomBox/EquippableRandomBoxSO.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/SaveLoadManager.h"
#include "game/Utility/SaveTrailer.h"
#include "game/Utility/ScriptableSave/ScriptableSaveManager.h"
#include "tests/game/SaveFiles.h"
#include "tests/game/Utility/WriteGate.h"

namespace fs = std::filesystem;
using Category = EquippableDataSO::EquippableCategory;

namespace {

// The key's type follows the argument, so an asset of a derived class needs its base named where
// the record is keyed by the base: Key<RandomBoxSO>(box), not Key(box).
template <class T>
SaveScriptable<T> Key(const T& asset) {
    return SaveScriptable<T>(asset.guid);
}

// Marks the record dirty from Update and from LateUpdate, as the game's parts do.
class Changer : public engine::Component {
public:
    // How many changes each phase makes per frame; zero leaves that phase idle.
    int updates = 0, lateUpdates = 0;
    // Each change also raises a counter in the record, a different one for each phase, so a file
    // read back tells how many changes of which phase it contains.
    void Update() override {
        for (int i = 0; i < updates; ++i) {
            ++SaveLoadManager::Instance()->GetPlayerData().playerFeverModeCounter;
            SaveLoadManager::Instance()->SetDirty();
        }
    }
    void LateUpdate() override {
        for (int i = 0; i < lateUpdates; ++i) {
            ++SaveLoadManager::Instance()->GetPlayerData().playerBankModeCounter;
            SaveLoadManager::Instance()->SetDirty();
        }
    }
};

// The real durable write behind a gate the test holds.
class GatedFileWriter : public WriteGate {
public:
    SaveLoadManager::FileWriter Writer() {
        // The returned function keeps a pointer to this object, so the gate has to outlive each
        // manager that writes through it. Pass() comes first, so a write that is being held has
        // not touched the file yet.
        return [this](const fs::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
            Pass();
            if (!failWith.empty()) {
                // Reports the failure before DurableFile is reached, so the files on disk stay as
                // they were.
                error = failWith;
                return false;
            }
            return DurableFile(path).Write(bytes, error);
        };
    }
    std::string failWith;  // set before the manager starts
};

// Gives each test its own folder, a small set of assets and the process-wide hooks in a known
// state. The assets are members because the registry, the configuration and the list all point at
// them without owning them.
class SaveLoadManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hooks are remembered before anything replaces them, so TearDown can restore them
        // even if a test ends early on a failed assertion.
        realFileWriter = SaveLoadManager::fileWriter();
        realClock = SaveLoadManager::wallClock();
        // Ten seconds pass between any two readings: the once-a-second cadence never holds a
        // write back here, unless a test holds the clock itself.
        SaveLoadManager::wallClock() = [t = 0.0]() mutable { return t += 10; };
        // A folder of its own: test cases run as parallel processes.
        if (const char* dir = std::getenv("BEAMCALLER_DATA_DIR")) previousDataDir = dir;
        dataDir = fs::temp_directory_path() / ("save-manager-" + std::to_string(::getpid()));
        fs::create_directories(dataDir);
        ::setenv("BEAMCALLER_DATA_DIR", dataDir.c_str(), 1);
        // The scene goes first and the files after it: a manager still alive could write its last
        // save while it is torn down, and that file has to be gone before the test begins.
        engine::Scene::Reset();
        engine::Log::ClearCaptured();
        RemoveSaveFiles();
        // Sets the guid, which is what a save names an asset by, and enters the asset in the list
        // that Start() registers.
        auto make = [this](auto& asset, const std::string& guid) {
            asset.guid = guid;
            asset.name = guid;
            all.push_back(&asset);
        };
        make(gold, "res-gold");
        make(gems, "res-gems");
        make(rodA, "rod-a");
        make(rodB, "rod-b");
        make(costume, "costume-a");
        make(obj0, "obj-0");
        make(obj1, "obj-1");
        make(obj2, "obj-2");
        make(power, "stat-power");
        make(stamina, "stat-stamina");
        make(box, "box-rods");
        make(levelMission, "mission-level");
        make(destroyMission, "mission-destroy");
        // The start amounts of 100 and 5 are what the tests expect in a new record, and also for a
        // resource that an older record lacks.
        config.resources.Add(&gold, 100);
        config.resources.Add(&gems, 5);
        // Order matters in these lists: a normal first start unlocks rodA and obj0, the first of
        // each, and leaves the others locked.
        config.equippables.Add(Category::fishingRod, {&rodA, &rodB});
        config.equippables.Add(Category::costume, {&costume});
        config.objects = {&obj0, &obj1, &obj2};
        config.playerStats.Add(PlayerStatType::pullPower, &power);
        config.playerStats.Add(PlayerStatType::stamina, &stamina);
        config.randomBoxes = {&box};
        config.missions.Add(MissionDataSO::MissionType::playerLevel, &levelMission);
        config.missions.Add(MissionDataSO::MissionType::objectsDestroy, &destroyMission);
        // Lists exist for rods and costumes but not for relics, and the configuration has no
        // relics either; the first-start test expects the category to stay absent.
        templateRecord.unlockedEquippables.Add(Category::fishingRod, {});
        templateRecord.unlockedEquippables.Add(Category::costume, {});
    }
    void TearDown() override {
        // The scene has to go before the rest is undone. A manager's last save still needs the
        // writer, the clock and the folder, and the configuration points at a member of this
        // fixture.
        engine::Scene::Reset();
        SaveLoadManager::fileWriter() = realFileWriter;
        SaveLoadManager::wallClock() = realClock;
        GameDesign::SetConfig(nullptr);
        fs::remove_all(dataDir);
        if (previousDataDir)
            ::setenv("BEAMCALLER_DATA_DIR", previousDataDir->c_str(), 1);
        else
            ::unsetenv("BEAMCALLER_DATA_DIR");
    }

    // A fresh process: registry and configuration first, then the manager.
    SaveLoadManager* Start() {
        // Ends the previous manager, if there is one, and with it that manager's last save. Its
        // record is on disk before the new manager loads, but every pointer or reference into the
        // old record is dead after this call.
        engine::Scene::Reset();
        GameDesign::SetConfig(&config);
        auto* registry = engine::GameObject::Create("registry")->AddComponent<ScriptableSaveManager>();
        // Whatever stands in the list at this moment is known to the new manager, so a test adds
        // content by appending to it before calling Start().
        for (SavableScriptableObject* asset : all) registry->Add(asset);
        return engine::GameObject::Create("saves")->AddComponent<SaveLoadManager>(templateRecord);
    }

    // Start() on the gated disk, closed: the new record's write begins and is held.
    SaveLoadManager* StartWithTheFirstWriteHeld() {
        // Hook and gate are set before the manager exists, so its first write cannot slip past
        // them.
        SaveLoadManager::fileWriter() = gatedDisk.Writer();
        gatedDisk.Close();
        SaveLoadManager* manager = Start();
        engine::Scene::Frame(0.016f);
        // Without this wait a later record could replace the first one before its write begins,
        // and the counts of started writes would depend on thread timing.
        gatedDisk.WaitUntilStarted(1);
        return manager;
    }

    DurableFile file() const { return DurableFile(SaveLoadManager::FilePath()); }
    // The level in the file on disk, -1 when there is none that decodes.
    int WrittenLevel() const {
        std::string error;
        auto bytes = DurableFile::ReadAll(file().Path(), error);
        PlayerData written;
        // A missing file and one that is refused both give -1. No loaded file can be mistaken for
        // that, since decoding refuses a negative level.
        if (!bytes || !SaveLoadManager::Decode(*bytes, written).empty()) return -1;
        return written.playerLevel;
    }

    ResourceDataSO gold, gems;
    EquippableDataSO rodA, rodB, costume;
    EnemyDataSO obj0, obj1, obj2;
    PlayerStatDataSO power, stamina;
    EquippableRandomBoxSO box;
    LevelMissionDataSO levelMission;
    DestroyObjectMissionDataSO destroyMission;
    std::vector<SavableScriptableObject*> all;
    GameDesignSO config;
    PlayerData templateRecord;
    // Outlives the scene, whose last save still runs through it as the scene is torn down.
    GatedFileWriter gatedDisk;
    fs::path dataDir;
    std::optional<std::string> previousDataDir;
    SaveLoadManager::FileWriter realFileWriter;
    SaveLoadManager::Clock realClock;
};

TEST_F(SaveLoadManagerTest, FirstStartBuildsTheRecordFromTheDesignData) {
    for (bool allUnlocked : {false, true}) {
        SCOPED_TRACE(allUnlocked ? "allUnlocked" : "normal");
        // The manager of the previous pass is still alive here. Its record was flushed, so it has
        // nothing left to write when Start() removes it, and no file reappears.
        RemoveSaveFiles();
        config.allUnlocked = allUnlocked;
        SaveLoadManager* manager = Start();
        const PlayerData& r = manager->GetPlayerData();

        // With everything unlocked each resource starts at 9999; otherwise the amounts of the
        // configuration apply, 100 and 5.
        const double start = allUnlocked ? 9999 : 0;
        ASSERT_EQ(r.resources.Keys(), (std::vector{Key(gold), Key(gems)}));
        EXPECT_EQ(r.resources.at(Key(gold)).value, allUnlocked ? start : 100);
        EXPECT_EQ(r.resources.at(Key(gems)).value, allUnlocked ? start : 5);

        using Owned = PlayerData::EquippableMap;
        // One of each rod when everything is unlocked, otherwise a single rodA.
        Owned rods = allUnlocked ? Owned{{Key(rodA), {1}}, {Key(rodB), {1}}} : Owned{{Key(rodA), {1}}};
        EXPECT_EQ(r.unlockedEquippables.at(Category::fishingRod), rods);
        EXPECT_EQ(r.unlockedEquippables.at(Category::costume), (Owned{{Key(costume), {1}}}));
        EXPECT_FALSE(r.unlockedEquippables.contains(Category::relic));
        EXPECT_EQ(r.equippedEquippables.at(Category::fishingRod), Key(rodA));
        EXPECT_EQ(r.equippedEquippables.at(Category::costume), Key(costume));
        EXPECT_FALSE(r.equippedEquippables.contains(Category::relic));

        using Objects = SDictionary<SaveScriptable<EnemyDataSO>, EnemyDataSO::EnemySaveData>;
        // Unlocked by the switch, all three objects have challenge level 1; a normal start has
        // obj0 alone, at level 0.
        Objects objects = allUnlocked ? Objects{{Key(obj0), EnemyDataSO::EnemySaveData(1)},
                                                {Key(obj1), EnemyDataSO::EnemySaveData(1)},
                                                {Key(obj2), EnemyDataSO::EnemySaveData(1)}}
                                      : Objects{{Key(obj0), EnemyDataSO::EnemySaveData(0)}};
        EXPECT_EQ(r.unlockedObjects, objects);
        EXPECT_EQ(r.selectedObject, Key(obj0));

        EXPECT_EQ(r.playerStatsLevel,
                  (SDictionary<SaveScriptable<PlayerStatDataSO>, int>{{Key(power), 0}, {Key(stamina), 0}}));
        EXPECT_EQ(r.randomBoxes.Keys(), std::vector{Key<RandomBoxSO>(box)});
        EXPECT_EQ(r.randomBoxes.at(Key<RandomBoxSO>(box)), RandomBoxSO::SaveData{});
        EXPECT_EQ(r.missions.Keys(),
                  (std::vector{Key<MissionDataSO>(levelMission), Key<MissionDataSO>(destroyMission)}));
        EXPECT_EQ(r.gameSettings, GameSettings());
        for (auto [type, on] : r.gameSettings.settingsState) EXPECT_TRUE(on);

        // A new record is marked for writing at once, but nothing is written before the frame
        // ends.
        EXPECT_TRUE(manager->IsDirty());
        EXPECT_FALSE(file().Exists());
        engine::Scene::Frame(0.016f);
        EXPECT_FALSE(manager->IsDirty());
        // The dirty mark clears when the frame's end takes the record over, not when it is on
        // disk, so the file can be expected only after the flush.
        manager->Flush();
        EXPECT_TRUE(file().Exists());
    }
}

TEST_F(SaveLoadManagerTest, SecondStartLoadsTheFileAndRunsNoFirstStartStep) {
    SaveLoadManager* first = Start();
    engine::Scene::Frame(0.016f);
    first->GetPlayerData().playerLevel = 7;
    first->GetPlayerData().resources.at(Key(gold)) = BigNumber(3);
    first->GetPlayerData().currentTutorialPhase = 2;
    first->SetDirty();
    engine::Scene::Frame(0.016f);
    // A copy, because the first manager and its record are gone once Start() is called again.
    PlayerData saved = first->GetPlayerData();

    config.allUnlocked = true;  // a first start now would look different
    SaveLoadManager* second = Start();
    EXPECT_EQ(second->GetPlayerData(), saved);
    // A file that needed no completing is not marked for writing again.
    EXPECT_FALSE(second->IsDirty());
}

TEST_F(SaveLoadManagerTest, ChangesOfOneFrameAreWrittenOnceAtItsEnd) {
    SaveLoadManager* manager = Start();
    engine::Scene::Frame(0.016f);
    manager->WaitForWriter();  // an idle writer takes the next frame's record
    int writes = 0;
    auto real = SaveLoadManager::codec().serialize;
    // Counts how often a record is turned into bytes. It holds references to locals of this test,
    // so the real function has to be back in place before the test returns.
    SaveLoadManager::codec().serialize = [&](const PlayerData& r) {
        ++writes;
        return real(r);
    };
    auto* changer = engine::GameObject::Create("changer")->AddComponent<Changer>();
    changer->updates = 2;
    changer->lateUpdates = 1;  // created after the manager: its late update still comes first
    engine::Scene::Frame(0.016f);
    // Two changes in Update and one in LateUpdate make three marks in the frame, and still a
    // single record.
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(manager->IsDirty());

    changer->updates = changer->lateUpdates = 0;
    engine::Scene::Frame(0.016f);
    // A frame without changes makes no record, so the count stays where it was.
    EXPECT_EQ(writes, 1);
    SaveLoadManager::codec().serialize = real;
    manager->Flush();

    PlayerData written;
    std::string error;
    auto bytes = DurableFile::ReadAll(file().Path(), error);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(SaveLoadManager::Decode(*bytes, written), "");
    EXPECT_EQ(written.playerFeverModeCounter, 2);
    EXPECT_EQ(written.playerBankModeCounter, 1);
}

TEST_F(SaveLoadManagerTest, ASecondManagerRemovesItselfAndLeavesTheLiveRecord) {
    SaveLoadManager* live = Start();
    engine::Scene::Frame(0.016f);
    live->GetPlayerData().playerLevel = 4;
    // Keeping the address shows that the record was not replaced, which comparing values alone
    // would miss.
    PlayerData* record = &live->GetPlayerData();

    engine::GameObject* newcomer = nullptr;
    engine::Scene::Load([&] {
        auto* parent = engine::GameObject::Create("parent");
        newcomer = engine::GameObject::Create("saves", &parent->transform());
        newcomer->AddComponent<SaveLoadManager>(PlayerData{});
    });
    EXPECT_EQ(SaveLoadManager::Instance(), live);
    EXPECT_EQ(&SaveLoadManager::Instance()->GetPlayerData(), record);
    EXPECT_EQ(record->playerLevel, 4);
    // It was created under a parent, so a null parent shows that it detached itself as well.
    EXPECT_EQ(newcomer->transform().parent(), nullptr);
    EXPECT_TRUE(newcomer->isDestroyed());
    engine::Scene::Frame(0.016f);
    // The frame lets the destruction run its course; the newcomer's end must not clear the
    // instance that belongs to the live manager.
    EXPECT_EQ(SaveLoadManager::Instance(), live);
}

TEST_F(SaveLoadManagerTest, MusicAndSoundShareTheMasterVolume) {
    // Set before the audio manager is created, because it takes the volume it finds as its loudest
    // level, checked just below.
    engine::AudioMixer::Main().SetFloat("MainVolume", -10.0f);
    Start();
    auto* audio = engine::GameObject::Create("audio")->AddComponent<AudioManager>();
    ASSERT_EQ(audio->maxVolumeAttenuation, -10.0f);
    auto volume = [] {
        float db = 0;
        engine::AudioMixer::Main().GetFloat("MainVolume", db);
        return db;
    };
    GameSettings& settings = SaveLoadManager::Instance()->GetPlayerData().gameSettings;
    // Uses up the dirty mark of the first start, so the mark seen further down must come from
    // SetState.
    engine::Scene::Frame(0.016f);
    using T = GameSettings::SettingsType;

    // Passing true turns the stored state over here: music was on and is now off, which takes the
    // shared volume down to -80.
    settings.SetState(T::music, true);
    EXPECT_FALSE(settings.settingsState.at(T::music));
    EXPECT_EQ(volume(), -80.0f);
    EXPECT_TRUE(SaveLoadManager::Instance()->IsDirty());
    settings.SetState(T::sfx, true);
    EXPECT_EQ(volume(), -80.0f);
    // Turns sfx on again while music is still off. Both write the same mixer value, so the last
    // one applied decides.
    settings.SetState(T::sfx, true);
    EXPECT_EQ(volume(), -10.0f);  // sfx on again, applied last

    settings.InitialSetup();  // music off, then sfx on: sfx decides
    EXPECT_EQ(volume(), -10.0f);
    // The opposite pair, music on and sfx off, ends at -80, which shows that sfx is applied after
    // music.
    settings.settingsState.at(T::sfx) = false;
    settings.settingsState.at(T::music) = true;
    settings.InitialSetup();
    EXPECT_EQ(volume(), -80.0f);
    // The mixer is shared by the process, so its volume is put back for later tests.
    engine::AudioMixer::Main().SetFloat("MainVolume", 0.0f);
}

TEST_F(SaveLoadManagerTest, AnUnreadableSaveIsMovedAsideAndTheBackupLoaded) {
    struct Damage {
        const char* name;
        std::function<std::string(const std::string&)> apply;
    };
    const Damage damages[] = {
        {"cut short", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"garbage", [](const std::string& s) { return std::string(s.size(), '\x7f'); }},
        {"one byte flipped in the header",
         [](const std::string& s) {
             std::string t = s;
             t[0] ^= 0x55;
             return t;
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Also has to clear the files set aside in the previous pass, since exactly one is
        // expected each time.
        RemoveSaveFiles();
        SaveLoadManager* manager = Start();
        manager->GetPlayerData().playerLevel = 1;
        engine::Scene::Frame(0.016f);
        manager->Flush();  // else the next frame's record may replace this one unwritten
        // The second write moves the file with level 1 to the backup and puts level 2 in its
        // place, so the level loaded later tells which of the two was read.
        manager->GetPlayerData().playerLevel = 2;
        manager->SetDirty();
        engine::Scene::Frame(0.016f);
        // Ends the manager first, so that no write of its own can come after the damage and repair
        // it.
        engine::Scene::Reset();

        std::string text;
        {
            std::ifstream in(file().Path(), std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::string damaged = damage.apply(text);
        // The stream is a temporary and closes at the end of this statement, so all bytes are in
        // the file before the next start reads it.
        std::ofstream(file().Path(), std::ios::binary | std::ios::trunc) << damaged;

        engine::Log::ClearCaptured();
        manager = Start();
        EXPECT_EQ(manager->GetPlayerData().playerLevel, 1);
        EXPECT_TRUE(manager->IsDirty());  // the backup goes back in place at the frame's end
        EXPECT_TRUE(
            engine::Log::Contains(engine::LogLevel::error, file().Path().string() + " cannot be loaded"));
        int aside = 0;
        for (auto& e : fs::directory_iterator(file().Path().parent_path())) {
            // rfind with position 0 matches only at the start of the name, so this skips the save,
            // its backup and anything else in the folder.
            if (e.path().filename().string().rfind("playerDataV2.dat.corrupt-", 0) != 0) continue;
            ++aside;
            std::ifstream in(e.path(), std::ios::binary);
            // The file is set aside byte for byte as it was found, damage included.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
        }
        EXPECT_EQ(aside, 1);
        engine::Scene::Frame(0.016f);
        manager->Flush();
        EXPECT_TRUE(file().Exists());
    }
}

TEST_F(SaveLoadManagerTest, NothingReadableStartsANewRecord) {
    // Primary and backup are both unreadable, so no older record is left to fall back on.
    std::ofstream(file().Path(), std::ios::binary) << "not a save";
    std::ofstream(file().BackupPath(), std::ios::binary) << "nor this";
    SaveLoadManager* manager = Start();
    EXPECT_EQ(manager->GetPlayerData().selectedObject, Key(obj0));  // the first-start steps ran
    EXPECT_EQ(manager->GetPlayerData().resources.at(Key(gold)).value, 100);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::error, "starting a new record"));
}

// A broken or missing design file must not cost the player what the record says about it:
// the game plays without those entries, writes them back untouched, and they return with
// the file.
TEST_F(SaveLoadManagerTest, EntriesNamingAssetsThisContentLacksAreKeptAsideAndWrittenBack) {
    SaveLoadManager* manager = Start();
    PlayerData& r = manager->GetPlayerData();
    SaveScriptable<EnemyDataSO> goneObject("obj-removed");
    const SaveScriptable<EquippableDataSO> goneRod("rod-removed");
    r.resources.Add(SaveScriptable<ResourceDataSO>("res-removed"), BigNumber(12));
    // The guid is registered, but for a rod. Looking the guid up is therefore not enough; the kind
    // of asset has to match too.
    r.resources.Add(SaveScriptable<ResourceDataSO>(rodA.guid),
                    BigNumber(1));  // names an asset of another kind
    r.unlockedObjects.Add(goneObject, EnemyDataSO::EnemySaveData(3));
    r.selectedObject = goneObject;
    r.unlockedEquippables.at(Category::fishingRod).Add(goneRod, {2});
    r.equippedEquippables.at(Category::fishingRod) = goneRod;
    r.equippablesDropHistory = {Key(rodA), goneRod, Key(rodB)};
    r.missions.Add(SaveScriptable<MissionDataSO>("mission-removed"), {});
    r.freeGifts.Add(SaveScriptable<FreeGiftsDataSO>("gift-removed"), {5});
    r.playerLevel = 9;
    // No SetDirty is needed here, as the new record is still marked from the first start.
    engine::Scene::Frame(0.016f);
    // Copied because r dies with the first manager in the next Start().
    const PlayerData original = r;

    manager = Start();
    PlayerData& loaded = manager->GetPlayerData();
    EXPECT_EQ(loaded.playerLevel, 9);
    EXPECT_EQ(loaded.resources.Keys(), (std::vector{Key(gold), Key(gems)}));
    EXPECT_EQ(loaded.unlockedObjects.Keys(), std::vector{Key(obj0)});
    // The chosen object is unknown to this content, so the first object takes its place for the
    // session.
    EXPECT_EQ(loaded.selectedObject, Key(obj0));
    EXPECT_EQ(loaded.unlockedEquippables.at(Category::fishingRod).Keys(), std::vector{Key(rodA)});
    // The worn rod the game cannot name gives way to the best rod still owned.
    EXPECT_EQ(loaded.equippedEquippables.at(Category::fishingRod), Key(rodA));
    EXPECT_EQ(loaded.equippedEquippables.at(Category::costume), Key(costume));
    // Only grades are counted there; an unknown drop counts as none and stays.
    EXPECT_EQ(loaded.equippablesDropHistory, original.equippablesDropHistory);
    // The level and destroy missions of the configuration remain, and the removed one is left out.
    EXPECT_EQ(loaded.missions.size(), 2u);
    EXPECT_TRUE(loaded.freeGifts.empty());
    // Each entry left out is named in the log by its guid, including rod-a, which exists but is no
    // resource.
    for (const char* guid :
         {"res-removed", "rod-a", "obj-removed", "rod-removed", "mission-removed", "gift-removed"})
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::warning, guid)) << guid;
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::warning, "an asset of another kind"));

    // The session plays on and saves: what it changed is written, what it could not name is
    // written back as it was.
    loaded.resources.at(Key(gold)) = BigNumber(77);
    manager->SetDirty();
    engine::Scene::Frame(0.016f);
    manager->Flush();
    std::string error;
    auto bytes = DurableFile::ReadAll(file().Path(), error);
    ASSERT_TRUE(bytes) << error;
    PlayerData written;
    ASSERT_EQ(SaveLoadManager::Decode(*bytes, written), "");
    // The file holds both sides: the 77 from this session, and the entries the session never saw
    // with their old values.
    EXPECT_EQ(written.resources.at(Key(gold)).value, 77);
    EXPECT_EQ(written.resources.at(SaveScriptable<ResourceDataSO>("res-removed")).value, 12);
    EXPECT_EQ(written.resources.at(SaveScriptable<ResourceDataSO>(rodA.guid)).value, 1);
    EXPECT_EQ(written.unlockedObjects.at(goneObject).challengeLevel, 3);
    // The session fell back to obj0 without the player choosing it, so the earlier choice is
    // written and not the substitute.
    EXPECT_EQ(written.selectedObject, goneObject);
    EXPECT_EQ(written.unlockedEquippables.at(Category::fishingRod).at(goneRod).amount, 2);
    EXPECT_EQ(written.equippedEquippables.at(Category::fishingRod), goneRod);
    EXPECT_TRUE(written.missions.contains(SaveScriptable<MissionDataSO>("mission-removed")));
    EXPECT_EQ(written.freeGifts.at(SaveScriptable<FreeGiftsDataSO>("gift-removed")).timer_seconds, 5);
    EXPECT_EQ(written.equippablesDropHistory, original.equippablesDropHistory);

    // The files come back: so does the progress.
    ResourceDataSO goneResource;
    goneResource.guid = goneResource.name = "res-removed";
    EnemyDataSO gone;
    gone.guid = gone.name = "obj-removed";
    // Registering the resource is enough for its entry to return; unlike the object, it is not
    // added to the configuration.
    all.push_back(&goneResource);
    all.push_back(&gone);
    config.objects.push_back(&gone);
    manager = Start();
    EXPECT_EQ(manager->GetPlayerData().resources.at(Key(goneResource)).value, 12);
    EXPECT_EQ(manager->GetPlayerData().unlockedObjects.at(Key(gone)).challengeLevel, 3);
    EXPECT_EQ(manager->GetPlayerData().selectedObject, Key(gone));
    // The registry points at two locals of this test, so the scene has to go before they do.
    engine::Scene::Reset();
}

// A choice the player makes while an entry is kept aside wins over the one kept.
TEST_F(SaveLoadManagerTest, AChoiceMadeWhileAnEntryIsKeptAsideIsTheOneWritten) {
    SaveLoadManager* manager = Start();
    PlayerData& r = manager->GetPlayerData();
    const SaveScriptable<EnemyDataSO> goneObject("obj-removed");
    // Unlocks obj1 so that the next session has a second known object to choose.
    r.unlockedObjects.Add(Key(obj1), EnemyDataSO::EnemySaveData(0));
    r.unlockedObjects.Add(goneObject, EnemyDataSO::EnemySaveData(3));
    r.selectedObject = goneObject;
    r.equippedEquippables.at(Category::fishingRod) = SaveScriptable<EquippableDataSO>("rod-removed");
    manager->SetDirty();
    engine::Scene::Frame(0.016f);

    manager = Start();
    // After loading, obj0 and rodA stand in for the unknown choices. Picking obj1 and rodB differs
    // from both the substitutes and the entries kept aside, so the file shows which of them won.
    manager->GetPlayerData().selectedObject = Key(obj1);
    manager->GetPlayerData().unlockedEquippables.at(Category::fishingRod).Add(Key(rodB), {1});
    manager->GetPlayerData().equippedEquippables.at(Category::fishingRod) = Key(rodB);
    ASSERT_TRUE(manager->SaveGame());
    std::string error;
    PlayerData written;
    ASSERT_EQ(SaveLoadManager::Decode(*DurableFile::ReadAll(file().Path(), error), written), "");
    EXPECT_EQ(written.selectedObject, Key(obj1));
    EXPECT_EQ(written.equippedEquippables.at(Category::fishingRod), Key(rodB));
    // The player's choice replaces the selection alone; the progress of the unknown object is
    // still written back.
    EXPECT_EQ(written.unlockedObjects.at(goneObject).challengeLevel, 3);
}

TEST_F(SaveLoadManagerTest, AssetsNewInTheContentGetFreshEntriesAndNothingElseChanges) {
    SaveLoadManager* manager = Start();
    PlayerData& r = manager->GetPlayerData();
    r.resources.at(Key(gold)) = BigNumber(42);
    r.playerStatsLevel.at(Key(power)) = 3;
    // Two of rodB are owned while rodA stays equipped, so the later check can tell a kept choice
    // from one made anew.
    r.unlockedEquippables.at(Category::fishingRod).Add(Key(rodB), {2});
    r.equippedEquippables.at(Category::fishingRod) = Key(rodA);
    // Taking entries out makes the record look like one saved before these assets were added to
    // the content.
    r.resources.Remove(Key(gems));
    r.playerStatsLevel.Remove(Key(stamina));
    r.missions.Remove(Key<MissionDataSO>(destroyMission));
    r.randomBoxes.clear();
    r.unlockedObjects.clear();
    r.selectedObject = {};
    r.unlockedEquippables.at(Category::costume).clear();
    r.equippedEquippables.Remove(Category::costume);
    manager->SetDirty();
    engine::Scene::Frame(0.016f);

    manager = Start();
    const PlayerData& loaded = manager->GetPlayerData();
    EXPECT_EQ(loaded.resources.at(Key(gold)).value, 42);
    EXPECT_EQ(loaded.resources.at(Key(gems)).value, 5);  // its start amount
    EXPECT_EQ(loaded.playerStatsLevel.at(Key(power)), 3);
    EXPECT_EQ(loaded.playerStatsLevel.at(Key(stamina)), 0);
    EXPECT_TRUE(loaded.missions.contains(Key<MissionDataSO>(destroyMission)));
    EXPECT_EQ(loaded.randomBoxes.Keys(), std::vector{Key<RandomBoxSO>(box)});
    EXPECT_EQ(loaded.unlockedObjects.Keys(), std::vector{Key(obj0)});
    EXPECT_EQ(loaded.selectedObject, Key(obj0));
    EXPECT_EQ(loaded.equippedEquippables.at(Category::fishingRod), Key(rodA));  // kept as chosen
    EXPECT_EQ(loaded.unlockedEquippables.at(Category::costume).Keys(), std::vector{Key(costume)});
    EXPECT_EQ(loaded.equippedEquippables.at(Category::costume), Key(costume));
    EXPECT_TRUE(manager->IsDirty());  // the completed record is written back
}

TEST_F(SaveLoadManagerTest, ResetDeletesTheSaveAndThePreferencesButKeepsTheLiveRecord) {
    SaveLoadManager* manager = Start();
    engine::Scene::Frame(0.016f);
    manager->Flush();  // two files written, so there is a backup
    manager->GetPlayerData().playerLevel = 3;
    manager->SetDirty();
    engine::Scene::Frame(0.016f);
    manager->Flush();
    ASSERT_TRUE(file().BackupExists());
    // A preference outside the save file, to show that the reset clears that store as well.
    engine::PlayerPrefs::SetInt("consent", 1);
    engine::PlayerPrefs::Save();

    manager->ResetPlayerData();
    EXPECT_FALSE(file().Exists());
    EXPECT_FALSE(file().BackupExists());  // else the next start would bring it back
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("consent"));
    EXPECT_EQ(manager->GetPlayerData().playerLevel, 3);
}

TEST_F(SaveLoadManagerTest, FramesGoOnWhileTheDiskIsHeldAndOnlyTheNewestRecordFollows) {
    GatedFileWriter& disk = gatedDisk;
    SaveLoadManager* manager = StartWithTheFirstWriteHeld();

    // Should a frame wait for the disk, the watchdog lets it go and the test fails.
    std::mutex m;
    std::condition_variable cv;
    bool framesDone = false, watchdogFired = false;
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        // The wait returns false only if framesDone is still unset after 20 seconds. Opening the
        // gate then lets a stuck frame finish, so the test fails instead of hanging.
        if (!cv.wait_for(lock, std::chrono::seconds(20), [&] { return framesDone; })) {
            watchdogFired = true;
            disk.Open();
        }
    });
    for (int level = 1; level <= 5; ++level) {
        manager->GetPlayerData().playerLevel = level;
        manager->SetDirty();
        engine::Scene::Frame(0.016f);
    }
    {
        // Set under the mutex, so the watchdog cannot miss the change between testing the
        // condition and going to sleep.
        std::lock_guard lock(m);
        framesDone = true;
    }
    cv.notify_all();
    watchdog.join();
    // Read without the lock, which the join before it makes sound: the other thread has ended.
    ASSERT_FALSE(watchdogFired) << "a frame waited for the disk";
    EXPECT_EQ(disk.Started(), 1);

    disk.Open();
    manager->Flush();
    // One write is the first record that was held; the other carries level 5. Levels 1 to 4 never
    // get a write of their own.
    EXPECT_EQ(disk.Started(), 2) << "the five frames' records coalesce into one write";
    EXPECT_EQ(WrittenLevel(), 5);
}

TEST_F(SaveLoadManagerTest, TheNewestRecordIsOnDiskWhenTheManagerGoes) {
    GatedFileWriter& disk = gatedDisk;
    SaveLoadManager* manager = StartWithTheFirstWriteHeld();
    manager->GetPlayerData().playerLevel = 5;
    manager->SetDirty();
    engine::Scene::Frame(0.016f);  // waits behind the held write
    manager->GetPlayerData().playerLevel = 6;
    manager->SetDirty();  // marked after the frame's end: only the manager's exit writes it
    // The gate opens before the scene is reset, because the manager's exit waits for its writer
    // and would otherwise never finish.
    disk.Open();
    engine::Scene::Reset();
    EXPECT_EQ(WrittenLevel(), 6);
    EXPECT_EQ(Start()->GetPlayerData().playerLevel, 6);
}

TEST_F(SaveLoadManagerTest, AFailedWriteIsLoggedAndTheOldFileKept) {
    SaveLoadManager* manager = Start();
    manager->GetPlayerData().playerLevel = 2;
    ASSERT_TRUE(manager->SaveGame());
    EXPECT_EQ(WrittenLevel(), 2) << "on disk when SaveGame returns";

    GatedFileWriter& disk = gatedDisk;
    // The text and the hook are both in place before the new manager starts, since its writer runs
    // on a thread of its own.
    disk.failWith = "disk full";
    SaveLoadManager::fileWriter() = disk.Writer();
    manager = Start();
    manager->GetPlayerData().playerLevel = 3;
    engine::Log::ClearCaptured();
    EXPECT_FALSE(manager->SaveGame());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::error,
                                      "could not save " + file().Path().string() + ": disk full"));

    // The frame's write fails alike once it is tried again, and is logged once it is over.
    engine::Log::ClearCaptured();
    manager->SetDirty();
    // After a failure the manager pauses before it tries again. This frame lasts 0.1 seconds
    // longer than the pause, so the retry is due.
    engine::Scene::Frame(static_cast<float>(SaveLoadManager::retrySeconds) + 0.1f);
    engine::Scene::Frame(0.016f);
    manager->Flush();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::error, "disk full"));
    // Level 3 was tried twice and refused by the disk both times; the file still holds the level 2
    // written at the start.
    EXPECT_EQ(WrittenLevel(), 2);
}

TEST_F(SaveLoadManagerTest, AnOlderFileInPlaceOfTheNewerOneLosesToTheBackupAndTheLogSaysSo) {
    SaveLoadManager* manager = Start();
    manager->GetPlayerData().playerLevel = 1;
    ASSERT_TRUE(manager->SaveGame());
    std::string scratchError;
    // Keeps the file of level 1, whose generation is lower than those of the two saves that
    // follow.
    std::vector<std::uint8_t> older = *DurableFile::ReadAll(file().Path(), scratchError);
    manager->GetPlayerData().playerLevel = 2;
    ASSERT_TRUE(manager->SaveGame());
    // After this third save the file holds level 3 and the backup level 2.
    manager->GetPlayerData().playerLevel = 3;
    ASSERT_TRUE(manager->SaveGame());
    engine::Scene::Reset();
    // A sync tool puts the first file back; the backup holds level 2.
    std::ofstream(file().Path(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(older.data()), static_cast<std::streamsize>(older.size()));

    engine::Log::ClearCaptured();
    manager = Start();
    // The restored file is intact but carries the lowest generation, so the backup with level 2 is
    // loaded instead.
    EXPECT_EQ(manager->GetPlayerData().playerLevel, 2);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::warning, "older than its backup's"));
    engine::Scene::Frame(0.016f);  // the backup's record goes back in place, counted on
    manager->Flush();
    engine::Scene::Reset();
    manager = Start();
    EXPECT_EQ(manager->GetPlayerData().playerLevel, 2);
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::warning, "older than"));
}

// The save's real-time clock, in the test's hands.
struct HeldClock {
    double now = 100;
    // Members are initialized before the constructor's body runs, so this still gets the old
    // clock. The destructor restores it when the test ends, before TearDown resets the scene.
    SaveLoadManager::Clock previous = SaveLoadManager::wallClock();
    HeldClock() {
        // Time stands still until the test changes now. The function refers to this object, so it
        // must not be copied or moved while in use.
        SaveLoadManager::wallClock() = [this] { return now; };
    }
    ~HeldClock() { SaveLoadManager::wallClock() = previous; }
};

// The count runs for the whole process, so tests compare two readings and do not expect a fixed
// number.
std::uint64_t DurableWrites() {
    return SaveLoadManager::counts().durableWrites.load();
}

TEST_F(SaveLoadManagerTest, AChangeOnEveryFrameIsWrittenAtMostOnceASecondAndWholeAtQuit) {
    HeldClock clock;
    SaveLoadManager* manager = Start();
    auto* changer = engine::GameObject::Create("changer")->AddComponent<Changer>();
    // One change per frame makes the counter a frame count, so the difference between file and
    // game can be read in frames.
    changer->updates = 1;
    const std::uint64_t before = DurableWrites();
    // 180 frames of a sixtieth of a second make three seconds, with the held clock moved along by
    // the same step.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        engine::Scene::Frame(1.0f / 60);
        clock.now += 1.0 / 60;
        // A crash now would find the file at most a second behind the game.
        if (frame % 20 == 19) {
            manager->WaitForWriter();
            PlayerData written;
            std::string error;
            auto bytes = DurableFile::ReadAll(file().Path(), error);
            ASSERT_TRUE(bytes) << error;
            ASSERT_EQ(SaveLoadManager::Decode(*bytes, written), "");
            // A second is 60 frames, and one more is allowed for the frame in which the write
            // falls due. With the game at 120, the file must hold at least 59.
            EXPECT_GE(written.playerFeverModeCounter + 61, manager->GetPlayerData().playerFeverModeCounter);
        }
    }
    // Three seconds allow one write at the start and three more, where writing on each frame would
    // make 180.
    EXPECT_LE(DurableWrites() - before, 4u) << "one at the start, then one a second";
    EXPECT_TRUE(manager->HasUnwrittenChanges());
    const int live = manager->GetPlayerData().playerFeverModeCounter;
    // The reset writes what was still held back, so the next start finds the last frame's counter
    // and not the last second's.
    engine::Scene::Reset();
    EXPECT_EQ(Start()->GetPlayerData().playerFeverModeCounter, live);
}

TEST_F(SaveLoadManagerTest, GoingToTheBackgroundWritesWhatIsHeldAndNothingWhenNothingIs) {
    // The clock is never moved in this test, so the second after the first write does not end and
    // a later change stays held.
    HeldClock clock;
    SaveLoadManager* manager = Start();
    engine::Scene::Frame(0.016f);  // the new record's write
    manager->GetPlayerData().playerLevel = 7;
    manager->SetDirty();
    engine::Scene::Frame(0.016f);  // within the second: held
    // The two answers differ on purpose: the frame's end has taken the change over, yet it has not
    // reached the disk.
    EXPECT_FALSE(manager->IsDirty());
    EXPECT_TRUE(manager->HasUnwrittenChanges());

    engine::Application::EnterBackground();
    EXPECT_EQ(WrittenLevel(), 7) << "on disk before the game leaves sight";
    EXPECT_FALSE(manager->HasUnwrittenChanges());
    const std::uint64_t writes = DurableWrites();
    engine::Application::EnterBackground();
    engine::Scene::Frame(0.016f);
    // With nothing held, neither going to the background again nor another frame causes a write.
    EXPECT_EQ(DurableWrites(), writes);

    engine::Scene::Reset();  // a manager gone no longer answers
    engine::Application::EnterBackground();
    EXPECT_EQ(DurableWrites(), writes);
}

TEST_F(SaveLoadManagerTest, NoRecordIsMadeWhileTheWriterIsBusy) {
    HeldClock clock;
    GatedFileWriter& disk = gatedDisk;
    SaveLoadManager* manager = StartWithTheFirstWriteHeld();
    // Read while the first write is stuck at the gate, so that record is already counted.
    const std::uint64_t made = SaveLoadManager::counts().serializations;
    for (int level = 1; level <= 5; ++level) {
        manager->GetPlayerData().playerLevel = level;
        manager->SetDirty();
        clock.now += 2;  // the second is over each time; the disk is not
        engine::Scene::Frame(0.016f);
    }
    // The record is not even turned into bytes while the writer is busy, which saves the work for
    // records that would be replaced anyway.
    EXPECT_EQ(SaveLoadManager::counts().serializations, made);
    disk.Open();
    manager->Flush();
    // The flush makes one record for all five changes, with the newest level in it.
    EXPECT_EQ(SaveLoadManager::counts().serializations, made + 1);
    EXPECT_EQ(WrittenLevel(), 5);
}

TEST_F(SaveLoadManagerTest, ASaveFromElsewhereWinsOverTheFilesItReplaces) {
    SaveLoadManager* manager = Start();
    manager->GetPlayerData().playerLevel = 3;
    std::string error;
    // Written once elsewhere: generation 1, and no check at all from the platform's writer.
    auto sealed = SaveLoadManager::EncodeFile(manager->GetPlayerData(), 1, error);
    ASSERT_TRUE(sealed);
    // Cutting the trailer off gives the same record as a file without check or generation.
    const std::vector<std::uint8_t> unsealed(sealed->begin(), sealed->end() - SaveTrailer::kSize);
    for (const auto& imported : {*sealed, unsealed}) {
        // Five saves raise the local generation above 1, so the imported file would count as older
        // than the backup if it kept its own number.
        for (int level = 10; level < 15; ++level) {
            manager->GetPlayerData().playerLevel = level;
            ASSERT_TRUE(manager->SaveGame());
        }
        // The old manager goes before the import is written; its last save could otherwise replace
        // the imported file.
        engine::Scene::Reset();
        // Writing makes the level 14 file the backup. CountedNewest gives the imported bytes a
        // generation that wins against it, so level 3 is loaded for both kinds of file.
        ASSERT_TRUE(file().Write(SaveLoadManager::CountedNewest(imported), error)) << error;
        manager = Start();
        EXPECT_EQ(manager->GetPlayerData().playerLevel, 3);
    }
}

}  // namespace
