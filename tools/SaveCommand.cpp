// beamcaller-design save dump FILE | save check FILE: inspect a save file without changing it.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "game/Data/DesignKinds.h"
#include "game/Utility/DurableFile.h"
#include "game/Utility/SaveLoadManager.h"
#include "tools/Command.h"

namespace {

using Json = nlohmann::ordered_json;

const char* CategoryName(EquippableDataSO::EquippableCategory c) {
    switch (c) {
        case EquippableDataSO::EquippableCategory::fishingRod:
            return "fishingRod";
        case EquippableDataSO::EquippableCategory::costume:
            return "costume";
        case EquippableDataSO::EquippableCategory::relic:
            return "relic";
    }
    return nullptr;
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
    return nullptr;
}

template <class E>
std::string EnumText(E value, const char* name) {
    return name ? std::string(name) : std::to_string(static_cast<std::int32_t>(value));
}

class Dumper {
public:
    explicit Dumper(const engine::AssetDatabase* content) : content_(content) {}

    template <class T>
    Json Ref(const SaveScriptable<T>& ref) const {
        if (ref.IsNull()) return nullptr;
        Json out{{"guid", ref.Guid()}};
        engine::Asset* asset = content_ ? content_->Find(ref.Guid()) : nullptr;
        if (asset) {
            out["name"] = asset->name;
            out["kind"] = asset->kind;
        } else {
            out["unknown"] = true;
        }
        return out;
    }

    template <class Map, class Value>
    Json ByAsset(const Map& map, Value value) const {
        Json out = Json::array();
        for (const auto& [key, v] : map) out.push_back(Json{{"asset", Ref(key)}, {"value", value(v)}});
        return out;
    }

    Json Record(const PlayerData& r) const {
        Json j;
        Json settings = Json::object();
        for (const auto& [type, on] : r.gameSettings.settingsState)
            settings[EnumText(type, SettingName(type))] = on;
        j["gameSettings"] = {{"settingsState", settings}};
        j["playerLevel"] = r.playerLevel;
        j["playerFeverModeCounter"] = r.playerFeverModeCounter;
        j["playerBankModeCounter"] = r.playerBankModeCounter;
        j["playerStatsLevel"] = ByAsset(r.playerStatsLevel, [](int level) { return level; });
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
    std::string error;
    auto bytes = DurableFile::ReadAll(path, error);
    if (!bytes) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    error = SaveLoadManager::Decode(*bytes, record);
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

std::unique_ptr<engine::AssetDatabase> LoadContent(const std::string& dir) {
    RegisterDesignKinds();
    auto content = engine::AssetDatabase::Load(dir);
    for (const auto& e : content->errors()) std::fprintf(stderr, "warning: %s\n", e.ToString().c_str());
    return content;
}

struct Options {
    std::string file;
    std::string content = BEAMCALLER_CONTENT_DIR;
};

tools::RegisterCommand saveCommand({
    "save",
    "Inspect a save file: dump it as JSON or check that it loads",
    [](CLI::App& app) -> std::function<int()> {
        auto options = std::make_shared<Options>();
        auto mode = std::make_shared<std::string>();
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
        return [options, mode]() -> int {
            PlayerData record;
            if (!ReadRecord(options->file, record)) return 1;
            auto content = LoadContent(options->content);
            if (*mode == "dump") {
                std::cout << Dumper(content.get()).Record(record).dump(2) << "\n";
                return 0;
            }
            // Entries the game keeps aside on load (it cannot name them) do not stop the file loading.
            PlayerData pruned = record;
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
