/*
 * Plays the arrival of a payment on a resource's frame. Icons cloned from the frame's own icon fly
 * along random curved paths, joined in one sequence whose completion punches the frame, refreshes
 * the number and floats the "+" text. The callback therefore runs once for each payment, not once
 * for each icon. The helpers for the spawn point, the flight, the punch and the added text are
 * shared with derived frames. Positions are in screen pixels throughout.
 */
#include "game/UI/TopBar/Resources/ResourceFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

using engine::Vector3;

namespace {
constexpr float kPathSpread = 250.0f;

// Draws points in the square until one falls inside the circle, which keeps the spread even over
// the disc: (0.9, 0.9) gives 1.62 and is drawn again, (0.6, 0.6) gives 0.72 and is kept.
engine::Vector2 RandomInsideUnitCircle() {
    for (;;) {
        engine::Vector2 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

// The frame's icon in screen pixels, its layout applied first.
Vector3 WorldPositionOf(engine::GameObject* object) {
    if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->Apply();
    return object->transform().position();
}
}  // namespace

void ResourceFrame::Awake() {
    if (resourcesAddedText) resourcesAddedText->SetActive(false);
    // This call is virtual, so a derived frame fills in its own display here.
    RefreshText();
    if (resourceIcon && resourceDataSO) {
        if (auto* image = resourceIcon->GetComponent<engine::Image>()) {
            image->sprite = UISprites::Get(resourceDataSO->icon);
            // A sprite that was found also sets the size of the icon, replacing the size given in
            // the scene.
            if (image->sprite)
                if (auto* rect = resourceIcon->GetComponent<engine::RectTransform>())
                    rect->SetSize({image->sprite->rect.width, image->sprite->rect.height});
        }
    }
}

void ResourceFrame::RefreshText() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!resourceText || !resourceDataSO || !saves) return;
    // A resource with no entry in the record is shown as zero.
    const BigNumber* amount = saves->GetPlayerData().resources.TryGet(resourceDataSO->GetSave());
    resourceText->text = (amount ? *amount : BigNumber(0)).ToString("F0");
}

void ResourceFrame::RemoveResource(BigNumber) {
    RefreshText();
}

Vector3 ResourceFrame::SpawnPoint(std::optional<Vector3> spawnPos, bool screenSpacePos) {
    if (!spawnPos) return {engine::Canvas::screenSize.x * 0.5f, engine::Canvas::screenSize.y * 0.5f, 0};
    // A world position needs the main camera for its conversion; without a camera it is returned
    // unchanged.
    if (!screenSpacePos)
        if (engine::Camera* camera = engine::Camera::main()) return camera->WorldToScreenPoint(*spawnPos);
    return *spawnPos;
}

engine::TweenHandle ResourceFrame::FlyIcon(Vector3 spawn, Vector3 localScale) {
    engine::Transform* parent = flyingIconsParent;
    if (!parent && ResourcesManager::Instance()) parent = &ResourcesManager::Instance()->transform();
    if (!resourceIcon) return {};

    engine::GameObject* icon = UIFactory::Clone(resourceIcon, resourceIcon->transform().parent());
    icon->name = "FlyingIcon";
    // The clone starts beside the original and is moved to the flying layer before its scale and
    // position are set, so both are applied under the final parent.
    icon->transform().SetParent(parent, false);
    // Off a layout parent the box no longer places the icon: its transform does.
    if (auto* rect = icon->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {};
    icon->SetActive(true);
    icon->transform().localScale = localScale;

    const engine::Vector2 r = RandomInsideUnitCircle();
    icon->transform().SetPosition({spawn.x, spawn.y, 0});
    // The target is read once at launch, so an icon already in flight does not follow a frame that
    // moves. Its z is dropped to keep the whole path in one plane.
    Vector3 target = WorldPositionOf(resourceIcon);
    target.z = 0;
    const Vector3 p1{spawn.x + kPathSpread * r.x, spawn.y + kPathSpread * r.y, 0};
    // The same random offset bends both points. From (960, 540) to (100, 1000) with r = (0.4,
    // -0.2), p1 is (1060, 490) and p2 is (680, 745).
    const Vector3 p2{(p1.x + target.x) * 0.5f + kPathSpread * r.x, (p1.y + target.y) * 0.5f, 0};
    return engine::Tween::Path(icon->transform(), {p1, p2, target}, flyDuration, 10, false)
        .SetEase(engine::Ease::inOutSine)
        .OnComplete([icon] { engine::GameObject::Destroy(icon); });
}

void ResourceFrame::Punch() {
    // The scale grows by 0.25 in 0.05 seconds and the second, yoyo loop takes it back, so the
    // punch leaves the scale where it was.
    engine::Tween::BlendScaleBy(transform(), {0.25f, 0.25f, 0.25f}, 0.05f)
        .SetLoops(2, engine::LoopType::yoyo);
}

void ResourceFrame::AnimateResourcesToCounter(BigNumber /*currentAmount*/, BigNumber amountToAdd,
                                              std::optional<Vector3> spawnPos, bool screenSpacePos,
                                              std::function<void()> OnComplete) {
    // The arrival shows the saved balance, not the balance before plus the reward: the player
    // may have spent while the icons flew.
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    // The completion callback holds a bare pointer to this frame, so the sequence is tied to the
    // life of the frame's object.
    sequence.SetLink(gameObject());
    sequence.OnComplete([this, amountToAdd, OnComplete = std::move(OnComplete)] {
        Punch();
        RefreshText();
        ShowResourcesAddedText(amountToAdd);
        if (OnComplete) OnComplete();
        if (PlayCoinsSound) PlayCoinsSound();
    });
    const double whole = std::floor(static_cast<double>(amountToAdd));
    if (whole <= 0) return;
    // One icon flies for each whole unit, up to ten: 3.9 sends 3 and 250 sends 10. The limit is
    // applied while the value is still a double, so a huge amount cannot overflow the int.
    const int icons = static_cast<int>(std::min<double>(whole, maxFlyingIcons));
    const Vector3 spawn = SpawnPoint(spawnPos, screenSpacePos);
    for (int i = 0; i < icons; ++i) sequence.Join(FlyIcon(spawn, {0.35f, 0.35f, 0.35f}));
}

void ResourceFrame::ShowResourcesAddedText(BigNumber amount) {
    if (!resourcesAddedText) return;
    engine::GameObject* copy = UIFactory::Clone(resourcesAddedText, resourcesAddedText->transform().parent());
    if (!copy) return;
    copy->name = "ResourcesAddedText";
    // The copy is still inactive here, like its template, so the search must include inactive
    // objects.
    if (auto* label = copy->GetComponentInChildren<engine::Text>(true))
        label->text = "+" + amount.ToString("F0");
    copy->SetActive(true);
    // The timer is linked to the copy, so it does not outlive a copy that is destroyed early.
    engine::Tween::DelayedCall(addedTextLifetime, [copy] {
        engine::GameObject::Destroy(copy);
    }).SetLink(copy);
}
