/*
 * Shows one message at a time by animating a single box, and keeps a bounded log of what was
 * requested. ScheduleToastMessage stores the message and starts it at once; there is no queue, so
 * a message arriving midway cuts the current one short.
 */
#include "game/Kit/ToastMessageUI.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr std::size_t kMaxHistory = 64;
}

void ToastMessageUI::Awake() {
    LiveInstance<ToastMessageUI>::Publish(this);
    if (toastMessage) toastMessage->gameObject()->SetActive(false);
}

void ToastMessageUI::OnDestroy() {
    animSequence.Kill();
    LiveInstance<ToastMessageUI>::Withdraw(this);
}

void ToastMessageUI::ScheduleToastMessage(const std::string& messageText, Type messageType) {
    toastMessageData = {messageText, messageType};
    // At the limit the oldest entry goes first: the 65th message pushes out the 1st.
    if (history.size() >= kMaxHistory) history.erase(history.begin());
    history.push_back(toastMessageData);
    ShowMessage();
}

void ToastMessageUI::ShowMessage() {
    // The replaced message's end callback must not hide this one.
    if (animSequence.IsActive()) animSequence.Kill(false);
    animSequence = {};
    // Without a box the message is still in the history, only nothing is drawn.
    if (!toastMessage) return;

    toastMessage->gameObject()->SetActive(true);
    // A type with no configured colour keeps the colour of the message before it.
    if (auto* image = toastMessage->GetComponent<engine::Image>())
        if (const engine::Color* color = toastMessageColorConfig.TryGet(toastMessageData.messageType))
            image->color = *color;
    if (toastMessageText) toastMessageText->text = toastMessageData.text;

    // The callbacks capture the box itself, so they do not depend on this component.
    engine::RectTransform* box = toastMessage;
    auto getY = [box] { return box->anchoredPosition.y; };
    auto setY = [box](float y) { box->anchoredPosition.y = y; };
    animSequence = engine::Tween::Sequence();
    // The zero-length first step puts the box back at 0, as a replaced message may have left it
    // partway down. The drop overshoots 400 slightly before settling, and the whole run takes 0.5
    // + 1.5 + 0.1 = 2.1 seconds.
    animSequence.Append(engine::Tween::To(getY, setY, 0.0f, 0.0f))
        .Append(engine::Tween::To(getY, setY, -dropDistance, dropDuration).SetEase(engine::Ease::outBack))
        .AppendInterval(holdDuration)
        .Append(engine::Tween::To(getY, setY, 0.0f, riseDuration))
        .AppendCallback([box] { box->gameObject()->SetActive(false); })
        .SetLink(box->gameObject());
}
