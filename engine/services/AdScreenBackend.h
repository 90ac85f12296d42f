#pragma once
#include <string>

#include "engine/services/AdScreen.h"
#include "engine/services/RewardedBackend.h"

namespace engine {

// Rewarded advertisements as a screen inside the game. The window derives from it and draws
// screen() between OnOpened and OnClosed, and calls CloseButtonPressed from its close button;
// all timing lives here, so the screen works and is testable without a window.
class AdScreenBackend : public RewardedBackend {
public:
    explicit AdScreenBackend(float durationSeconds = 5.0f) : screen_(durationSeconds) {}

    void Show(const std::string& placement, Finish finish) override;
    void Tick(float unscaledDeltaTime) override;
    void Abandon() override;

    // Ends the advertisement early; the answer (false) follows on the next Tick.
    void CloseButtonPressed() { screen_.Close(); }

    const AdScreen& screen() const { return screen_; }
    bool showing() const { return static_cast<bool>(finish_); }
    const std::string& placement() const { return placement_; }

protected:
    virtual void OnOpened() {}
    virtual void OnClosed() {}

private:
    void End();

    AdScreen screen_;
    std::string placement_;
    Finish finish_;
};

}  // namespace engine
