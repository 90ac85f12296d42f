#pragma once
// The one toast line for warnings and notices: a coloured box that drops in from the top of
// the screen, stays a moment and goes back up. The newest message replaces the one shown.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/SequenceHandle.h"
#include "game/Utility/LiveInstance.h"
#include "game/Utility/SDictionary.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class ToastMessageUI : public engine::Component, private LiveInstance<ToastMessageUI> {
public:
    enum class Type : std::int32_t { success = 0, error = 1, warning = 2 };

    struct ToasMessageData {
        std::string text;
        Type messageType = Type::success;
        bool operator==(const ToasMessageData&) const = default;
    };

    static ToastMessageUI* Instance() { return LiveInstance<ToastMessageUI>::Live(); }

    static constexpr float dropDistance = 400;
    static constexpr float dropDuration = 0.5f;
    static constexpr float holdDuration = 1.5f;
    static constexpr float riseDuration = 0.1f;

    engine::RectTransform* toastMessage = nullptr;  // carries the image that takes the colour
    engine::Text* toastMessageText = nullptr;
    SDictionary<Type, engine::Color> toastMessageColorConfig;
    ToasMessageData toastMessageData;
    engine::SequenceHandle animSequence;
    // Every message shown since creation, oldest first (bounded).
    std::vector<ToasMessageData> history;

    void Awake() override;
    void OnDestroy() override;

    void ScheduleToastMessage(const std::string& messageText, Type messageType);

private:
    void ShowMessage();
};
