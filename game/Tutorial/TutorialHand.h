#pragma once
// Pulses the pointing hand while it is shown: down to 0.7 and back, then a rest, endlessly;
// each showing starts again from full size.
#include "engine/core/Component.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class RectTransform;
}

class TutorialHand : public engine::Component {
public:
    engine::RectTransform* handContainer = nullptr;
    engine::SequenceHandle handAnim;

    void OnEnable() override;
    void OnDisable() override;
};
