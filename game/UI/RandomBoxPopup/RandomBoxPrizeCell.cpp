/*
 * Plays the reveal of one prize. Setup fills in the picture, grade and frame colour while they are
 * still hidden, then AnimatePrize shrinks and shakes the question mark for the given time. The end
 * of the shake calls Reveal, which swaps the mark for the prize.
 */
#include "game/UI/RandomBoxPopup/RandomBoxPrizeCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Kit/UISprites.h"

void RandomBoxPrizeCell::Setup(EquippableDataSO* prize, float animDuration, float scaleFactor) {
    if (prize) {
        if (const GradeDataSO* grade = prize->equippableGrade) {
            if (gradeText) gradeText->text = grade->gradeName;
            // Only remembered here. Reveal paints the frame, so the colour does not give the grade
            // away during the shake.
            frameColor = grade->gradeFrameColor;
        }
        if (objectImage) objectImage->sprite = UISprites::Get(prize->equippableImage);
    }
    if (gradeText) gradeText->transform().localScale = {scaleFactor, scaleFactor, scaleFactor};
    if (questionMark) {
        questionMark->gameObject()->SetActive(true);
        // The animation leaves the mark at half size, so a cell set up again needs its scale and
        // position restored before the next run.
        questionMark->localScale = {1, 1, 1};
        questionMark->localPosition = {0, 0, 0};
        if (auto* rect = questionMark->gameObject()->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {};
    }
    if (objectImage) objectImage->gameObject()->SetActive(false);
    if (gradeText) gradeText->gameObject()->SetActive(false);
    AnimatePrize(animDuration);
}

void RandomBoxPrizeCell::AnimatePrize(float animDuration) {
    if (!questionMark) {
        // Without a mark the prize still waits the full duration, so it appears in step with cells
        // that do animate.
        engine::Tween::DelayedCall(animDuration, [this] { Reveal(); }).SetLink(gameObject());
        return;
    }
    engine::Tween::Scale(*questionMark, 0.5f, animDuration);
    engine::TweenHandle shake;
    if (auto* rect = questionMark->gameObject()->GetComponent<engine::RectTransform>()) {
        // A laid-out box is placed by its anchored position, so that is what shakes.
        shake = engine::Tween::Shake(
            [rect] {
                return engine::Vector3{rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
            },
            [rect](engine::Vector3 v) {
                rect->anchoredPosition = {v.x, v.y};
            },
            animDuration, {20, 20, 0}, 10, 0.0f, true, false);
    } else {
        shake = engine::Tween::ShakePosition(*questionMark, animDuration, 20.0f, 10, 0.0f, true, false);
    }
    // The callback captures this cell, so the tween is linked to its object and should not outlive
    // it. Reveal hangs on the shake, not on the scale tween, which runs for the same time.
    shake.OnComplete([this] { Reveal(); }).SetLink(gameObject());
}

void RandomBoxPrizeCell::Reveal() {
    if (objectImage) objectImage->gameObject()->SetActive(true);
    if (questionMark) questionMark->gameObject()->SetActive(false);
    if (gradeText) gradeText->gameObject()->SetActive(true);
    if (frame) frame->color = frameColor;
}
