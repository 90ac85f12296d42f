#pragma once
// The top-bar frame of one resource. A payment does not jump the number: icons fly from
// where the reward happened to the frame, which then punches, shows the new amount and a
// floating "+" text, and plays the coin sound.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/Utility/BigNumber/BigNumber.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class ResourceDataSO;

class ResourceFrame : public engine::Component {
public:
    static constexpr int maxFlyingIcons = 10;
    static constexpr float flyDuration = 1.3f;
    static constexpr float addedTextLifetime = 2.0f;

    ResourceDataSO* resourceDataSO = nullptr;
    engine::Text* resourceText = nullptr;
    // The icon in the frame, also the template of the flying icons.
    engine::GameObject* resourceIcon = nullptr;
    // Template of the floating "+" text; hidden.
    engine::GameObject* resourcesAddedText = nullptr;
    // Where the flying icons live while they fly; the resources manager's transform when
    // unset. Interface icons are only drawn inside a canvas, so the scene points this at a
    // box-free layer of the top canvas.
    engine::Transform* flyingIconsParent = nullptr;

    // Plays the coin sound on arrival; unset, arrivals are silent.
    static inline std::function<void()> PlayCoinsSound;

    void Awake() override;

    // `currentAmount` is the balance before the payment; the record already holds the sum.
    // `spawnPos` is a world position unless `screenSpacePos`; none means the screen centre.
    virtual void AnimateResourcesToCounter(BigNumber currentAmount, BigNumber amountToAdd,
                                           std::optional<engine::Vector3> spawnPos = std::nullopt,
                                           bool screenSpacePos = true,
                                           std::function<void()> OnComplete = nullptr);
    // Shows the saved state at once, without animation.
    virtual void RefreshText();
    // Spending shows at once: the amount itself is not used.
    void RemoveResource(BigNumber amount);

protected:
    void ShowResourcesAddedText(BigNumber amount);
    // Icons start here, in screen pixels.
    static engine::Vector3 SpawnPoint(std::optional<engine::Vector3> spawnPos, bool screenSpacePos);
    // Launches one icon from `spawn` to the frame icon; the tween dies with the icon.
    engine::TweenHandle FlyIcon(engine::Vector3 spawn, engine::Vector3 localScale);
    void Punch();
};
