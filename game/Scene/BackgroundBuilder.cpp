#include "game/Scene/BackgroundBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/BackgroundManager.h"

engine::Canvas* BackgroundBuilder::Build() {
    engine::Canvas* canvas = engine::Canvas::Create("BackgroundCanvas", -100);
    canvas->behindWorld = true;
    engine::GameObject* go = engine::GameObject::Create("Background", &canvas->transform());
    auto* box = go->AddComponent<engine::RectTransform>();
    // Centred, full height; the manager widens it on screens wider than the picture.
    box->anchorMin = {0.5f, 0};
    box->anchorMax = {0.5f, 1};
    box->sizeDelta = {width, 0};
    auto* image = go->AddComponent<engine::Image>();
    // Without its picture (a content folder of its own) the plain sky colour stands in.
    std::shared_ptr<engine::Texture> sky = engine::TextureLibrary::Find("background");
    if (sky && sky->width() > 1)
        image->sprite = engine::Sprite::Create(std::move(sky));
    else
        image->color = engine::Color::FromBytes(58, 84, 140);
    // The sky is the play field: a press on it summons.
    image->raycastTarget = false;
    canvas->gameObject()->AddComponent<BackgroundManager>()->background = box;
    return canvas;
}
