/*
 * Polls the save manager every frame and turns its pending notices into toasts.
 */
#include "game/UI/SaveNoticesUI.h"

#include "game/Kit/ToastMessageUI.h"
#include "game/Utility/SaveLoadManager.h"

void SaveNoticesUI::Update() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    ToastMessageUI* toast = ToastMessageUI::Instance();
    // Both must exist before TakeNotices is called, so notices are not taken while there is no
    // toast to show them. Kinds other than failure and warning appear as success.
    if (!saves || !toast) return;
    for (const SaveLoadManager::Notice& notice : saves->TakeNotices()) {
        using Kind = SaveLoadManager::NoticeKind;
        const auto type = notice.kind == Kind::failure   ? ToastMessageUI::Type::error
                          : notice.kind == Kind::warning ? ToastMessageUI::Type::warning
                                                         : ToastMessageUI::Type::success;
        toast->ScheduleToastMessage(notice.text, type);
    }
}
