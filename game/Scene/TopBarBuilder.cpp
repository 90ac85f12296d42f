/*
 * Makes the top canvas and, once the bar's component wakes, fills the bar with one frame per
 * configured resource. Build creates the empty bar and a separate layer for flying icons, wires
 * both into the component and then activates the bar. Awake reads the design configuration, builds
 * each frame asleep, wakes it when it is wired and enters it in the resources manager's table. It
 * also installs the static coin sound hook that the frames share.
 */
#include "game/Scene/TopBarBuilder.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Audio/AudioManager.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/UI/TopBar/Resources/ExpFrame.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/Utility/GameDesign.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
const Color kFrameColor{0.12f, 0.1f, 0.22f, 0.85f};

// Either the resource name or the icon name is enough to pick the experience frame; both
// comparisons are exact and case-sensitive.
bool IsExperience(const ResourceDataSO& r) {
    return r.resourceName == "Experience" || r.icon.name == "experience";
}

// The floating "+" text rises from the frame's top edge at its right end and fades once shown.
// Right-aligned inside the frame, it never runs under the next frame or off the screen, and
// above the number's row it never covers a long balance; the object bar and the challenge
// counter under the bar stay clear.
GameObject* AddedText(engine::Transform* parent) {
    // The box is 220 wide and centred 120 left of the frame's right edge, so it spans from 230 to
    // 10 inside that edge.
    engine::Text* label =
        UIFactory::Label("ResourcesAddedText", parent, {1, 0}, {220, 44}, {-120, 108}, "+0", 36,
                         Color::FromBytes(255, 240, 120), engine::TextAnchor::middleRight);
    GameObject* go = label->gameObject();
    go->SetActive(false);
    auto* rect = go->GetComponent<engine::RectTransform>();
    // The rise lasts 1.6 seconds. The fade below waits 0.4 and then takes 1.6, so the text is
    // fully gone at 2.0 seconds, shortly after it has stopped moving.
    engine::Tween::To([rect] { return rect->anchoredPosition; },
                      [rect](Vector2 v) { rect->anchoredPosition = v; }, Vector2{-120, 140}, 1.6f)
        .SetEase(engine::Ease::outCubic)
        .SetLink(go);
    engine::Tween::Fade([label] { return label->color; }, [label](Color c) { label->color = c; }, 0, 1.6f)
        .SetDelay(0.4f)
        .SetLink(go);
    return go;
}

// Returns the frame still inactive, so the caller can add what its kind needs, such as the
// experience bar, before anything on it wakes.
template <class Frame>
Frame* MakeFrame(engine::Transform* bar, engine::Transform* flyLayer, ResourceDataSO* resource,
                 Vector2 position, float width) {
    engine::RectTransform* box =
        UIFactory::Box(resource->resourceName + "Frame", bar, {0, 0.5f}, {width, 110}, position);
    // With the pivot on the left edge, `position.x` is where the frame begins, and the caller can
    // step along the bar by width plus gap.
    box->pivot = {0, 0.5f};
    GameObject* go = box->gameObject();
    go->SetActive(false);
    UIFactory::AddImage(box, kFrameColor, UISprites::RoundedBox());
    engine::Image* icon =
        UIFactory::Picture("Icon", &go->transform(), {0, 0.5f}, {96, 96}, {60, 0}, Color::white());
    icon->transform().localScale = {0.8f, 0.8f, 1};
    // For a width of 330 the number gets 200 units, centred at 120 + 100 = 220. It runs from 120
    // to 320, right of the icon and 10 short of the frame's end.
    engine::Text* text = UIFactory::Label("Amount", &go->transform(), {0, 0.5f}, {width - 130, 60},
                                          {120 + (width - 130) * 0.5f, 0}, "0", 48, Color::white(),
                                          engine::TextAnchor::middleLeft);
    auto* frame = go->AddComponent<Frame>();
    frame->resourceDataSO = resource;
    frame->resourceText = text;
    frame->resourceIcon = icon->gameObject();
    frame->resourcesAddedText = UIFactory::Template(&go->transform(), &AddedText);
    frame->flyingIconsParent = flyLayer;
    return frame;
}
}  // namespace

engine::Canvas* TopBarBuilder::Build(int sortingOrder) {
    engine::Canvas* canvas = engine::Canvas::Create("TopBarCanvas", sortingOrder);
    engine::RectTransform* bar =
        UIFactory::Box("TopBar", &canvas->transform(), {0.5f, 1}, {1125, 150}, {0, -110});
    // Flying icons live outside any box so their own transform places them.
    GameObject* flyLayer = GameObject::Create("FlyingIcons", &canvas->transform());
    // The bar sleeps while the component is added, because Awake returns at once when `bar` is
    // still null and the frames would then not be made.
    bar->gameObject()->SetActive(false);
    auto* builder = bar->gameObject()->AddComponent<TopBarBuilder>();
    builder->bar = &bar->transform();
    builder->flyingIcons = &flyLayer->transform();
    bar->gameObject()->SetActive(true);
    return canvas;
}

void TopBarBuilder::Awake() {
    // A bar that already has children has been filled before; a second wake must not add another
    // set of frames.
    if (!bar || bar->childCount() > 0) return;
    engine::Transform* flyLayer = flyingIcons;
    // The manager may not have set its instance yet, so the scene is searched as well, inactive
    // objects included. With no manager the frames are still built, just not registered.
    ResourcesManager* manager = ResourcesManager::Instance();
    if (!manager) manager = engine::Scene::FindObjectOfType<ResourcesManager>(true);
    const GameDesignSO* config = GameDesign::Config();
    if (!config) return;

    float x = 30;
    ExpFrame* expFrame = nullptr;
    // Frames are 330 wide and step by 350. Three of them start at 30, 380 and 730, and the third
    // ends at 1060 on a bar of 1125.
    for (const auto& [resource, start] : config->resources) {
        if (!resource) continue;
        ResourceFrame* frame = nullptr;
        if (IsExperience(*resource)) {
            expFrame = MakeFrame<ExpFrame>(bar, flyLayer, resource, {x, 0}, 330);
            auto* barBack = UIFactory::Picture("ExpBarBack", &expFrame->transform(), {0.5f, 0}, {300, 22},
                                               {15, 4}, Color{0, 0, 0, 0.6f}, UISprites::RoundedBox());
            expFrame->fillBar = UIFactory::Picture("ExpBarFill", &barBack->transform(), {0.5f, 0.5f},
                                                   {296, 18}, {}, Color::FromBytes(90, 220, 110));
            expFrame->fillBar->type = engine::Image::Type::filled;
            frame = expFrame;
            x += 350;
        } else {
            frame = MakeFrame<ResourceFrame>(bar, flyLayer, resource, {x, 0}, 330);
            x += 350;
        }
        frame->gameObject()->SetActive(true);
        // If a resource is listed twice, the table keeps the first frame.
        if (manager && !manager->resourcesFrames.ContainsKey(resource))
            manager->resourcesFrames.Add(resource, frame);
    }
    // The audio manager is looked up at each call, so the hook holds no pointer that could go
    // stale and stays silent when there is none.
    ResourceFrame::PlayCoinsSound = [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayCoinsSound();
    };
}
