#pragma once
// Game moments as short device vibrations, silent while the haptics setting is off.
#include <cstdint>

class HapticFeedback {
public:
    enum class ImpactFeedback : std::int32_t { Light = 0, Medium = 1, Heavy = 2 };
    enum class NotificationFeedback : std::int32_t { Success = 0, Warning = 1, Error = 2 };

    static void Impact(ImpactFeedback impactFeedbackType);
    static void Notification(NotificationFeedback notificationFeedbackType);

private:
    static bool Enabled();
};
