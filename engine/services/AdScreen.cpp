/*
 * Counts an advertisement's elapsed time and moves it from showing to one of two final states,
 * which only Begin leaves.
 */
#include "engine/services/AdScreen.h"

#include <algorithm>

namespace engine {

AdScreen::AdScreen(float durationSeconds) : duration_(std::max(0.0f, durationSeconds)) {}

void AdScreen::Begin() {
    elapsed_ = 0;
    state_ = State::showing;
    if (duration_ <= 0) state_ = State::completed;
}

void AdScreen::Advance(float seconds) {
    // The negated comparison also rejects NaN, which would otherwise spoil elapsed_.
    if (state_ != State::showing || !(seconds > 0)) return;
    elapsed_ = std::min(duration_, elapsed_ + seconds);
    if (elapsed_ >= duration_) state_ = State::completed;
}

void AdScreen::Close() {
    if (state_ == State::showing) state_ = State::closedEarly;
}

}  // namespace engine
