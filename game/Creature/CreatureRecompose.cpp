/*
 * Puts a creature's picture together from fragments as summoning progresses. Init does its work
 * once, for whichever of Start, Recompose or PulseAnimationStart comes first: it sorts and hides
 * the fragments and builds the containers. Recompose turns progress into a number of fragments and
 * sends the new ones flying to their homes, where they move under summonedFragsParent. The placed
 * fragments and the outline pulse from OnSummonStart to OnSummonEnd.
 */
#include "game/Creature/CreatureRecompose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Creature/Creature.h"
#include "game/CreatureBuilder/CreatureBuilder.h"
#include "game/CreatureBuilder/FragmentSprite.h"
#include "game/Player/PlayerController.h"

namespace {
FragmentSprite* SpriteOf(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<FragmentSprite>() : nullptr;
}

engine::Vector3 At(engine::Vector2 v) {
    return {v.x, v.y, 0};
}
}  // namespace

void CreatureRecompose::Start() {
    Init();
}

void CreatureRecompose::OnEnable() {
    subscriptions_.Add(PlayerController::OnSummonStart, [this] { PulseAnimationStart(); });
    subscriptions_.Add(PlayerController::OnSummonEnd, [this] { PulseAnimationEnd(); });
}

void CreatureRecompose::OnDisable() {
    subscriptions_.Clear();
    // With the subscriptions gone OnSummonEnd is no longer heard, so the pulse has to be ended
    // here.
    PulseAnimationEnd();
}

// Flight callbacks hold this and an iterator into animSequences, so the flights are killed before
// the list is cleared.
void CreatureRecompose::OnDestroy() {
    subscriptions_.Clear();
    StopAllCoroutines();
    for (engine::SequenceHandle& s : animSequences) s.Kill();
    animSequences.clear();
    pulseAnimation.Kill();
    pulseAnimation = {};
}

void CreatureRecompose::Init() {
    if (initialized_) return;
    initialized_ = true;
    // Fragments already present are kept; only an empty set is built from the data of the creature
    // above.
    if (fragments.empty())
        if (Creature* creature = gameObject()->GetComponentInParent<Creature>();
            creature && creature->enemyDataSO)
            CreatureBuilder::AddFragments(*this, *creature->enemyDataSO);

    totalFragmentsCount = static_cast<int>(fragments.size());
    orderedFrags.clear();
    for (const auto& [fragment, home] : fragments) orderedFrags.push_back(fragment);
    // Lowest home first, so the picture grows upwards: homes at y 2, 0 and 1 are placed as 0, 1,
    // 2. The stable sort keeps fragments of equal height in map order.
    std::stable_sort(
        orderedFrags.begin(), orderedFrags.end(),
        [this](engine::Transform* a, engine::Transform* b) { return fragments.at(a).y < fragments.at(b).y; });
    for (engine::Transform* fragment : orderedFrags) {
        if (FragmentSprite* sprite = SpriteOf(fragment)) sprite->color = {1, 1, 1, 0};
        fragment->gameObject()->SetActive(false);
    }

    engine::Transform& own = transform();
    fragsParent = own.childCount() > 0 ? own.GetChild(0) : nullptr;
    summonedFragsContainer = &engine::GameObject::Create("SummonedFragsContainer", &own)->transform();
    // The two new parents together repeat the position and scale of fragsParent, so a home means
    // the same spot under either. The outer one keeps scale 1 for the pulse to work on, and the
    // inner one carries the original scale.
    summonedFragsContainer->localPosition = fragsParent ? fragsParent->localPosition : engine::Vector3{};
    summonedFragsContainer->localScale = {1, 1, 1};
    summonedFragsParent =
        &engine::GameObject::Create("SummonedFragsParent", summonedFragsContainer)->transform();
    summonedFragsParent->localPosition = {0, 0, 0};
    summonedFragsParent->localScale = fragsParent ? fragsParent->localScale : engine::Vector3{1, 1, 1};

    engine::Transform* parent = own.parent();
    engine::Transform* holder = parent && parent->childCount() > 1 ? parent->GetChild(1) : nullptr;
    engine::Transform* outline = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    // The outline gets a parent of scale 1 at its own position, so the pulse can scale that parent
    // without touching the outline's own scale.
    if (outline) {
        newOutlineParent = &engine::GameObject::Create("OutlineParent", holder)->transform();
        newOutlineParent->localPosition = outline->localPosition;
        newOutlineParent->localScale = {1, 1, 1};
        outline->SetParent(newOutlineParent, false);
        outline->localPosition = {0, 0, 0};
    }
}

void CreatureRecompose::Recompose(float normalizedSummoning, float recomposeTime) {
    Init();
    // With 10 fragments and progress 0.25, 2.5 rounds to 2, so fragments 0 and 1 are due; at 0.75,
    // 7.5 rounds to 8.
    const float wanted = static_cast<float>(totalFragmentsCount) * normalizedSummoning;
    // nearbyint under the default rounding mode rounds halves to the even integer.
    const int target = std::clamp(static_cast<int>(std::nearbyint(wanted)), 0, totalFragmentsCount);
    // Progress never falls in play; if it did, placed fragments must not fly again.
    if (target - 1 <= lastSummonedFragmentIndex) return;
    for (int index = lastSummonedFragmentIndex + 1; index <= target - 1; ++index)
        RecomposeSingleFrag(index, recomposeTime);
    summonedFragmentsCount = target;
    lastSummonedFragmentIndex = target - 1;
}

void CreatureRecompose::RecomposeSingleFrag(int fragIndex, float recomposeTime) {
    if (fragIndex < 0 || fragIndex >= static_cast<int>(orderedFrags.size())) return;
    engine::Transform* fragment = orderedFrags[fragIndex];
    const engine::Vector2 home = fragments.at(fragment);
    currentSummoningFragmentsIndex = fragIndex;
    fragment->gameObject()->SetActive(true);

    fragment->localScale = {5, 5, 5};
    // Homes are local to fragsParent, so the start, 3 units below home, is worked out in world
    // space. From there the fragment rises while shrinking from scale 5 to 1 and fading in.
    const engine::Vector3 worldHome = fragsParent ? fragsParent->TransformPoint(At(home)) : At(home);
    fragment->SetPosition(worldHome - engine::Vector3{0, 3, 0});

    FragmentSprite* sprite = SpriteOf(fragment);
    // Draws the flying fragment one step higher; the landing callback takes the step back.
    if (sprite) sprite->sortingOrder += 1;
    engine::SequenceHandle flight = engine::Tween::Sequence();
    flight.Append(engine::Tween::Scale(*fragment, 1.0f, recomposeTime));
    if (sprite) flight.Join(engine::Tween::Fade(&sprite->color, 1, recomposeTime));
    flight.Join(engine::Tween::MoveLocal(*fragment, At(home), recomposeTime));
    animSequences.push_back(flight);
    // The callback erases its own entry whenever its flight ends, so animSequences must be a
    // container whose other iterators survive an erase, as those of std::list do.
    auto self = std::prev(animSequences.end());
    flight.SetLink(fragment->gameObject()).OnComplete([this, self, fragment, home] {
        animSequences.erase(self);
        // Joining the pulsing container only on landing keeps the pulse from disturbing the
        // flight.
        fragment->SetParent(summonedFragsParent, false);
        fragment->localPosition = At(home);
        if (FragmentSprite* s = SpriteOf(fragment)) s->sortingOrder -= 1;
    });
}

// Gives the home of the fragment sent last, not its place in flight; without a valid index, this
// object's own position.
engine::Vector2 CreatureRecompose::GetCurrentFragPos() const {
    if (currentSummoningFragmentsIndex < 0 ||
        currentSummoningFragmentsIndex >= static_cast<int>(orderedFrags.size()))
        return transform().position();
    const engine::Vector3 home = At(fragments.at(orderedFrags[currentSummoningFragmentsIndex]));
    return fragsParent ? fragsParent->TransformPoint(home) : home;
}

void CreatureRecompose::PulseAnimationStart() {
    if (pulseAnimation.IsActive()) return;
    Init();
    if (summonedFragsContainer) summonedFragsContainer->localScale = {1, 1, 1};
    if (newOutlineParent) newOutlineParent->localScale = {1, 1, 1};
    pulseAnimation = engine::Tween::Sequence();
    if (summonedFragsContainer)
        pulseAnimation.Append(
            engine::Tween::Scale(*summonedFragsContainer, 1.1f, 0.15f).SetLoops(2, engine::LoopType::yoyo));
    if (newOutlineParent)
        pulseAnimation.Join(
            engine::Tween::Scale(*newOutlineParent, 1.1f, 0.15f).SetLoops(2, engine::LoopType::yoyo));
    // One beat is 0.3 s of swelling and shrinking plus 0.4 s of rest, repeated every 0.7 s until
    // killed.
    pulseAnimation.AppendInterval(0.4f).SetLoops(-1).SetLink(gameObject());
}

void CreatureRecompose::PulseAnimationEnd() {
    pulseAnimation.Kill();
    pulseAnimation = {};
    // A pulse killed in mid-beat leaves a scale between 1 and 1.1, so both are set back. They are
    // null if Init has not run.
    if (summonedFragsContainer) summonedFragsContainer->localScale = {1, 1, 1};
    if (newOutlineParent) newOutlineParent->localScale = {1, 1, 1};
}
