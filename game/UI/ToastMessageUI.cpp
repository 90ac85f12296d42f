/*
 * Stores the latest toast and a history of at most 64, dropping the oldest entry to make room.
 */
#include "game/UI/ToastMessageUI.h"

#include <cstddef>

namespace {
constexpr std::size_t kMaxHistory = 64;
}

void ToastMessageUI::Awake() { instance_ = this; }

void ToastMessageUI::OnDestroy() {
    // Only the current instance clears the pointer, so a replaced one cannot unregister its
    // successor.
    if (instance_ == this) instance_ = nullptr;
}

void ToastMessageUI::ScheduleToastMessage(const std::string& messageText, Type messageType) {
    toastMessageData = {messageText, messageType};
    if (history.size() >= kMaxHistory) history.erase(history.begin());
    history.push_back(toastMessageData);
}
