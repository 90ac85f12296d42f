#pragma once
// One tab of the bottom bar: opens its popup on click (never during a challenge), hides
// itself while a challenge or bank mode runs, and shows a badge when the popup asks for it.
// Lives on the same object as an engine::Button.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

class TabBarButton : public engine::Component {
public:
    // Must carry a GenericPopup.
    engine::GameObject* popupToOpen = nullptr;
    // May be empty.
    engine::GameObject* badge = nullptr;

    // Subclasses override both, calling the base first. Set the references before the
    // object first activates (create it inactive, or inside a scene load).
    void Awake() override;
    void OnDestroy() override;

    void OpenPopupButton();

protected:
    void RefreshNoticationBadge();
    // Dropped at destruction; subclasses add their badge events here.
    engine::Subscriptions subscriptions;
};
