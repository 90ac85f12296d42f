/*
 * Walks a save record in member order, mending some values in place and collecting a text line for
 * each value it can't accept. One Checker gathers the lines, so a fault doesn't stop the walk and
 * a single pass reports them together. Map entries are named through Keyed, which puts the guid in
 * the field path.
 */
#include "game/Utility/PlayerDataCheck.h"

#include <cmath>
#include <limits>

#include "engine/nrbf/NrbfError.h"

namespace {

class Checker {
public:
    std::vector<std::string> faults;

    void Amount(const std::string& field, BigNumber& amount) {
        double& v = amount.value;
        // NaN has to be tested first: it compares false with everything, so the tests below would
        // let it through.
        if (std::isnan(v)) return Fault(field, "NaN is no amount");
        if (v == std::numeric_limits<double>::infinity()) {
            v = std::numeric_limits<double>::max();
            return;
        }
        // Minus infinity also ends here, since the test above matches plus infinity alone.
        if (v < 0) return Fault(field, "a negative amount (" + std::to_string(v) + ")");
        // The sign test misses -0 because -0 < 0 is false; adding 0.0 gives +0.
        v = v + 0.0;  // -0 becomes 0
    }
    void Count(const std::string& field, std::int32_t v) {
        if (v < 0) Fault(field, "a negative value (" + std::to_string(v) + ")");
    }
    // Mends without a fault line, so it needs no Checker object: -5 becomes 0, 30 stays 30.
    static void Timer(std::int32_t& v) {
        if (v < 0) v = 0;
    }

private:
    void Fault(const std::string& field, const std::string& what) { faults.push_back(field + ": " + what); }
};

template <class K>
std::string Keyed(const char* field, const K& key) {
    return std::string(field) + "[\"" + engine::nrbf::Excerpt(key.Guid(), 48) + "\"]";
}

}  // namespace

std::vector<std::string> CheckPlayerData(PlayerData& r) {
    Checker c;
    c.Count("playerLevel", r.playerLevel);
    c.Count("playerFeverModeCounter", r.playerFeverModeCounter);
    c.Count("playerBankModeCounter", r.playerBankModeCounter);
    for (const auto& [key, level] : r.playerStatsLevel) c.Count(Keyed("playerStatsLevel", key), level);
    for (auto& [key, amount] : r.resources) c.Amount(Keyed("resources", key), amount);
    for (const auto& [category, owned] : r.unlockedEquippables)
        for (const auto& [key, data] : owned)
            c.Count(Keyed("unlockedEquippables", key) + ".amount", data.amount);
    for (const auto& [key, data] : r.unlockedObjects)
        c.Count(Keyed("unlockedObjects", key) + ".challengeLevel", data.challengeLevel);
    for (auto& [key, data] : r.randomBoxes) {
        c.Count(Keyed("randomBoxes", key) + ".experience", data.experience);
        c.Count(Keyed("randomBoxes", key) + ".level", data.level);
        Checker::Timer(data.freeTimer_seconds);
    }
    for (const auto& [key, data] : r.missions) {
        c.Count(Keyed("missions", key) + ".currentValue", data.currentValue);
        c.Count(Keyed("missions", key) + ".claimedValue", data.claimedValue);
    }
    for (auto& [key, data] : r.freeGifts) Checker::Timer(data.timer_seconds);
    // A record without login gifts is valid, so absence adds no fault.
    if (r.loginGiftsSave) {
        c.Count("loginGiftsSave.lastClaimedDay", r.loginGiftsSave->lastClaimedDay);
        c.Count("loginGiftsSave.currentStreak", r.loginGiftsSave->currentStreak);
    }
    c.Count("currentTutorialPhase", r.currentTutorialPhase);
    return c.faults;
}
