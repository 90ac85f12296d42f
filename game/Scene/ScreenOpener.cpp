#include "game/Scene/ScreenOpener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Scene/PopupsBuilder.h"

void ScreenOpener::Start() {
    if (engine::GameObject* popup = PopupsBuilder::Find(screen)) {
        popup->SetActive(true);
    } else {
        engine::Log::Error("ScreenOpener: no screen named \"" + screen + "\"");
    }
}
