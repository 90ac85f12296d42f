// beamcaller-design save dump FILE | save check FILE: inspect a save file without changing it.
// save new ... FILE: a record for a test state, built as the game builds a new player's.
// save reset: what the game's development reset does to its data folder.
#include <fmt/format.h>
#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/DesignKinds.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Utility/DurableFile.h"
#include "game/Utility/PlayerDataSerializer.h"
#include "game/Utility/SaveLoadManager.h"
#include "tools/Command.h"
#include "tools/DesignContent.h"

namespace {

using Json = nlohmann::ordered_json;

// Null for a value the design data has no name for, so EnumText writes its number.
const char* CategoryName(EquippableDataSO::EquippableCategory c) {
    const std::string_view name = engine::EnumName(c);  // views of string literals
    return name.empty() ? nullptr : name.data();
}

const char* SettingName(GameSettings::SettingsType t) {
    switch (t) {
        case GameSettings::SettingsType::music:
            return "music";
        case GameSettings::SettingsType::sfx:
            return "sfx";
        case GameSettings::SettingsType::haptics:
            return "haptics";
        case GameSettings::SettingsType::notification:
            return "notification";
    }
    // Reached for a number outside the enumerators. With no default case in the switch, the
    // compiler can still warn when a new setting is left out.
    return nullptr;
}

template <class E>
std::string EnumText(E value, const char* name) {
    // A value 7 without a name becomes the key "7", so no entry is lost from the dump.
    return name ? std::string(name) : std::to_string(static_cast<std::int32_t>(value));
}

// Turns a decoded record into JSON, with Record calling Ref and ByAsset for whatever points at a
// design asset. The database is borrowed, so it must outlive the dumper.
class Dumper {
public:
    explicit Dumper(const engine::AssetDatabase* content) : content_(content) {}

    // The guid is written for every reference that is not null; name and kind are added when the
    // database knows it, else "unknown": true.
    template <class T>
    Json Ref(const SaveScriptable<T>& ref) const {
        // Becomes a JSON null, which keeps "nothing chosen" apart from a guid that cannot be
        // found.
        if (ref.IsNull()) return nullptr;
        Json out{{"guid", ref.Guid()}};
        // Without a database each guid counts as unknown, and the dump still works.
        engine::Asset* asset = content_ ? content_->Find(ref.Guid()) : nullptr;
        if (asset) {
            out["name"] = asset->name;
            out["kind"] = asset->kind;
        } else {
            out["unknown"] = true;
        }
        return out;
    }

    // Writes a map keyed by asset as an array of asset and value pairs, since a key is itself an
    // object here and JSON keys must be strings. `value` turns each mapped value into its JSON,
    // and an empty map gives [].
    template <class Map, class Value>
    Json ByAsset(const Map& map, Value value) const {
        Json out = Json::array();
        for (const auto& [key, v] : map) out.push_back(Json{{"asset", Ref(key)}, {"value", value(v)}});
        return out;
    }

    // The JSON type keeps insertion order, so the order of the assignments below is the order of
    // the fields in the dump; moving one changes the output.
    Json Record(const PlayerData& r) const {
        Json j;
        // Started as an object because a default Json is null: with no settings the dump then
        // shows {} and not null. The other maps keyed by category do the same.
        Json settings = Json::object();
        for (const auto& [type, on] : r.gameSettings.settingsState)
            settings[EnumText(type, SettingName(type))] = on;
        j["gameSettings"] = {{"settingsState", settings}};
        j["playerLevel"] = r.playerLevel;
        j["playerFeverModeCounter"] = r.playerFeverModeCounter;
        j["playerBankModeCounter"] = r.playerBankModeCounter;
        j["playerStatsLevel"] = ByAsset(r.playerStatsLevel, [](int level) { return level; });
        // The plain number, not the shortened display text.
        j["resources"] = ByAsset(r.resources, [](const BigNumber& n) { return n.value; });
        Json unlocked = Json::object();
        for (const auto& [category, owned] : r.unlockedEquippables)
            unlocked[EnumText(category, CategoryName(category))] = ByAsset(owned, [](const auto& s) {
                return Json{{"amount", s.amount}};
            });
        j["unlockedEquippables"] = unlocked;
        Json equipped = Json::object();
        for (const auto& [category, ref] : r.equippedEquippables)
            equipped[EnumText(category, CategoryName(category))] = Ref(ref);
        j["equippedEquippables"] = equipped;
        j["unlockedObjects"] = ByAsset(r.unlockedObjects, [](const auto& s) {
            return Json{{"challengeLevel", s.challengeLevel}};
        });
        j["selectedObject"] = Ref(r.selectedObject);
        j["randomBoxes"] = ByAsset(r.randomBoxes, [](const auto& s) {
            return Json{{"experience", s.experience},
                        {"level", s.level},
                        {"freeTimer_seconds", s.freeTimer_seconds},
                        {"firstFreeBoxOpened", s.firstFreeBoxOpened}};
        });
        // Started as an array for the same reason: an empty history prints as []. Entries keep the
        // order of the record, and repeated ones stay.
        Json history = Json::array();
        for (const auto& ref : r.equippablesDropHistory) history.push_back(Ref(ref));
        j["equippablesDropHistory"] = history;
        j["missions"] = ByAsset(r.missions, [](const auto& s) {
            return Json{{"currentValue", s.currentValue}, {"claimedValue", s.claimedValue}};
        });
        j["freeGifts"] = ByAsset(r.freeGifts, [](const auto& s) {
            return Json{{"timer_seconds", s.timer_seconds}};
        });
        j["userTimeZone"] = r.userTimeZone;
        // The key is written either way, with null when the record holds no login gifts, so a
        // reader of the dump can count on finding it.
        if (r.loginGiftsSave) {
            const DailyLoginGiftsSave& g = *r.loginGiftsSave;
            j["loginGiftsSave"] = {{"lastClaimedDay", g.lastClaimedDay},
                                   {"currentStreak", g.currentStreak},
                                   {"claimed", g.claimed},
                                   {"claimed_RV", g.claimed_RV}};
        } else {
            j["loginGiftsSave"] = nullptr;
        }
        j["currentTutorialPhase"] = r.currentTutorialPhase;
        return j;
    }

private:
    const engine::AssetDatabase* content_;
};

// Reads and decodes the file; prints the reason and returns false when it does not load.
bool ReadRecord(const std::string& path, PlayerData& record) {
    // Reading and decoding fail in different ways: ReadAll gives no bytes and fills `error`, whose
    // text is printed as it stands, while Decode returns its reason, which gets the path put in
    // front.
    std::string error;
    auto bytes = DurableFile::ReadAll(path, error);
    if (!bytes) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    // An empty string means the record was decoded.
    error = SaveLoadManager::Decode(*bytes, record);
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// Design errors are only warnings here: the database is returned all the same, and assets it does
// not hold show up as unknown in a dump. The kinds are registered before the load.
std::unique_ptr<engine::AssetDatabase> LoadContent(const std::string& dir) {
    RegisterDesignKinds();
    auto content = engine::AssetDatabase::Load(dir);
    for (const auto& e : content->errors()) std::fprintf(stderr, "warning: %s\n", e.ToString().c_str());
    return content;
}

// One set of options for all the subcommands, each binding only the fields it uses: reset reads
// `dataDir` alone, the others `file` and `content`. The unnamed namespace keeps the type apart
// from the Options of SimulateCommand.cpp.
struct Options {
    std::string file;
    std::string content = BEAMCALLER_CONTENT_DIR;
    // save new
    int level = 1;
    std::string gold;
    int objects = 1;
    std::string tutorial = "new";
    bool force = false;
    // save reset
    std::string dataDir;
};

// Looks for the resource by name first and falls back on what the pull power upgrade costs. Null
// when neither is there, so a caller has to check.
ResourceDataSO* FindGold(const GameDesignSO& config) {
    for (const auto& [resource, amount] : config.resources)
        if (resource && (resource->resourceName == "Gold" || resource->name == "gold")) return resource;
    // The coins every stat upgrade is paid with.
    PlayerStatDataSO* const* power = config.playerStats.TryGet(PlayerStatType::pullPower);
    // TryGet gives a pointer to the stored pointer. Both can be null: the first when the stat has
    // no entry, the second when the entry is empty.
    return power && *power ? (*power)->statUpgradeResource : nullptr;
}

// The checks run from cheap to costly, and the file is written only once the whole record stands,
// so a bad option or design leaves an existing save as it was. Bad options throw invalid_argument,
// a design that does not load returns 2 and a failed write throws runtime_error.
int NewRecord(const Options& o) {
    if (o.level < 1)
        throw std::invalid_argument("--level is the level the game shows, Lv.1 or more, not " +
                                    std::to_string(o.level));
    if (o.tutorial != "new" && o.tutorial != "done")
        throw std::invalid_argument("--tutorial must be new or done, not " + o.tutorial);
    DurableFile file(o.file);
    if (file.Exists() && !o.force)
        throw std::invalid_argument(o.file + ": exists; --force replaces it (the old one is kept as .bak)");
    auto content = tools::DesignContent::Load(o.content);
    if (!content) return 2;
    const GameDesignSO& config = content->config();
    // The upper bound also guards the indexing below. With no objects in the design the range is
    // empty and each request is refused, so `o.objects - 1` is a valid index from here on.
    const int objectCount = static_cast<int>(config.objects.size());
    if (o.objects < 1 || o.objects > objectCount)
        throw std::invalid_argument(
            fmt::format("--objects must be 1 to {} (the design's objects), not {}", objectCount, o.objects));

    // What a new player gets, then the state asked for.
    PlayerData record;
    // Must come first: the lines after it overwrite single fields of the new player's record, and
    // what they leave alone keeps its starting value.
    SaveLoadManager::AddMissingEntries(record, config);
    // The record counts levels from 0 and the game shows them from 1: --level 5 is stored as 4.
    record.playerLevel = o.level - 1;
    // Emptied so that the record holds exactly the objects the loop adds, whatever a new player
    // starts with.
    record.unlockedObjects = {};
    // With --objects 3 the challenge levels come out as 1, 1 and 0.
    for (int i = 0; i < o.objects; ++i)
        // The objects before the last were beaten in a challenge to unlock the next.
        record.unlockedObjects.Add(config.objects[i]->GetSave(),
                                   EnemyDataSO::EnemySaveData(i + 1 < o.objects ? 1 : 0));
    // The last object unlocked is the one selected.
    record.selectedObject = config.objects[o.objects - 1]->GetSave();
    // Without --gold the starting amount stays; "--gold 0" is not empty and sets it to 0.
    if (!o.gold.empty()) {
        ResourceDataSO* gold = FindGold(config);
        if (!gold) throw std::invalid_argument("--gold: the design names no gold resource");
        BigNumber amount;
        try {
            // A parse failure is thrown again with the option and its text in front, so the
            // message tells which option was wrong.
            amount = BigNumber::FromString(o.gold);
        } catch (const std::exception& e) {
            throw std::invalid_argument("--gold " + o.gold + ": " + e.what());
        }
        // Written as !(x >= 0) because a NaN fails every comparison and would slip through x < 0.
        // isfinite then turns down infinity.
        if (!(amount.value >= 0) || !std::isfinite(amount.value))
            throw std::invalid_argument("--gold " + o.gold + ": must be a finite amount of 0 or more");
        record.resources[gold->GetSave()] = amount;
    }
    // The number of phases is one past the last index: with 4 phases, numbered 0 to 3, "done"
    // stores 4.
    record.currentTutorialPhase = o.tutorial == "done" ? static_cast<int>(config.tutorialPhases.size()) : 0;

    const std::vector<std::uint8_t> bytes = SerializePlayerData(record);
    std::string error;
    if (!file.Write(bytes, error)) throw std::runtime_error(error);
    // The gold text is a temporary string that lives until the end of the printf statement, so its
    // c_str() is still valid while printing. FindGold cannot be null there, as the same lookup was
    // checked above.
    std::printf("%s: Lv.%d (playerLevel %d), %d object%s unlocked, tutorial %s%s\n", o.file.c_str(), o.level,
                record.playerLevel, o.objects, o.objects == 1 ? "" : "s", o.tutorial.c_str(),
                o.gold.empty() ? ""
                               : (", gold " + BigNumber::FormatBigNumber(
                                                  record.resources[FindGold(config)->GetSave()], "F0"))
                                     .c_str());
    return 0;
}

// Judges the reset by what is on disk before and after it: nothing there before returns 0,
// something left afterwards returns 1.
int ResetRecord(const Options& o) {
    // Has to come before FilePath and the manager, so that both work on the given folder. The last
    // argument replaces a value already in the environment.
    if (!o.dataDir.empty()) ::setenv("BEAMCALLER_DATA_DIR", o.dataDir.c_str(), 1);
    const std::filesystem::path path = SaveLoadManager::FilePath();
    // Looked up before the reset, since afterwards a removed save and one that was never there
    // look the same. A backup alone counts as a save.
    const bool had = DurableFile(path).Exists() || DurableFile(path).BackupExists();
    // The game's own development reset, on a manager that has loaded nothing.
    SaveLoadManager manager;
    manager.ResetPlayerData();
    if (!had) {
        std::printf("%s: no save; nothing changed\n", path.string().c_str());
        return 0;
    }
    if (DurableFile(path).Exists() || DurableFile(path).BackupExists()) {
        std::fprintf(stderr, "%s: could not be removed\n", path.string().c_str());
        return 1;
    }
    std::printf("%s: removed with its backup; preferences cleared\n", path.string().c_str());
    return 0;
}

// Constructing this object at program start registers the command. The lambda declares the options
// and returns the action, which runs after the command line has been parsed.
tools::RegisterCommand saveCommand({
    "save",
    "Inspect a save file: dump it as JSON or check that it loads",
    [](CLI::App& app) -> std::function<int()> {
        // Shared because CLI11 keeps references to these fields and writes them while parsing,
        // after this lambda has returned. The returned action holds a copy of the pointer and so
        // keeps them alive.
        auto options = std::make_shared<Options>();
        auto mode = std::make_shared<std::string>();
        // Exactly one subcommand is required, so `mode` has been set by a final callback when the
        // action reads it.
        app.require_subcommand(1);
        auto* dump =
            app.add_subcommand("dump", "Print the save record as JSON, design assets by guid and name");
        dump->add_option("FILE", options->file, "save file")->required();
        dump->add_option("--content", options->content, "content folder that names the design assets");
        dump->final_callback([mode] { *mode = "dump"; });
        auto* check = app.add_subcommand("check", "Exit 0 when the file loads, else 1 with the reason");
        check->add_option("FILE", options->file, "save file")->required();
        check->add_option("--content", options->content, "content folder that names the design assets");
        check->final_callback([mode] { *mode = "check"; });
        auto* create = app.add_subcommand(
            "new", "Write a save record of a test state that the game loads as a player who got there");
        create->add_option("FILE", options->file, "save file to write")->required();
        create->add_option("--level", options->level, "player level as the game shows it (Lv.N)")
            ->capture_default_str();
        create->add_option("--gold", options->gold, "gold held, as display text (1500, 1.5K)");
        create->add_option("--objects", options->objects, "objects unlocked, the first K in design order")
            ->capture_default_str();
        create->add_option("--tutorial", options->tutorial, "new: the tutorial starts; done: it is over")
            ->capture_default_str();
        create->add_flag("--force", options->force,
                         "replace FILE (its previous content is kept as FILE.bak)");
        create->add_option("--content", options->content, "content folder of the design data");
        create->final_callback([mode] { *mode = "new"; });
        auto* reset = app.add_subcommand(
            "reset",
            "Delete the game's save (and backup) and clear its preferences, as the development reset does");
        reset->add_option("--data-dir", options->dataDir,
                          "the game's data folder (default: BEAMCALLER_DATA_DIR or "
                          "the user's data folder)");
        reset->final_callback([mode] { *mode = "reset"; });
        // new and reset go first because they need no readable save; dump and check share the
        // reading below, and a file that does not load ends both with 1 before any content is
        // loaded.
        return [options, mode]() -> int {
            if (*mode == "new") return NewRecord(*options);
            if (*mode == "reset") return ResetRecord(*options);
            PlayerData record;
            if (!ReadRecord(options->file, record)) return 1;
            auto content = LoadContent(options->content);
            if (*mode == "dump") {
                std::cout << Dumper(content.get()).Record(record).dump(2) << "\n";
                return 0;
            }
            // Entries the game keeps aside on load (it cannot name them) do not stop the file loading.
            PlayerData pruned = record;
            // The dropping is done on a copy in memory, so the file stays as it is. dynamic_cast
            // gives null both for a guid that is not found and for an asset of a type that cannot
            // be saved, and either one leads to a warning, not to a failed check.
            for (const std::string& line :
                 SaveLoadManager::DropUnknownAssets(pruned, [&](const std::string& guid) {
                     return dynamic_cast<SavableScriptableObject*>(content->Find(guid));
                 }))
                std::cout << "warning: " << line << "\n";
            std::cout << options->file << ": loads\n";
            return 0;
        };
    },
});

}  // namespace
