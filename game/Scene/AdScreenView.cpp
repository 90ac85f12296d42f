/*
 * Draws a rewarded advertisement and connects it to the mediation service. Build lays out the
 * canvas, and Awake installs a backend whose hook shows or hides the screen as the advertisement
 * opens and closes. While it runs, LateUpdate copies the remaining time and progress from the
 * backend into the widgets; the close button and the back key both go to the backend. OnDestroy
 * unhooks the view before giving the backend up.
 */
#include "game/Scene/AdScreenView.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/services/AdScreenBackend.h"
#include "engine/services/ZTMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"

using engine::Color;
using engine::Vector2;

namespace {
// The engine's screen with its opening and closing passed on to whoever draws it; the hooks
// are dropped with the view, so an answer after the scene is gone touches nothing.
class SceneAdBackend : public engine::AdScreenBackend {
public:
    using AdScreenBackend::AdScreenBackend;
    // Called with true on opening and false on closing; empty once the view is gone, hence the
    // checks before each call.
    std::function<void(bool)> shown;

protected:
    void OnOpened() override {
        if (shown) shown(true);
    }
    void OnClosed() override {
        if (shown) shown(false);
    }
};

const Color kBackdrop{0.03f, 0.02f, 0.07f, 0.97f};
const Color kCard = Color::FromBytes(60, 40, 110);
const Color kMuted = Color::FromBytes(190, 185, 215);
const Color kGold = Color::FromBytes(255, 205, 60);
}  // namespace

AdScreenView* AdScreenView::Build(int sortingOrder) {
    engine::Canvas* canvas = engine::Canvas::Create("AdScreenCanvas", sortingOrder);
    auto* view = canvas->gameObject()->AddComponent<AdScreenView>();

    // A raycast target over the whole screen: nothing below takes a press while it shows.
    engine::RectTransform* root = UIFactory::Fill("AdScreen", &canvas->transform());
    UIFactory::AddImage(root, kBackdrop);
    engine::Transform* t = &root->transform();
    UIFactory::Label("AdLabel", t, {0, 1}, {420, 80}, {250, -150}, "Advertisement", 44, kMuted,
                     engine::TextAnchor::middleLeft);

    auto* ring = UIFactory::Picture("Countdown", t, {1, 1}, {120, 120}, {-240, -150}, Color{0, 0, 0, 0.55f},
                                    UISprites::Dot());
    view->countdownText =
        UIFactory::Label("Seconds", &ring->transform(), {0.5f, 0.5f}, {120, 120}, {}, "", 56);
    UIFactory::Button("AdCloseButton", t, {1, 1}, {120, 120}, {-100, -150}, Color::FromBytes(220, 70, 70),
                      "X", 60, [view] { view->CloseButton(); });

    auto* card =
        UIFactory::Picture("AdCard", t, {0.5f, 0.5f}, {940, 1300}, {0, 40}, kCard, UISprites::RoundedBox());
    engine::Transform* c = &card->transform();
    UIFactory::Picture("AdPicture", c, {0.5f, 0.5f}, {560, 560}, {0, 160}, Color::white(),
                       UISprites::Get("gift_gems"));
    UIFactory::Label("AdTitle", c, {0.5f, 0.5f}, {860, 120}, {0, -260}, "Advertisement", 80, kGold);
    UIFactory::Label("AdHint", c, {0.5f, 0.5f}, {860, 140}, {0, -420}, "Watch to the end to earn the reward",
                     48, Color::white());

    auto* bar = UIFactory::Picture("AdProgress", t, {0.5f, 0}, {940, 36}, {0, 260}, Color{1, 1, 1, 0.15f},
                                   UISprites::RoundedBox());
    view->progressFill = UIFactory::Picture("Fill", &bar->transform(), {0.5f, 0.5f}, {940, 36}, {}, kGold);
    // The bar grows by its fill amount, which counts only for a filled image.
    view->progressFill->type = engine::Image::Type::filled;
    view->progressFill->SetFillAmount(0);

    view->screen = root->gameObject();
    // Only this inner object is switched off. The view sits on the canvas object above it, which
    // is left active.
    view->screen->SetActive(false);
    return view;
}

void AdScreenView::Awake() {
    auto backend = std::make_shared<SceneAdBackend>(defaultDuration);
    // The mediation service is given the backend too, so the hook holds the view weakly and locks
    // it for the length of the call. Build sets screen after adding the component, so an opening
    // before that finds it null and is ignored.
    backend->shown = [self = weak()](bool open) {
        auto alive = self.lock();
        auto* view = static_cast<AdScreenView*>(alive.get());
        if (!view || view->isDestroyed() || !view->screen) return;
        view->screen->SetActive(open);
        // Filled in at once, so the first picture does not show the last advertisement's count.
        if (open) view->Refresh();
    };
    backend_ = backend;
    engine::ZTMediation::SetBackend(backend_);
}

void AdScreenView::OnDestroy() {
    if (auto* own = dynamic_cast<SceneAdBackend*>(backend_.get())) own->shown = nullptr;
    // Another view may have installed its own backend since; only this view's own is taken out.
    if (&engine::ZTMediation::backend() == backend_.get()) engine::ZTMediation::SetBackend(nullptr);
    backend_.reset();
}

bool AdScreenView::showing() const {
    return backend_ && backend_->showing();
}

void AdScreenView::CloseButton() {
    if (backend_) backend_->CloseButtonPressed();
}

void AdScreenView::Update() {
    // The back key ends an advertisement as its close button does.
    if (showing() && engine::Input::GetKeyDown(engine::KeyCode::escape)) CloseButton();
}

// After the frame's tick of the advertisement, so the picture shows this frame's count.
void AdScreenView::LateUpdate() {
    if (showing()) Refresh();
}

void AdScreenView::Refresh() {
    if (!backend_) return;
    const engine::AdScreen& ad = backend_->screen();
    // With 3.0005 s left, taking off 0.001 gives 2.9995 and shows 3, where plain rounding up would
    // show 4.
    if (countdownText)
        // Whole seconds left, rounded up; a frame's rounding error is no second.
        countdownText->text =
            std::to_string(static_cast<int>(std::ceil(std::max(0.0f, ad.remaining() - 1e-3f))));
    if (progressFill) progressFill->SetFillAmount(ad.progress());
}
