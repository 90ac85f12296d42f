#pragma once
// The one toast line for warnings and notices. For now it keeps the latest message; the
// interface work draws the box and drops it in.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ToastMessageUI : public engine::Component {
public:
    enum class Type : std::int32_t { success = 0, error = 1, warning = 2 };

    struct ToasMessageData {
        std::string text;
        Type messageType = Type::success;
        bool operator==(const ToasMessageData&) const = default;
    };

    static ToastMessageUI* Instance() { return instance_; }

    ToasMessageData toastMessageData;
    // Every message shown since creation, oldest first (bounded).
    std::vector<ToasMessageData> history;

    void Awake() override;
    void OnDestroy() override;

    void ScheduleToastMessage(const std::string& messageText, Type messageType);

private:
    static inline ToastMessageUI* instance_ = nullptr;
};
