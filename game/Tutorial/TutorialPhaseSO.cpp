/*
 * Supplies what the phases share: reading the overlay settings, caching the target and raising it
 * above the overlay. A derived GetTargetObject asks CachedTarget first and passes a fresh search
 * result to CacheTarget; HighlightObject calls it and adds the components the target lacks.
 * EndPhase removes those components, then hands control to the manager, so derived classes
 * unsubscribe before calling it.
 */
#include "game/Tutorial/TutorialPhaseSO.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Data/DesignFields.h"
#include "game/Tutorial/TutorialManager.h"

// [x, y]
template <>
struct engine::AssetField<engine::Vector2> {
    // Anything but two numbers is reported and leaves `out` as it was.
    static bool Read(const engine::AssetValue& v, engine::Vector2& out) {
        const engine::Json& j = v.json();
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
            v.TypeError("a position [x, y]");
            return false;
        }
        out = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
};

template <>
struct engine::EnumNames<TutorialPhaseSO::PosType> {
    static constexpr std::pair<TutorialPhaseSO::PosType, std::string_view> values[] = {
        {TutorialPhaseSO::PosType::absolute, "absolute"},
        {TutorialPhaseSO::PosType::relative, "relative"},
    };
};

// These fields are optional, so one left out keeps its default from the header.
void TutorialPhaseSO::Read(engine::AssetReader& r) {
    r.Optional("tutorialUI", tutorialUI);
    r.Optional("uiShowDelay", uiShowDelay);
    r.Optional("showBackground", showBackground);
    r.Optional("tutorialTextPosType", tutorialTextPosType);
    r.Optional("tutorialTextPos", tutorialTextPos);
    r.Optional("tutorialText", tutorialText);
    r.Optional("showHand", showHand);
    r.Optional("handPosType", handPosType);
    r.Optional("handPos", handPos);
    r.Optional("savePhaseCompleted", savePhaseCompleted);
    r.Optional("targetClickable", targetClickable);
    r.Optional("canvasSortingOrder", canvasSortingOrder);
    r.Optional("targetObjSortingOrder", targetObjSortingOrder);
    r.Optional("handSortingOrder", handSortingOrder);
    if (uiShowDelay < 0) r.Error("uiShowDelay", "must not be negative");
}

engine::Transform* TutorialPhaseSO::GetTargetObject() {
    return nullptr;
}

std::string TutorialPhaseSO::GetTutorialText() {
    return tutorialText;
}

void TutorialPhaseSO::EndPhase() {
    ResetHighlightObject();
    // Comes last, as the manager may start further phases within this call.
    if (TutorialManager* manager = TutorialManager::Instance()) manager->EndTutorialPhase();
}

engine::Transform* TutorialPhaseSO::CachedTarget() {
    if (targetObject) {
        // The raw pointer may dangle, so it is judged through the weak handle alone; isDestroyed
        // catches an object already destroyed whose memory is still held.
        auto go = targetAlive_.lock();
        if (!go || go->isDestroyed()) targetObject = nullptr;
    }
    return targetObject;
}

engine::Transform* TutorialPhaseSO::CacheTarget(engine::Transform* found, const char* what) {
    targetObject = found;
    targetAlive_ = found ? found->gameObject()->weak() : std::weak_ptr<engine::GameObject>();
    if (found) {
        // A hit re-arms the warning: miss, miss, hit, miss logs twice.
        missingTargetLogged_ = false;
    } else if (!missingTargetLogged_) {
        // Once per miss, not once per look-up: the overlay asks several times.
        missingTargetLogged_ = true;
        engine::Log::Warning("Tutorial phase " + name + ": no active " + what +
                             ", running without highlight");
    }
    return found;
}

bool TutorialPhaseSO::HighlightObject() {
    engine::Transform* target = GetTargetObject();
    if (!target) return false;
    engine::GameObject* go = target->gameObject();
    auto* canvas = go->GetComponent<engine::Canvas>();
    if (!canvas) {
        // Only a canvas added here is remembered; a second call finds it through GetComponent and
        // keeps the handle.
        canvas = go->AddComponent<engine::Canvas>();
        addedCanvas_ = canvas->weak();
    }
    canvas->overrideSorting = true;
    // By default 99, between canvasSortingOrder at 98 and handSortingOrder at 100.
    canvas->sortingOrder = targetObjSortingOrder;
    canvas->additionalShaderChannels |= engine::Canvas::texCoord1Channel;
    if (targetClickable && !go->GetComponent<engine::GraphicRaycaster>())
        addedRaycaster_ = go->AddComponent<engine::GraphicRaycaster>()->weak();
    return true;
}

void TutorialPhaseSO::ResetHighlightObject() {
    // The ray caster first: it works through the canvas.
    if (auto raycaster = addedRaycaster_.lock(); raycaster && !raycaster->isDestroyed())
        engine::Component::Destroy(raycaster.get());
    // The lock fails if the canvas has already been freed with its target, and then there is
    // nothing to remove.
    if (auto canvas = addedCanvas_.lock(); canvas && !canvas->isDestroyed())
        engine::Component::Destroy(canvas.get());
    // With the handles cleared, a second reset does nothing.
    addedRaycaster_.reset();
    addedCanvas_.reset();
}
