/*
 * Runs two tween sequences in turn: ShowVignette fades the vignette in and then raises the button,
 * and its completion starts the pulse in ButtonAnimation. Awake must run first, since it records
 * the resting position and scale that both return to.
 */
#include "game/Ads/VignetteAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void VignetteAds::Awake() {
    if (vignette) vignette->SetActive(false);
    // Taken before ShowVignette overwrites buttonAnchoredY with -100.
    buttonYPos = buttonAnchoredY;
    if (button) {
        buttonScale = button->transform().localScale.x;
        button->SetActive(false);
    }
}

void VignetteAds::OnDestroy() {
    // The tweens write into this object's fields, so they must end with it.
    showSequence.Kill();
    buttonSequence.Kill();
}

void VignetteAds::ShowVignette() {
    showSequence.Kill();
    showSequence = engine::Tween::Sequence();
    showSequence.AppendCallback([this] {
        vignetteAlpha = 0;
        buttonAnchoredY = -100;
        if (vignette) vignette->SetActive(true);
        if (button) button->SetActive(true);
    });
    showSequence.Append(engine::Tween::To(&vignetteAlpha, 1.0f, 0.3f));
    showSequence.Append(engine::Tween::To(&buttonAnchoredY, buttonYPos, 0.2f));
    showSequence.OnComplete([this] { ButtonAnimation(); });
    showSequence.SetLink(gameObject());
}

void VignetteAds::ButtonAnimation() {
    if (!button) return;
    engine::Transform& t = button->transform();
    buttonSequence.Kill();
    buttonSequence = engine::Tween::Sequence();
    buttonSequence.Append(engine::Tween::Scale(t, 0.8f * buttonScale, 0.2f));
    buttonSequence.Append(engine::Tween::Scale(t, buttonScale, 0.2f));
    // One pulse takes 0.2 s to shrink, 0.2 s to grow back and 0.7 s of rest, 1.1 s in all.
    buttonSequence.AppendInterval(0.7f);
    buttonSequence.SetLoops(-1);
    buttonSequence.SetLink(button);
}
