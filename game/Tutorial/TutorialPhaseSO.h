#pragma once
// One phase of the first-time tutorial: how its overlay looks and the run-time contract the
// manager drives. Concrete phases decide when they are complete by listening to game events.
// Being design assets, phases outlive the scene: what they subscribe they must unsubscribe
// themselves (EndPhase or Dispose).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

class TutorialPhaseSO : public engine::Asset {
public:
    enum class PosType : std::int32_t { absolute = 0, relative = 1 };

    // Name of the overlay template in the scene's PrefabRegistry; empty for no overlay.
    std::string tutorialUI;
    bool showBackground = false;
    PosType tutorialTextPosType = PosType::absolute;
    engine::Vector2 tutorialTextPos;
    bool showHand = false;
    PosType handPosType = PosType::absolute;
    engine::Vector2 handPos;
    bool savePhaseCompleted = false;
    bool targetClickable = false;
    std::int32_t canvasSortingOrder = 98;
    std::int32_t targetObjSortingOrder = 99;
    std::int32_t handSortingOrder = 100;

    void Read(engine::AssetReader& r) override;

    virtual engine::Transform* GetTargetObject();
    virtual std::string GetTutorialText();
    virtual void StartPhase() = 0;
    virtual void EndPhase();
    virtual void Dispose() = 0;

    float GetUIShowDelay() const { return uiShowDelay; }
    // Lifts the target above the overlay; false when there is no target.
    bool HighlightObject();
    void ResetHighlightObject();

protected:
    engine::Transform* targetObject = nullptr;

    // The cached target while its object lives, else null (and the cache is cleared).
    engine::Transform* CachedTarget();
    // Caches `found`; logs once per lookup when nothing was found, so a phase can run
    // without highlight.
    engine::Transform* CacheTarget(engine::Transform* found, const char* what);

private:
    float uiShowDelay = 0;
    std::string tutorialText;
    // Guards the cache: the scene may free the target between runs.
    std::weak_ptr<engine::GameObject> targetAlive_;
    bool missingTargetLogged_ = false;
    // What HighlightObject added, so a reset removes nothing the target had of its own.
    std::weak_ptr<engine::Component> addedCanvas_;
    std::weak_ptr<engine::Component> addedRaycaster_;
};
