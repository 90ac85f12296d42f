#include "game/CameraController.h"

void CameraController::Awake() { instance_ = this; }

void CameraController::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void CameraController::SetCameraZoom(float yPos, float orthSize, bool, float) {
    cameraYPos = yPos;
    cameraOrthSize = orthSize;
}

void CameraController::ShakeCamera(int) {}
