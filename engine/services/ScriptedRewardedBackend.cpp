/*
 * Plays queued answers: Show takes the next one, or the fallback, and either calls back at once or
 * leaves Tick to count the frames down.
 */
#include "engine/services/ScriptedRewardedBackend.h"

#include <utility>

namespace engine {

void ScriptedRewardedBackend::Show(const std::string& placement, Finish finish) {
    shownPlacements.push_back(placement);
    current_ = fallback;
    if (!script.empty()) {
        current_ = script.front();
        script.pop_front();
    }
    if (current_.afterFrames <= 0) {
        finish(current_.watchedToEnd);
        return;
    }
    framesLeft_ = current_.afterFrames;
    finish_ = std::move(finish);
}

void ScriptedRewardedBackend::Tick(float) {
    // With afterFrames 2, the first Tick leaves 1 and returns; the second reaches 0 and answers.
    if (!finish_ || --framesLeft_ > 0) return;
    // Cleared before the call: the answer may start the next advertisement.
    Finish f = std::move(finish_);
    finish_ = nullptr;
    f(current_.watchedToEnd);
}

void ScriptedRewardedBackend::Abandon() {
    finish_ = nullptr;
}

}  // namespace engine
