/*
 * Builds the tutorial overlays from code and sets up the objects that run the tutorial. A shared
 * template makes the dimmed background, text card and pointing hand, and wires them into the
 * overlay component; the energy and stamina overlays add a full-screen tap catcher on top. The
 * build functions are registered by name in the PrefabRegistry, which can then make an overlay on
 * demand. Build does that registration first and adds the TutorialManager afterwards.
 */
#include "game/Scene/TutorialBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/AutoPlayer/TutorialAutoPlayer.h"
#include "game/Kit/PrefabRegistry.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/Scene/HudArt.h"
#include "game/Tutorial/TutorialHand.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialUI_Energy.h"
#include "game/Tutorial/TutorialUI_Stamina.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {
const engine::Color dimming{0.02f, 0.02f, 0.08f, 0.7f};
const engine::Color textBoxColor{1, 0.97f, 0.88f, 0.96f};
const engine::Color textColor{0.16f, 0.11f, 0.26f, 1};

// Looks at components on the given object alone, not on its children, so the text card and its
// label each need their own call.
void NoHits(GameObject* go) {
    for (auto* image : go->GetComponents<engine::Image>()) image->raycastTarget = false;
    for (auto* label : go->GetComponents<engine::Text>()) label->raycastTarget = false;
}

// The parts every overlay has; `ui` gets them wired.
template <class T>
T* Overlay(const char* name, Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->Stretch();
    // The overlay has a canvas of its own, so its order of 98 places it above lower-ordered
    // canvases such as the top bar's default 40.
    root->AddComponent<engine::Canvas>()->sortingOrder = 98;

    // Blocks the pointer everywhere but on a lifted, touchable target.
    engine::RectTransform* background = UIFactory::Fill("Background", &root->transform());
    UIFactory::AddImage(background, dimming);

    // Made after the background, so the card and the hand are drawn over the dimming.
    engine::RectTransform* container = UIFactory::Fill("Container", &root->transform());

    engine::Image* box = UIFactory::Picture("TutorialText", &container->transform(), {0.5f, 0.5f}, {900, 300},
                                            {}, textBoxColor, UISprites::RoundedBox());
    // Dark text on the light card: a dark rim would only thicken the letters.
    UIFactory::Label("Text", &box->transform(), {0.5f, 0.5f}, {840, 260}, {}, "", 52, textColor)->outline =
        false;
    // Neither the card nor its label may take presses, or they would block a target they happen to
    // cover. Child 0 is the label made just above, the card's first child.
    NoHits(box->gameObject());
    NoHits(box->transform().GetChild(0)->gameObject());

    engine::RectTransform* hand =
        UIFactory::Box("TutorialHand", &container->transform(), {0.5f, 0.5f}, {160, 160});
    // The fingertip on the hand's point, the hand below it.
    engine::Image* handPicture =
        UIFactory::Picture("HandContainer", &hand->transform(), {0.5f, 0.5f}, {140, 140}, {0, -66},
                           engine::Color::white(), HudArt::PointingHand());
    // The picture is 140 tall and centred 66 below the hand's point, so its top edge ends 4 above
    // that point. It ignores the pointer so that the thing pointed at can still be pressed.
    NoHits(handPicture->gameObject());
    hand->gameObject()->AddComponent<TutorialHand>()->handContainer =
        handPicture->GetComponent<engine::RectTransform>();

    // T must offer the fields and SetHand used here. It goes on the root, and the hand is passed
    // through the setter, not a field.
    T* ui = root->AddComponent<T>();
    ui->background = background->gameObject();
    ui->container = container->gameObject();
    ui->tutorialText = box->GetComponent<engine::RectTransform>();
    ui->SetHand(hand);
    return ui;
}

// T must also have a `tapToContinue` field and a TapToContinueButton method, which the base
// overlay is not asked for.
template <class T>
GameObject* BarOverlay(const char* name, Transform* parent) {
    T* ui = Overlay<T>(name, parent);
    // The whole screen continues once it shows; the caption says so.
    engine::RectTransform* tap = UIFactory::Fill("TapToContinue", &ui->transform());
    // Fully transparent, yet still a raycast target: it gives the button a surface over the whole
    // screen. Being a later sibling of the container, it lies above the card and the hand.
    engine::Image* catcher = UIFactory::AddImage(tap, {0, 0, 0, 0});
    auto* button = tap->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = catcher;
    // The raw pointer is fine to capture because the button is a descendant of the object that
    // carries `ui`.
    button->onClick.Subscribe([ui] { ui->TapToContinueButton(); });
    // Mid-screen, between the energy bar's text below the top and the stamina bar's above the
    // bottom; lower down it would lie over the stamina bar and the ads clock.
    engine::Text* caption =
        UIFactory::Label("Caption", &tap->transform(), {0.5f, 0.45f}, {900, 90}, {}, "Tap to continue", 56);
    caption->raycastTarget = false;
    ui->tapToContinue = tap->gameObject();
    // Hidden at first, so a press cannot continue the phase until the overlay component shows this
    // object.
    tap->gameObject()->SetActive(false);
    return ui->gameObject();
}
}  // namespace

GameObject* TutorialBuilder::BuildBase(Transform* parent) {
    return Overlay<TutorialUI_Base>(baseOverlay, parent)->gameObject();
}

GameObject* TutorialBuilder::BuildEnergy(Transform* parent) {
    return BarOverlay<TutorialUI_Energy>(energyOverlay, parent);
}

GameObject* TutorialBuilder::BuildStamina(Transform* parent) {
    return BarOverlay<TutorialUI_Stamina>(staminaOverlay, parent);
}

// Can be called without Build, for a scene that needs the overlays but no manager. The registry is
// searched for among inactive objects too, in case it has not woken yet.
void TutorialBuilder::RegisterTemplates() {
    PrefabRegistry* prefabs = PrefabRegistry::Instance();
    if (!prefabs) prefabs = engine::Scene::FindObjectOfType<PrefabRegistry>(true);
    // A missing registry is logged and not fatal: Build goes on and still adds the manager.
    if (!prefabs) {
        engine::Log::Error(
            "TutorialBuilder: the scene has no PrefabRegistry; tutorial phases run without overlays");
        return;
    }
    prefabs->Register(baseOverlay, &BuildBase);
    prefabs->Register(energyOverlay, &BuildEnergy);
    prefabs->Register(staminaOverlay, &BuildStamina);
}

// Templates go in before the manager is added, so a phase that starts as soon as the manager wakes
// can already find its overlay by name.
void TutorialBuilder::Build(GameObject* managers, bool follow) {
    RegisterTemplates();
    GameObject* host = managers ? managers : GameObject::Create("TutorialManager");
    host->AddComponent<TutorialManager>();
    if (follow) GameObject::Create("TutorialAutoPlayer")->AddComponent<TutorialAutoPlayer>();
}
