/*
 * Describes the save record's types to the nrbf serializer and wraps its two entry points. Each
 * Traits specialization gives a type's shape and its name in the file; those for classes and
 * structs also list their members through a visitor. Serialize and Deserialize work from these
 * descriptions, starting at PlayerData and reaching the nested types through its members. Names
 * and member order are therefore part of the file format, and changing either changes which files
 * can be read.
 */
#include "game/Utility/PlayerDataSerializer.h"

#include <type_traits>

#include "engine/nrbf/Binding.h"

namespace nrbf = engine::nrbf;
using nrbf::Shape;
using nrbf::TypeName;

namespace {

// Goes into every TypeName built here, so it is part of each type's identity in the file.
const std::string kLibrary = "Beamcaller, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Compares by text and returns the existing object on a match, so asking twice for "PlayerData"
// gives the same address. The vector holds unique_ptrs because growing it moves the pointers and
// leaves the TypeNames where they are; references handed out earlier stay good.
const TypeName& Named(const char* name) {
    // One TypeName per class name, kept for the life of the program (the writer keys on it).
    static std::vector<std::unique_ptr<TypeName>> names;
    for (const auto& n : names)
        if (n->name == name) return *n;
    names.push_back(std::make_unique<TypeName>(TypeName{name, kLibrary}));
    return *names.back();
}

// Left undefined on purpose of safety at build time: a SaveScriptable of an asset type without a
// specialization below fails to compile as soon as its file name is needed.
template <class T>
struct AssetName;
template <>
struct AssetName<PlayerStatDataSO> {
    static constexpr const char* value = "PlayerStatDataSO";
};
template <>
struct AssetName<ResourceDataSO> {
    static constexpr const char* value = "ResourceDataSO";
};
template <>
struct AssetName<EquippableDataSO> {
    static constexpr const char* value = "EquippableDataSO";
};
template <>
struct AssetName<EnemyDataSO> {
    static constexpr const char* value = "EnemyDataSO";
};
template <>
struct AssetName<RandomBoxSO> {
    static constexpr const char* value = "RandomBoxSO";
};
template <>
struct AssetName<MissionDataSO> {
    static constexpr const char* value = "MissionDataSO";
};
template <>
struct AssetName<FreeGiftsDataSO> {
    static constexpr const char* value = "FreeGiftsDataSO";
};

}  // namespace

// The member list is variadic because the commas inside v("name", field) would otherwise split it
// into separate macro arguments; __VA_ARGS__ joins it again. Members is a template over the record
// type, so the one list serves a const record being written and a mutable one being read, and the
// two can't drift apart.
#define BEAMCALLER_CLASS(Cpp, Name, Kind, ...)      \
    template <>                                     \
    struct engine::nrbf::Traits<Cpp> {              \
        static constexpr Shape shape = Shape::Kind; \
        static const TypeName& Type() {             \
            static const TypeName& t = Named(Name); \
            return t;                               \
        }                                           \
        template <class V, class R>                 \
        static void Members(V& v, R& r) {           \
            __VA_ARGS__;                            \
        }                                           \
    };

// The quoted names are what the file holds, independent of the C++ ones: RandomBoxSaveData is
// stored as "RandomBoxSO+SaveData", where the plus sign joins an outer class to a type nested in
// it. Renaming a C++ member is harmless while its quoted name stays.
BEAMCALLER_CLASS(PlayerData, "PlayerData", Class, v("gameSettings", r.gameSettings);
                 v("playerLevel", r.playerLevel); v("playerFeverModeCounter", r.playerFeverModeCounter);
                 v("playerBankModeCounter", r.playerBankModeCounter);
                 v("playerStatsLevel", r.playerStatsLevel); v("resources", r.resources);
                 v("unlockedEquippables", r.unlockedEquippables);
                 v("equippedEquippables", r.equippedEquippables); v("unlockedObjects", r.unlockedObjects);
                 v("selectedObject", r.selectedObject); v("randomBoxes", r.randomBoxes);
                 v("equippablesDropHistory", r.equippablesDropHistory); v("missions", r.missions);
                 v("freeGifts", r.freeGifts); v("userTimeZone", r.userTimeZone);
                 v("loginGiftsSave", r.loginGiftsSave); v("currentTutorialPhase", r.currentTutorialPhase))
BEAMCALLER_CLASS(GameSettings, "GameSettings", Class, v("settingsState", r.settingsState))
BEAMCALLER_CLASS(DailyLoginGiftsSave, "DailyLoginGiftsSave", Class, v("lastClaimedDay", r.lastClaimedDay);
                 v("currentStreak", r.currentStreak); v("claimed", r.claimed); v("claimed_RV", r.claimed_RV))
BEAMCALLER_CLASS(BigNumber, "BigNumber", Struct, v("value", r.value))
BEAMCALLER_CLASS(EnemySaveData, "EnemyDataSO+EnemySaveData", Class, v("challengeLevel", r.challengeLevel))
BEAMCALLER_CLASS(EquippableSaveData, "EquippableDataSO+EquippableSaveData", Class, v("amount", r.amount))
BEAMCALLER_CLASS(RandomBoxSaveData, "RandomBoxSO+SaveData", Class, v("experience", r.experience);
                 v("level", r.level); v("freeTimer_seconds", r.freeTimer_seconds);
                 v("firstFreeBoxOpened", r.firstFreeBoxOpened))
BEAMCALLER_CLASS(MissionSaveData, "MissionDataSO+MissionSaveData", Class, v("currentValue", r.currentValue);
                 v("claimedValue", r.claimedValue))
BEAMCALLER_CLASS(FreeGiftSaveData, "FreeGiftsDataSO+FreeGiftSaveData", Class,
                 v("timer_seconds", r.timer_seconds))
#undef BEAMCALLER_CLASS

template <>
struct engine::nrbf::Traits<GameSettings::SettingsType> {
    static constexpr Shape shape = Shape::Enum;
    static const TypeName& Type() {
        static const TypeName& t = Named("GameSettings+SettingsType");
        return t;
    }
};

template <>
struct engine::nrbf::Traits<EquippableCategory> {
    static constexpr Shape shape = Shape::Enum;
    static const TypeName& Type() {
        static const TypeName& t = Named("EquippableDataSO+EquippableCategory");
        return t;
    }
};

// A value type with one private string `g`, the guid.
template <class T>
struct engine::nrbf::Traits<SaveScriptable<T>> {
    static constexpr Shape shape = Shape::Struct;
    static const TypeName& Type() {
        // Built before the generic name, which takes it by address. Both are statics of a
        // template, so each asset type gets its own pair that lasts for the whole run.
        static const TypeName asset{AssetName<T>::value, kLibrary};
        static const TypeName t{nrbf::GenericName("SaveScriptable", {&asset}), kLibrary};
        return t;
    }
    template <class V, class R>
    static void Members(V& v, R& r) {
        // A const record is being written, so the guid goes out directly. When reading, it can't
        // be filled in place: it arrives in a local first and the whole reference is then rebuilt
        // from it.
        if constexpr (std::is_const_v<R>) {
            v("g", r.Guid());
        } else {
            // A view of the file's bytes: the guid is only looked up among the interned ones.
            std::string_view g;
            v("g", g);
            r = SaveScriptable<T>(g);
        }
    }
};

// MapTraits supplies the rest of the map's description, leaving the name to be given here. The
// name depends on the key and value types, so changing either in PlayerData changes the stored
// type. In unlockedEquippables the value is itself a map, whose name becomes part of the outer
// one.
template <class K, class V, class H, class E>
struct engine::nrbf::Traits<SDictionary<K, V, H, E>> : nrbf::MapTraits<SDictionary<K, V, H, E>> {
    static const TypeName& Type() {
        static const TypeName t{
            nrbf::GenericName("SDictionary", {&nrbf::detail::TypeOf<K>(), &nrbf::detail::TypeOf<V>()}),
            kLibrary};
        return t;
    }
};

std::vector<std::uint8_t> SerializePlayerData(const PlayerData& record) {
    return nrbf::Serialize(record);
}

PlayerData DeserializePlayerData(std::span<const std::uint8_t> bytes) {
    // Starts with the defaults, including the four settings GameSettings adds. It is local, so a
    // failed read leaves the caller with the exception and no half-filled record.
    PlayerData record;
    try {
        nrbf::Deserialize(bytes, record);
    } catch (const nrbf::NrbfError& e) {
        // Callers need to know one error type, with the byte offset carried over. Other
        // exceptions, such as a failed allocation, pass through unchanged.
        throw PlayerDataFormatError(e.what(), e.offset());
    }
    return record;
}
