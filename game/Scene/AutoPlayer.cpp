/*
 * Plays by itself through the pointer: holds it while summoning, lets go when exhausted or without
 * a player, and in idle presses and releases on alternate frames.
 */
#include "game/Scene/AutoPlayer.h"

#include "engine/core/Input.h"
#include "game/Player/PlayerController.h"

void AutoPlayer::Update() {
    PlayerController* player = PlayerController::Instance();
    bool hold = false;
    if (player) {
        switch (player->summoningState) {
            case PlayerController::SummoningState::summoning: hold = true; break;
            case PlayerController::SummoningState::idle: hold = !pointerHeld; break;
            case PlayerController::SummoningState::exhaust: hold = false; break;
        }
    }
    // Kept for the next frame, where idle turns it round: a hold that started nothing is released,
    // then pressed anew.
    pointerHeld = hold;
    // Read by the next frame's input step.
    engine::Input::SetPointer(hold, pointerPosition);
}
