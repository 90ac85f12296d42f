#pragma once
// The rewarded advertisement as the player sees it: a screen over everything with the label
// "Advertisement", the seconds left and a close button. It installs itself as the backend
// of every rewarded request while it lives; the timing and the answer are the engine's
// AdScreenBackend, so closing early answers "not watched" and running out answers "watched".
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AdScreenBackend;
class Canvas;
class Image;
class Text;
}  // namespace engine

class AdScreenView : public engine::Component {
public:
    static constexpr float defaultDuration = 5.0f;

    engine::GameObject* screen = nullptr;  // shown only while an advertisement runs
    engine::Text* countdownText = nullptr;
    engine::Image* progressFill = nullptr;

    // The canvas above every other one, with the view on it; asleep until an advertisement.
    static AdScreenView* Build(int sortingOrder = 200);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The close button: ends the advertisement early, without a reward.
    void CloseButton();
    bool showing() const;
    engine::AdScreenBackend* backend() const { return backend_.get(); }

private:
    void Refresh();

    std::shared_ptr<engine::AdScreenBackend> backend_;
};
