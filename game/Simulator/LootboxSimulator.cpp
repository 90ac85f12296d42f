/*
 * Draws a series of grades whose chances shift with the last ten results, then averages the series
 * for plotting. Simulate seeds the random stream, copies the base chances and walks the draws with
 * running counts of low and high grades; OpenBox makes one more draw, recounting from recentDrops.
 * Both paths go through AdjustedProbabilities, SumsOf and Pick. OpenBox relies on the
 * baseProbabilities that Simulate fills; while they are empty it yields the fallback. Windows
 * feeds the kept dropHistory through a WindowStream.
 */
#include "game/Simulator/LootboxSimulator.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Data/Grades/GradeDataSO.h"

namespace {

// The chances of one draw as RollEquippable walks them: running sums in the dictionary's order,
// leaving out the grades that cannot drop (so they stay out even when r is exactly 0).
using RunningSums = std::vector<std::pair<float, GradeDataSO*>>;

RunningSums SumsOf(const SDictionary<GradeDataSO*, float>& chances) {
    RunningSums sums;
    float sum = 0;
    for (const auto& [grade, probability] : chances) {
        if (probability <= 0) continue;
        sum += probability;
        sums.push_back({sum, grade});
    }
    return sums;
}

// Chances 0.5, 0.3 and 0.2 arrive as sums 0.5, 0.8 and 1.0, so r = 0.6 gives the second grade.
// Rounding can leave the last sum just under 1 while r may be 1, and a table can be empty; the
// fallback covers both.
GradeDataSO* Pick(const RunningSums& sums, float r, GradeDataSO* fallback) {
    for (const auto& [sum, grade] : sums)
        if (r <= sum) return grade;
    return fallback;
}

// Level 2, like a null grade, is neither low nor high: it takes a place among the recent draws
// without moving the chances.
bool IsLow(const GradeDataSO* grade) {
    return grade && grade->gradeLevel <= 1;
}
bool IsHigh(const GradeDataSO* grade) {
    return grade && grade->gradeLevel >= 3;
}

}  // namespace

void LootboxSimulator::Simulate() {
    dropHistory.clear();
    dropHistory.reserve(static_cast<std::size_t>(std::max(totalDrops, 0)));
    Simulate([this](int, GradeDataSO* grade) { dropHistory.push_back(grade); });
}

void LootboxSimulator::Simulate(const std::function<void(int, GradeDataSO*)>& onDraw) {
    simulated = false;
    if (gameObject()) origin = transform().position();
    random_.Seed(randomSeed);
    baseProbabilities = {};
    for (GradeDataSO* grade : grades)
        if (grade) baseProbabilities[grade] = grade->chanceToUnlock;
    dropHistory.clear();
    recentDrops.clear();

    // A draw's chances depend only on the lows and highs among the recent draws and on the
    // grades unlocked so far, so each set is worked out once per unlock instead of per draw.
    constexpr int side = dropHistorySize + 1;
    std::array<RunningSums, side * side> tables;
    std::array<bool, side * side> built{};
    // The smallest unlock threshold still above `drawn`, or INT_MAX when none is left: thresholds
    // 0, 20 and 50 give 50 at 20 draws.
    const auto nextUnlock = [this](int drawn) {
        int at = INT_MAX;
        for (const auto& [grade, chance] : baseProbabilities)
            if (grade->minBoxesOpenedToUnlock > drawn) at = std::min(at, grade->minBoxesOpenedToUnlock);
        return at;
    };
    GradeDataSO* const fallback = grades.empty() ? nullptr : grades.front();
    int unlockAt = nextUnlock(boxesOpenedBefore);
    int lows = 0, highs = 0, lastLows = 0, lastHighs = 0;
    for (int i = 0; i < totalDrops; ++i) {
        const int drawn = boxesOpenedBefore + i;
        if (drawn >= unlockAt) {
            built.fill(false);
            unlockAt = nextUnlock(drawn);
        }
        // Both counts lie between 0 and 10, so 3 lows and 2 highs give a key of their own, 3 * 11
        // + 2 = 35.
        const int key = lows * side + highs;
        if (!built[key]) {
            tables[key] = SumsOf(AdjustedProbabilities(drawn, lows, highs));
            built[key] = true;
        }
        // Saved before the counts move, so the chances left after the run are those the last draw
        // used.
        lastLows = lows;
        lastHighs = highs;
        GradeDataSO* grade = Pick(tables[key], random_.value(), fallback);
        // With ten draws held, the oldest must leave the counts here, before
        // UpdateRecentDropsHistory pops it.
        if (recentDrops.size() >= static_cast<std::size_t>(dropHistorySize)) {
            lows -= IsLow(recentDrops.front());
            highs -= IsHigh(recentDrops.front());
        }
        UpdateRecentDropsHistory(grade);
        lows += IsLow(grade);
        highs += IsHigh(grade);
        onDraw(i, grade);
    }
    // As the last draw left them.
    if (totalDrops > 0)
        adjustedProbabilities =
            AdjustedProbabilities(boxesOpenedBefore + totalDrops - 1, lastLows, lastHighs);
    simulated = true;
}

// The roll comes first because it reads dropHistory.size() as the number of draws before this box.
// Nothing is reseeded, so the random stream goes on where the last draw left it.
void LootboxSimulator::OpenBox() {
    GradeDataSO* grade = RollEquippable();
    UpdateRecentDropsHistory(grade);
    dropHistory.push_back(grade);
}

GradeDataSO* LootboxSimulator::RollEquippable() {
    UpdateAdjustedProbabilities();
    const float r = random_.value();
    return Pick(SumsOf(adjustedProbabilities), r, grades.empty() ? nullptr : grades.front());
}

void LootboxSimulator::UpdateRecentDropsHistory(GradeDataSO* grade) {
    recentDrops.push_back(grade);
    if (recentDrops.size() > static_cast<std::size_t>(dropHistorySize)) recentDrops.pop_front();
}

void LootboxSimulator::UpdateAdjustedProbabilities() {
    int lows = 0;
    int highs = 0;
    for (const GradeDataSO* drop : recentDrops) {
        lows += IsLow(drop);
        highs += IsHigh(drop);
    }
    adjustedProbabilities =
        AdjustedProbabilities(boxesOpenedBefore + static_cast<int>(dropHistory.size()), lows, highs);
}

SDictionary<GradeDataSO*, float> LootboxSimulator::AdjustedProbabilities(int drawn, int lows,
                                                                         int highs) const {
    SDictionary<GradeDataSO*, float> adjusted = baseProbabilities;
    for (GradeDataSO* grade : adjusted.Keys())
        if (grade->minBoxesOpenedToUnlock > drawn) adjusted.Remove(grade);

    const float n = static_cast<float>(dropHistorySize);
    float total = 0;
    for (auto& [grade, weight] : adjusted) {
        // With 4 lows and 3 highs, low levels get factor 0.7, level 2 gets 1 and higher levels
        // 1.4. Weights 0.6, 0.3 and 0.1 become 0.42, 0.3 and 0.14, and dividing by their total
        // 0.86 gives about 0.49, 0.35 and 0.16.
        const float factor = grade->gradeLevel <= 1   ? 1 - static_cast<float>(highs) / n
                             : grade->gradeLevel == 2 ? 1.0f
                                                      : 1 + static_cast<float>(lows) / n;
        weight *= factor;
        total += weight;
    }
    // A zero total, as when no grade is unlocked yet, must not be divided by; zero chances make an
    // empty sum table and so the fallback.
    for (auto& [grade, weight] : adjusted) weight = total > 0 ? weight / total : 0;
    return adjusted;
}

std::vector<LootboxSimulator::Line> LootboxSimulator::DrawYAxisWithLabels() const {
    std::vector<Line> lines;
    const int levels = std::max(static_cast<int>(grades.size()) - 1, 0);
    lines.push_back({origin, origin + engine::Vector3{0, stepY * static_cast<float>(levels), 0}});
    for (int i = 0; i <= levels; ++i) {
        const engine::Vector3 tick{origin.x, origin.y + stepY * static_cast<float>(i), origin.z};
        lines.push_back({tick, tick + engine::Vector3{-0.1f, 0, 0}});
    }
    return lines;
}

// A window of 2.5 over 10 draws gives width 2 and 4 windows, starting at draws 0, 2, 5 and 7,
// since starts are rounded down from multiples of the unrounded size. A size below 1 gives no
// windows.
LootboxSimulator::WindowStream::WindowStream(const LootboxSimulator& sim, int draws)
    : sim_(sim),
      draws_(draws),
      // Clamped to what an int holds, which the cast would overflow; no series is that long.
      width_(static_cast<int>(std::min(sim.smoothingWindow, 2147483520.0f))),
      count_(width_ < 1 ? 0 : static_cast<int>(static_cast<float>(draws) / sim.smoothingWindow)) {
    // Windows never reach further back than their width.
    if (count_ > 0) levels_.resize(static_cast<std::size_t>(std::max(1, std::min(width_, draws))));
}

void LootboxSimulator::WindowStream::Add(const GradeDataSO* grade,
                                         const std::function<void(const WindowPoint&)>& onWindow) {
    if (next_ >= count_) {
        ++added_;
        return;
    }
    const int ring = static_cast<int>(levels_.size());
    levels_[static_cast<std::size_t>(added_ % ring)] = grade ? static_cast<float>(grade->gradeLevel) : 0;
    ++added_;
    while (next_ < count_) {
        WindowPoint p;
        p.first = static_cast<int>(sim_.smoothingWindow * static_cast<float>(next_));
        p.end = std::min(p.first + width_, draws_);
        if (p.end <= p.first) {
            next_ = count_;
            return;
        }
        // Waits for the window's last draw. At that moment the ring, as long as the widest window,
        // still holds all its draws.
        if (p.end > added_) return;
        float sum = 0;
        for (int d = p.first; d < p.end; ++d) sum += levels_[static_cast<std::size_t>(d % ring)];
        p.average = sum / static_cast<float>(p.end - p.first);
        p.color = sim_.ColorOf(p.average);
        p.position =
            sim_.origin + engine::Vector3{sim_.stepX * static_cast<float>(next_), p.average * sim_.stepY, 0};
        onWindow(p);
        ++next_;
    }
}

std::vector<LootboxSimulator::WindowPoint> LootboxSimulator::Windows() const {
    std::vector<WindowPoint> points;
    WindowStream stream(*this, static_cast<int>(dropHistory.size()));
    const auto keep = [&](const WindowPoint& p) { points.push_back(p); };
    for (const GradeDataSO* grade : dropHistory) stream.Add(grade, keep);
    return points;
}

// Chances 0.6, 0.3 and 0.1 for levels 0, 1 and 2 give 0.5. Dividing by the summed weights means
// they need not add up to 1.
float LootboxSimulator::ExpectedLevel(int drawn) const {
    double weights = 0, levels = 0;
    for (const GradeDataSO* grade : grades) {
        if (!grade || grade->minBoxesOpenedToUnlock > boxesOpenedBefore + drawn) continue;
        weights += grade->chanceToUnlock;
        levels += static_cast<double>(grade->chanceToUnlock) * grade->gradeLevel;
    }
    // With no weight at all every draw is the fallback.
    if (weights <= 0) return grades.empty() || !grades[0] ? 0.0f : static_cast<float>(grades[0]->gradeLevel);
    return static_cast<float>(levels / weights);
}

// With four grades an average of 1.5 gives f = 0.5 and the colour (0.75, 0.25, 0.75). A single
// grade uses 1 as the top to avoid dividing by zero.
engine::Color LootboxSimulator::ColorOf(float average) const {
    const float top = grades.size() > 1 ? static_cast<float>(grades.size() - 1) : 1.0f;
    const float f = engine::Mathf::Clamp01(average / top);
    return {0.5f + 0.5f * f, 0.5f - 0.5f * f, 0.5f + 0.5f * f, 1};
}
