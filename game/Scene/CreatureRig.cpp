/*
 * Builds the two visual parts that the creature and boss templates share. Build puts an animated
 * skeleton and its renderer on a holder in the world, while BuildBar makes a health bar on a
 * separate canvas. Neither keeps any state: the caller stores what is returned and has to connect
 * the bar to its owner.
 */
#include "game/Scene/CreatureRig.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Creature/CreatureSkeleton.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/Kit/WorldAnchoredBar.h"

engine::SkeletonRenderer* CreatureRig::Build(engine::Transform* holder, const std::string& name,
                                             const std::string& picture, float size, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::Create("Skeleton", holder);
    auto* skeleton =
        go->AddComponent<engine::SkeletonAnimation>(CreatureSkeleton::Build(name, picture, {size, size}));
    skeleton->skeleton.SetSkin(CreatureSkeleton::skinName);
    // Posed before the first frame, so it never shows a frame in no pose at all.
    skeleton->state.SetAnimation(0, "idle", true);
    skeleton->Step(0);
    auto* renderer = go->AddComponent<engine::SkeletonRenderer>();
    renderer->material = engine::Material::Create(name);
    renderer->sortingOrder = sortingOrder;
    // The picture is raised by half its size so that its lower edge rests on the slot's origin: at
    // size 2 the centre is at 1 and the picture spans 0 to 2.
    renderer->slots = {engine::SkeletonRenderer::SlotLayout{
        CreatureSkeleton::bodySlot, "body", {0, size * 0.5f}, {size, size}}};
    return renderer;
}

// Without `backColor` the result's `back` stays null, so callers that omit it must not use that
// field.
CreatureRig::Bar CreatureRig::BuildBar(const std::string& name, engine::Vector2 size, engine::Color fillColor,
                                       const engine::Color* backColor) {
    Bar bar;
    bar.canvas = engine::Canvas::Create(name + "Canvas", WorldAnchoredBar::sortingOrder);
    // Placed by its owner at the anchor's screen point, which is the bar's bottom centre.
    bar.bar = UIFactory::Box(name, &bar.canvas->transform(), {0, 0}, size);
    bar.bar->pivot = {0.5f, 0};
    // The margin grows with the bar's height but never drops below 3: a height of 52 gives 7.8, a
    // height of 24 gives 3.6, and the floor applies under 20.
    const float inset = std::max(3.0f, size.y * 0.15f);
    auto image = [&](const char* part, engine::Color color, float margin, bool filled) {
        engine::Image* i =
            UIFactory::AddImage(UIFactory::Fill(part, &bar.bar->transform(), margin, margin, margin, margin),
                                color, filled ? nullptr : UISprites::RoundedBox());
        // Bars only show state; the play field under them still takes the press.
        i->raycastTarget = false;
        if (filled) i->type = engine::Image::Type::filled;
        return i;
    };
    // Creation order is drawing order: the frame lies at the bottom, then the trailing fill, then
    // the fill. Creating the fill earlier would hide it under the others.
    image("Frame", {0.08f, 0.06f, 0.14f, 0.9f}, 0, false);
    if (backColor) bar.back = image("FillBack", *backColor, inset, true);
    bar.fill = image("Fill", fillColor, inset, true);
    return bar;
}
