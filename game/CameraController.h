#pragma once
// The play-field camera: frames each object or boss, shakes on summoning hits and briefly
// closes in on the wizard. Shakes move a holder between the controller and the camera, so
// shaking and framing never disturb each other.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tween.h"
#include "game/Utility/LiveInstance.h"

class CameraView;

class CameraController : public engine::Component, private LiveInstance<CameraController> {
public:
    struct ShakeConfig {
        float duration = 0;
        float strength = 0;
        std::int32_t vibrato = 0;
    };
    struct CameraZoomConfig {
        float cameraSize = 0;
        engine::Vector3 cameraPos;
        float zoomDelay = 0;
        float zoomTime = 0;
    };

    static CameraController* Instance() { return LiveInstance<CameraController>::Live(); }

    ShakeConfig minShakeConfig{0.15f, 0.1f, 10};
    ShakeConfig maxShakeConfig{0.3f, 0.3f, 20};
    float randomness = 90;
    // Offsets snap to whole pixels of the screen.
    bool snapping = true;
    bool fadeOut = false;
    engine::ShakeRandomness shakeRandomnessMode = engine::ShakeRandomness::harmonic;
    CameraZoomConfig upgradeButtonZoom{6.0f, {0, -1.5f, 0}, 0, 0};
    float deZoomTimer = 0.5f;
    engine::Transform* camTransform = nullptr;
    engine::Transform* cameraShakeTransform = nullptr;
    CameraView* cam = nullptr;
    float deZoomTimerElapsed = 0;
    // The camera's current framing (local height and half-height), kept in step for views that
    // copy it onto a drawing camera of their own.
    float cameraYPos = 0;
    float cameraOrthSize = 8.5f;

    void Awake() override;
    void OnDestroy() override;

    // The shake that ShakeCamera(power) plays, power clamped to 0…1.
    ShakeConfig ShakeFor(float power) const;
    void ShakeCamera(float power);
    // World units of one screen pixel at the camera's current zoom; 0 without a camera.
    float ScreenPixelSize() const;
    void SetCameraZoom(float yPos, float cameraOrthSize, bool isChallenge, float zoomTime = 0);
    void ZoomOnPlayer();
    engine::Routine ZoomOnPlayerCo();
    bool ZoomingOnPlayer() const { return zoomOnPlayer_.running(); }

private:
    void SyncFraming();

    engine::RoutineHandle zoomOnPlayer_;
    engine::SequenceHandle zoom_;
};
