#pragma once
// Draws a long series of grades with the streak-dependent adjustment of the equippable boxes,
// so designers can see how it shapes a player's luck: the moving average of the drawn grade.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/Simulator/SimulationRandom.h"
#include "game/Utility/SDictionary.h"

class GradeDataSO;

class LootboxSimulator : public engine::Component {
public:
    // One plotted window of the moving average.
    struct WindowPoint {
        int first = 0;  // draws first … end − 1
        int end = 0;
        float average = 0;  // mean grade level
        engine::Vector3 position;
        engine::Color color;
    };
    struct Line {
        engine::Vector3 from;
        engine::Vector3 to;
    };

    // The windows of a series of `draws` draws, each handed out as soon as its last draw is
    // added, so a long series needs only one window's draws in memory.
    class WindowStream {
    public:
        WindowStream(const LootboxSimulator& sim, int draws);
        // Windows of the whole series (fewer only when one would be empty).
        int count() const { return count_; }
        void Add(const GradeDataSO* grade, const std::function<void(const WindowPoint&)>& onWindow);

    private:
        const LootboxSimulator& sim_;
        int draws_;
        int width_;
        int count_;
        int next_ = 0;               // the next window to finish
        int added_ = 0;              // draws so far
        std::vector<float> levels_;  // the last draws' levels, a ring
    };

    std::vector<GradeDataSO*> grades;  // ascending grade level; grades[0] is also the fallback
    SDictionary<GradeDataSO*, float> adjustedProbabilities;
    SDictionary<GradeDataSO*, float> baseProbabilities;
    std::deque<GradeDataSO*> recentDrops;
    static constexpr int dropHistorySize = 10;
    std::int32_t totalDrops = 1000;
    engine::Vector3 origin;
    float stepX = 0.1f;
    float stepY = 1;
    float smoothingWindow = 10;
    std::vector<GradeDataSO*> dropHistory;
    bool simulated = false;

    std::uint64_t randomSeed = 0;
    // Boxes the player opened before the series: they count toward minBoxesOpenedToUnlock.
    std::int32_t boxesOpenedBefore = 0;

    void Simulate();
    // The same series, handed to `onDraw` (the draw's index and grade) instead of being kept in
    // dropHistory, which stays empty.
    void Simulate(const std::function<void(int index, GradeDataSO* grade)>& onDraw);
    void OpenBox();
    GradeDataSO* RollEquippable();
    void UpdateRecentDropsHistory(GradeDataSO* grade);
    void UpdateAdjustedProbabilities();
    // The normalised chances after `drawn` draws (counting those before the series) with `lows`
    // and `highs` among the recent ones.
    SDictionary<GradeDataSO*, float> AdjustedProbabilities(int drawn, int lows, int highs) const;

    // The plot: the axis with one tick per grade level, and the windows in order.
    std::vector<Line> DrawYAxisWithLabels() const;
    std::vector<WindowPoint> Windows() const;
    // The mean grade level that the base chances alone give after `drawn` draws of the series
    // (only the grades unlocked by then): what the adjustment moves the draws around.
    float ExpectedLevel(int drawn) const;
    // A window's colour: grey for the lowest grade level, blending to magenta for the highest.
    engine::Color ColorOf(float average) const;

private:
    SimulationRandom random_;
};
