#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/services/RewardedBackend.h"

namespace engine {

// Answers each advertisement from a script: watched or not, at once or after some frames.
// With the script used up it gives the fallback answer.
class ScriptedRewardedBackend : public RewardedBackend {
public:
    struct Answer {
        bool watchedToEnd = true;
        int afterFrames = 0;  // 0: inside Show; N: on the N-th frame after it
    };

    ScriptedRewardedBackend() = default;
    explicit ScriptedRewardedBackend(Answer fallback) : fallback(fallback) {}

    void Push(bool watchedToEnd, int afterFrames = 0) { script.push_back({watchedToEnd, afterFrames}); }

    void Show(const std::string& placement, Finish finish) override;
    void Tick(float unscaledDeltaTime) override;
    void Abandon() override;

    bool pending() const { return static_cast<bool>(finish_); }

    Answer fallback;
    std::deque<Answer> script;
    std::vector<std::string> shownPlacements;

private:
    Finish finish_;
    Answer current_;
    int framesLeft_ = 0;
};

}  // namespace engine
