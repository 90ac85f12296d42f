#pragma once
// Rebuilds the object's picture fragment by fragment as summoning progress grows, from the
// bottom of the picture to the top, and beats the assembled part and the outline like a heart
// while the wizard channels.
#include <list>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/SequenceHandle.h"
#include "game/Utility/SDictionary.h"

class CreatureRecompose : public engine::Component {
public:
    // Each fragment and its home, local to fragsParent.
    SDictionary<engine::Transform*, engine::Vector2> fragments;
    std::vector<engine::Transform*> orderedFrags;
    int summonedFragmentsCount = 0;
    int totalFragmentsCount = 0;
    int currentSummoningFragmentsIndex = 0;
    std::list<engine::SequenceHandle> animSequences;
    engine::Transform* fragsParent = nullptr;
    engine::Transform* summonedFragsContainer = nullptr;
    engine::Transform* summonedFragsParent = nullptr;
    engine::Transform* newOutlineParent = nullptr;
    int lastSummonedFragmentIndex = -1;
    engine::SequenceHandle pulseAnimation;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Safe to call more than once; the first call (at the latest before the first frame)
    // builds the order and the holders. An object without fragments gets its own cut.
    void Init();
    void Recompose(float normalizedSummoning, float recomposeTime);
    void RecomposeSingleFrag(int fragIndex, float recomposeTime);
    // World position of the home of the fragment placed last (the beam aims there).
    engine::Vector2 GetCurrentFragPos() const;
    void PulseAnimationStart();
    void PulseAnimationEnd();

private:
    bool initialized_ = false;
    engine::Subscriptions subscriptions_;
};
