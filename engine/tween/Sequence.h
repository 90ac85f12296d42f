#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline. Children play on the sequence's clock;
// callbacks fire when the playhead passes their time going forward.
class Sequence : public Tween {
public:
    Sequence() = default;

    bool Append(const std::shared_ptr<Tween>& tween);
    bool Join(const std::shared_ptr<Tween>& tween);
    bool Insert(float atTime, const std::shared_ptr<Tween>& tween);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);
    bool AppendCallback(std::function<void()> fn);
    bool InsertCallback(float atTime, std::function<void()> fn);

protected:
    void Startup() override;
    void ApplyAt(float loopTime, int loopIndex) override;
    void BeginLoop(int loopIndex) override;
    void OnKilledQuietly() override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;  // or
        std::function<void()> callback;
        float End() const;
    };

    bool CanEdit(const char* what) const;
    bool Place(float at, const std::shared_ptr<Tween>& tween);
    void MoveTo(float localTime);

    std::vector<Item> items_;  // sorted by start; equal starts keep insertion order
    float lastStart_ = 0.0f;   // where the next Join goes
    float cursor_ = -1.0f;     // local time last shown; below 0 before the loop starts
    std::size_t settled_ = 0;  // items before this are done while the playhead moves forward
};

}  // namespace engine
