#pragma once
// One day of the login calendar: "TODAY" or "DAY n", the prize, and a button when today's
// prize can be claimed or when tomorrow's is next.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class DailyLoginGiftsCell : public engine::Component {
public:
    enum class State : std::int32_t { claimed = 0, toClaim = 1, locked = 2 };

    engine::Image* iconImage = nullptr;
    engine::Text* dayText = nullptr;
    engine::Text* amountText = nullptr;

    void Setup(int dayIndex, int todayIndex, State state);
    void ClaimPrizeButton();
    void ComeBackTomorrowButton();

private:
    // The icon's box as the card was laid out: a picture at its native size is shrunk into it.
    engine::Vector2 iconSlot_{};
};
