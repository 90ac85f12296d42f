#include "engine/services/AdScreenBackend.h"

#include <utility>

namespace engine {

void AdScreenBackend::Show(const std::string& placement, Finish finish) {
    placement_ = placement;
    finish_ = std::move(finish);
    screen_.Begin();
    OnOpened();
    // A screen of no length ends on the next frame like any other, never inside Show.
}

void AdScreenBackend::Tick(float unscaledDeltaTime) {
    if (!finish_) return;
    screen_.Advance(unscaledDeltaTime);
    if (screen_.finished()) End();
}

void AdScreenBackend::Abandon() {
    if (!finish_) return;
    finish_ = nullptr;
    screen_.Close();
    OnClosed();
}

void AdScreenBackend::End() {
    Finish f = std::move(finish_);
    finish_ = nullptr;
    OnClosed();
    f(screen_.watchedToEnd());
}

}  // namespace engine
