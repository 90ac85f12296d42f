/*
 * Moves and zooms the play-field camera and shakes the holder above it. Awake finds or builds the
 * holder and camera, and the other methods work on those pointers. SetCameraZoom sets the lasting
 * framing, at once or by a tween, while ZoomOnPlayer borrows the camera for a short close-up and
 * then puts the earlier framing back. SyncFraming follows each framing change, so cameraYPos and
 * cameraOrthSize match the camera.
 */
#include "game/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/CameraView.h"

void CameraController::Awake() {
    engine::Application::targetFrameRate = 60;
    LiveInstance<CameraController>::Publish(this);
    // A controller built without its holder and camera gets the usual pair.
    if (transform().childCount() == 0) {
        engine::GameObject* holder = engine::GameObject::Create("CameraShake", &transform());
        engine::GameObject::Create("Main Camera", &holder->transform())->AddComponent<CameraView>();
    }
    cameraShakeTransform = transform().GetChild(0);
    cam = gameObject()->GetComponentInChildren<CameraView>(true);
    camTransform = cam ? &cam->transform() : cameraShakeTransform;
    SyncFraming();
}

void CameraController::SyncFraming() {
    if (camTransform) cameraYPos = camTransform->localPosition.y;
    if (cam) cameraOrthSize = cam->orthographicSize;
}

void CameraController::OnDestroy() {
    // The zoom's update callback uses this controller, so it must not outlive it.
    zoom_.Kill();
    LiveInstance<CameraController>::Withdraw(this);
}

CameraController::ShakeConfig CameraController::ShakeFor(float power) const {
    power = std::clamp(power, 0.0f, 1.0f);
    ShakeConfig shake;
    shake.duration = minShakeConfig.duration + power * (maxShakeConfig.duration - minShakeConfig.duration);
    shake.strength = minShakeConfig.strength + power * (maxShakeConfig.strength - minShakeConfig.strength);
    const float vibrato = static_cast<float>(minShakeConfig.vibrato) +
                          power * static_cast<float>(maxShakeConfig.vibrato - minShakeConfig.vibrato);
    // Vibrato is a whole number, so the fraction is cut off: with limits 10 and 20, a power of
    // 0.25 gives 12.5 and plays as 12. Duration and strength stay fractional.
    shake.vibrato = static_cast<std::int32_t>(std::trunc(vibrato));
    return shake;
}

float CameraController::ScreenPixelSize() const {
    const float height = engine::Camera::screenSize.y;
    // The orthographic size is half the view's height, hence the doubling: size 8.5 on a screen
    // 1700 pixels high gives 17 / 1700 = 0.01 units per pixel.
    return cam && height > 0 ? 2 * cam->orthographicSize / height : 0;
}

void CameraController::ShakeCamera(float power) {
    if (!cameraShakeTransform) return;
    const ShakeConfig shake = ShakeFor(power);
    engine::Transform* holder = cameraShakeTransform;
    // Snapped to whole world units a shake of a tenth of a unit would never move the view;
    // whole pixels of the screen keep the picture crisp and still shake it.
    auto place = [this, holder](engine::Vector3 offset) {
        // Measured again at each step, because the zoom may change while a shake is running. A
        // size of 0 leaves the offset unsnapped and avoids a division by zero.
        const float pixel = snapping ? ScreenPixelSize() : 0;
        if (pixel > 0) {
            offset.x = std::round(offset.x / pixel) * pixel;
            offset.y = std::round(offset.y / pixel) * pixel;
        }
        holder->localPosition = offset;
    };
    // Overlapping shakes each end at their own start, which may be another's offset: the
    // holder goes back to rest explicitly.
    engine::Tween::Shake([holder] { return holder->localPosition; }, place, shake.duration,
                         {shake.strength, shake.strength, 0}, shake.vibrato, randomness, false, fadeOut,
                         shakeRandomnessMode)
        .SetLink(holder->gameObject())
        .OnComplete([holder] {
            holder->localPosition = {0, 0, 0};
        });
}

// The unnamed flag has no effect on the framing. A zoom time of zero or less jumps straight to the
// target; otherwise position and size change together over that time.
void CameraController::SetCameraZoom(float yPos, float cameraOrthSize, bool, float zoomTime) {
    // An earlier zoom still running would keep pulling the camera towards its old target.
    zoom_.Kill();
    zoom_ = {};
    if (!camTransform) return;
    const engine::Vector3 target{0, yPos, 0};
    if (zoomTime <= 0) {
        camTransform->localPosition = target;
        if (cam) cam->orthographicSize = cameraOrthSize;
        SyncFraming();
        return;
    }
    zoom_ = engine::Tween::Sequence();
    zoom_.Append(engine::Tween::MoveLocal(*camTransform, target, zoomTime));
    if (cam) zoom_.Join(engine::Tween::To(&cam->orthographicSize, cameraOrthSize, zoomTime));
    // Views that copy the framing need it during the zoom too, not just at its end.
    zoom_.SetLink(cam ? cam->gameObject() : camTransform->gameObject()).OnUpdate([this] { SyncFraming(); });
}

void CameraController::ZoomOnPlayer() {
    if (zoomOnPlayer_.running()) {
        // A repeated call only extends the close-up: with 0.5 s to wait, a call after 0.3 s makes
        // it last about 0.8 s. Starting a second routine would record the close-up itself as the
        // framing to return to.
        deZoomTimerElapsed = 0;
        return;
    }
    zoomOnPlayer_ = StartCoroutine(ZoomOnPlayerCo());
}

engine::Routine CameraController::ZoomOnPlayerCo() {
    deZoomTimerElapsed = 0;
    const engine::Vector3 position = camTransform ? camTransform->localPosition : engine::Vector3{};
    const float size = cam ? cam->orthographicSize : 0;
    // A zoom in progress would overwrite the close-up on its next step.
    zoom_.Kill();
    if (camTransform) camTransform->localPosition = upgradeButtonZoom.cameraPos;
    if (cam) cam->orthographicSize = upgradeButtonZoom.cameraSize;
    SyncFraming();
    while (deZoomTimerElapsed < deZoomTimer) {
        deZoomTimerElapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (camTransform) camTransform->localPosition = position;
    if (cam) cam->orthographicSize = size;
    SyncFraming();
    zoomOnPlayer_ = {};
}
