/*
 * Specialises the engine's field and enum-name templates for the game's types, so the compiler
 * picks these conversions wherever an asset reads such a field. A specialisation has to be visible
 * before the first use that would instantiate the general template. The enum tables also serve the
 * design checks, which turn values back into names and walk several tables as lists of required
 * entries.
 */
#pragma once
// How the design data writes the game's own value types. Include this in every file that
// implements an asset's Read, so every reader converts these types the same way.
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/AssetReader.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/MatchMode.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/PlayerStats/PlayerStatType.h"
#include "game/Data/UIType.h"
#include "game/Utility/BigNumber/BigNumber.h"

// A number, or display text such as "1.5K" or "2M300K".
template <>
struct engine::AssetField<BigNumber> {
    // Reports failures through `v` and returns false with `out` unchanged, because the assignment
    // comes after a successful parse. A JSON number passes through double, so whole numbers above
    // 2^53 may be rounded.
    static bool Read(const engine::AssetValue& v, BigNumber& out) {
        const engine::Json& j = v.json();
        if (j.is_number()) {
            out = BigNumber(j.get<double>());
            return true;
        }
        if (j.is_string()) {
            // FromString signals bad text by throwing; catching it here turns one bad value into a
            // reported fault instead of an exception leaving the reader.
            try {
                out = BigNumber::FromString(j.get_ref<const std::string&>());
                return true;
            } catch (const std::exception&) {
                v.Error("\"" + j.get<std::string>() + "\" is not a number");
                return false;
            }
        }
        v.TypeError("a number or a number text such as \"1.5K\"");
        return false;
    }
};

// CheckRoot walks this table and wants a uiActiveState entry for each row, so a new row makes
// existing configurations fail until they gain one.
template <>
struct engine::EnumNames<UIType> {
    static constexpr std::pair<UIType, std::string_view> values[] = {
        {UIType::tabBar, "tabBar"},
        {UIType::topBar, "topBar"},
        {UIType::staminaBar, "staminaBar"},
        {UIType::hpBar, "hpBar"},
        {UIType::sideButtons, "sideButtons"},
        {UIType::videoText, "videoText"},
        {UIType::videoTextBar, "videoTextBar"},
        {UIType::upgradesButton, "upgradesButton"},
        {UIType::feverBar, "feverBar"},
        {UIType::adsTimerBar, "adsTimerBar"},
    };
};

// CheckRoot does not walk this table; it names the stats it requires and takes only their spelling
// from here.
template <>
struct engine::EnumNames<PlayerStatType> {
    static constexpr std::pair<PlayerStatType, std::string_view> values[] = {
        {PlayerStatType::pullPower, "pullPower"},
        {PlayerStatType::superPullPower, "superPullPower"},
        {PlayerStatType::superPullProbability, "superPullProbability"},
        {PlayerStatType::stamina, "stamina"},
        {PlayerStatType::staminaRecovery, "staminaRecovery"},
        {PlayerStatType::goldAcquisition, "goldAcquisition"},
        {PlayerStatType::expAcquisition, "expAcquisition"},
    };
};

// Each row is also a mode that must have an entry in the root's challengesData.
template <>
struct engine::EnumNames<MatchMode> {
    static constexpr std::pair<MatchMode, std::string_view> values[] = {
        {MatchMode::normal, "normal"},
        {MatchMode::bossFight, "bossFight"},
    };
};

// Each row is also a category for which CheckEquippables wants a non-empty list.
template <>
struct engine::EnumNames<EquippableDataSO::EquippableCategory> {
    using C = EquippableDataSO::EquippableCategory;
    static constexpr std::pair<C, std::string_view> values[] = {
        {C::fishingRod, "fishingRod"},
        {C::costume, "costume"},
        {C::relic, "relic"},
    };
};

// CheckRoot requires a mission for each row except monsterEvolution.
template <>
struct engine::EnumNames<MissionDataSO::MissionType> {
    using M = MissionDataSO::MissionType;
    static constexpr std::pair<M, std::string_view> values[] = {
        {M::playerLevel, "playerLevel"},
        {M::objectChallenge, "objectChallenge"},
        {M::monsterEvolution, "monsterEvolution"},
        {M::objectsDestroy, "objectsDestroy"},
        {M::randomBoxOpen, "randomBoxOpen"},
        {M::watchAds, "watchAds"},
        {M::playtime, "playtime"},
    };
};
