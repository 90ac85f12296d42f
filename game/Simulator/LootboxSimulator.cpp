#include "game/Simulator/LootboxSimulator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Data/Grades/GradeDataSO.h"

void LootboxSimulator::Simulate() {
    simulated = false;
    if (gameObject()) origin = transform().position();
    random_.Seed(randomSeed);
    baseProbabilities = {};
    for (GradeDataSO* grade : grades)
        if (grade) baseProbabilities[grade] = grade->chanceToUnlock;
    dropHistory.clear();
    recentDrops.clear();
    for (int i = 0; i < totalDrops; ++i) OpenBox();
    simulated = true;
}

void LootboxSimulator::OpenBox() {
    GradeDataSO* grade = RollEquippable();
    UpdateRecentDropsHistory(grade);
    dropHistory.push_back(grade);
}

GradeDataSO* LootboxSimulator::RollEquippable() {
    UpdateAdjustedProbabilities();
    const float r = random_.value();
    float sum = 0;
    for (const auto& [grade, probability] : adjustedProbabilities) {
        // A grade that cannot drop stays out even when r is exactly 0.
        if (probability <= 0) continue;
        sum += probability;
        if (r <= sum) return grade;
    }
    return grades.empty() ? nullptr : grades.front();
}

void LootboxSimulator::UpdateRecentDropsHistory(GradeDataSO* grade) {
    recentDrops.push_back(grade);
    if (recentDrops.size() > static_cast<std::size_t>(dropHistorySize)) recentDrops.pop_front();
}

void LootboxSimulator::UpdateAdjustedProbabilities() {
    adjustedProbabilities = baseProbabilities;
    const int drawn = boxesOpenedBefore + static_cast<int>(dropHistory.size());
    for (GradeDataSO* grade : adjustedProbabilities.Keys())
        if (grade->minBoxesOpenedToUnlock > drawn) adjustedProbabilities.Remove(grade);

    int lows = 0;
    int highs = 0;
    for (const GradeDataSO* drop : recentDrops) {
        if (!drop) continue;
        if (drop->gradeLevel <= 1) ++lows;
        if (drop->gradeLevel >= 3) ++highs;
    }
    const float n = static_cast<float>(dropHistorySize);
    float total = 0;
    for (auto& [grade, weight] : adjustedProbabilities) {
        const float factor = grade->gradeLevel <= 1   ? 1 - static_cast<float>(highs) / n
                             : grade->gradeLevel == 2 ? 1.0f
                                                      : 1 + static_cast<float>(lows) / n;
        weight *= factor;
        total += weight;
    }
    for (auto& [grade, weight] : adjustedProbabilities) weight = total > 0 ? weight / total : 0;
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

std::vector<LootboxSimulator::WindowPoint> LootboxSimulator::Windows() const {
    std::vector<WindowPoint> points;
    const int drawn = static_cast<int>(dropHistory.size());
    const int width = static_cast<int>(smoothingWindow);
    if (width < 1) return points;
    const int count = static_cast<int>(static_cast<float>(drawn) / smoothingWindow);
    const float top = grades.size() > 1 ? static_cast<float>(grades.size() - 1) : 1.0f;
    for (int i = 0; i < count; ++i) {
        WindowPoint p;
        p.first = static_cast<int>(smoothingWindow * static_cast<float>(i));
        p.end = std::min(p.first + width, drawn);
        if (p.end <= p.first) break;
        float sum = 0;
        for (int d = p.first; d < p.end; ++d)
            sum += dropHistory[d] ? static_cast<float>(dropHistory[d]->gradeLevel) : 0;
        p.average = sum / static_cast<float>(p.end - p.first);
        const float f = engine::Mathf::Clamp01(p.average / top);
        p.color = {0.5f + 0.5f * f, 0.5f - 0.5f * f, 0.5f + 0.5f * f, 1};
        p.position = origin + engine::Vector3{stepX * static_cast<float>(i), p.average * stepY, 0};
        points.push_back(p);
    }
    return points;
}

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
