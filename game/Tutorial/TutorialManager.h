#pragma once
// Runs the tutorial's list of phases: starts the current one with its overlay, advances when
// it ends and keeps the progress of flagged phases in the save record.
#include <vector>

#include "engine/core/Component.h"
#include "game/Utility/LiveInstance.h"

namespace engine {
class GameObject;
}

class TutorialPhaseSO;

class TutorialManager : public engine::Component, private LiveInstance<TutorialManager> {
public:
    static TutorialManager* Instance() { return LiveInstance<TutorialManager>::Live(); }

    // Index into the configured phases of the one running now; their count when finished.
    int currentTutorialPhase = 0;
    // The overlay of the current phase, or null.
    engine::GameObject* currentTutorialUI = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Called by the phase that ends: drops its overlay and moves on.
    void EndTutorialPhase();

    // The phase running now, or null when the tutorial is over.
    TutorialPhaseSO* CurrentPhase() const;
    bool IsFinished() const;
    // The overlay while it still lives (it goes at the end of the frame it was dropped in).
    engine::GameObject* CurrentTutorialUI() const;

private:
    static const std::vector<TutorialPhaseSO*>& Phases();
    void StartTutorialPhase();
    void NextTutorialPhase();
};
