/*
 * Turns game feedback into vibration effects. Impact and Notification both ask Enabled first,
 * which reads the player's settings anew on each call, so a changed setting counts from the next
 * one.
 */
#include "game/Vibration/HapticFeedback.h"

#include "engine/services/Vibrator.h"
#include "game/Utility/SaveLoadManager.h"

bool HapticFeedback::Enabled() {
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return false;
    const auto& settings = save->GetPlayerData().gameSettings.settingsState;
    auto it = settings.find(GameSettings::SettingsType::haptics);
    // A setting absent from the map counts as off.
    return it != settings.end() && it->second;
}

void HapticFeedback::Impact(ImpactFeedback impactFeedbackType) {
    if (!Enabled()) return;
    switch (impactFeedbackType) {
        case ImpactFeedback::Light:
            engine::Vibrator::Vibrate(engine::HapticEffect::tick);
            break;
        case ImpactFeedback::Medium:
            engine::Vibrator::Vibrate(engine::HapticEffect::click);
            break;
        case ImpactFeedback::Heavy:
            engine::Vibrator::Vibrate(engine::HapticEffect::heavyClick);
            break;
    }
}

// The argument is not read: success, warning and error feel the same.
void HapticFeedback::Notification(NotificationFeedback) {
    if (!Enabled()) return;
    engine::Vibrator::Vibrate(engine::HapticEffect::doubleClick);
}
