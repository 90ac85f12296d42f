/*
 * Searches a transform tree for active objects, testing a parent before its children, and finds
 * close buttons through that search.
 */
#include "game/UI/PopupButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/UI/GenericPopup.h"

engine::GameObject* FindActiveBelow(engine::Transform& t,
                                    const std::function<bool(engine::GameObject*)>& match) {
    engine::GameObject* go = t.gameObject();
    // An inactive object ends its whole branch, since nothing below it can be active in the
    // hierarchy.
    if (!go->activeInHierarchy()) return nullptr;
    if (match(go)) return go;
    for (int i = 0; i < t.childCount(); ++i)
        if (engine::GameObject* found = FindActiveBelow(*t.GetChild(i), match)) return found;
    return nullptr;
}

engine::GameObject* CloseButtonBelow(engine::Transform& t) {
    return FindActiveBelow(t, [](engine::GameObject* go) {
        // Both tests must hold; an object with only the name is passed over and its children are
        // searched.
        return go->name == "CloseButton" && go->GetComponent<engine::Button>() != nullptr;
    });
}

engine::GameObject* CloseButtonOf(GenericPopup* popup) {
    return popup ? CloseButtonBelow(popup->transform()) : nullptr;
}
