#pragma once
// Finding the buttons of open popups, for the players the program plays itself and for the
// back key.
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GenericPopup;

// The first active object at or below `t` (depth first) that `match` accepts.
engine::GameObject* FindActiveBelow(engine::Transform& t,
                                    const std::function<bool(engine::GameObject*)>& match);
// The active "CloseButton" at or below `t` that carries a button, if one shows.
engine::GameObject* CloseButtonBelow(engine::Transform& t);
// The popup's active "CloseButton" that carries a button, if it shows one.
engine::GameObject* CloseButtonOf(GenericPopup* popup);
