#pragma once
// The play-field camera. Skeleton for now: it keeps the zoom it was asked for; the camera work
// adds the tweens and the shakes.
#include "engine/core/Component.h"

class CameraController : public engine::Component {
public:
    static CameraController* Instance() { return instance_; }

    float cameraYPos = 0;
    float cameraOrthSize = 8.5f;

    void Awake() override;
    void OnDestroy() override;

    void SetCameraZoom(float yPos, float orthSize, bool isChallenge, float zoomTime);
    // 0 is the weakest configured shake.
    void ShakeCamera(int index);

private:
    static inline CameraController* instance_ = nullptr;
};
