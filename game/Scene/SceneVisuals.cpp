#include "game/Scene/SceneVisuals.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CameraView.h"
#include "game/Creature/Creature.h"
#include "game/Creature/CreatureRecompose.h"
#include "game/Creature/CreatureSkeleton.h"
#include "game/CreatureBuilder/CreatureBuilder.h"
#include "game/Data/EnemyDataSO.h"
#include "game/MatchManager.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerVfx.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
using engine::Color;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;

// Scale of the painted textures: the 220-pixel object picture comes out 2.2 units wide and high.
constexpr float kPixelsPerUnit = 100;
// Where the beam leaves the wizard: the orb of his staff, from his feet.
constexpr Vector3 kStaffTip{0.62f, 2.35f, 0};
constexpr const char* kArtName = "PlaceholderArt";

// The default pivot is the bottom centre, so a sprite placed at its parent's origin stands on its
// feet there.
std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0}) {
    return engine::Sprite::Create(std::move(texture), {}, pivot, kPixelsPerUnit);
}

// A hooded wizard in a long robe holding a staff, about 1.7 x 2.6 units.
std::shared_ptr<Texture> PaintWizard() {
    // Later fills cover earlier ones, so the order is the layering: the staff goes first to lie
    // behind the sleeve and hand, and the hat comes after the head to hide its top.
    auto t = Texture::Create(170, 260);
    const Color robe = Color::FromBytes(92, 52, 160), robeDark = Color::FromBytes(62, 32, 112);
    const Color skin = Color::FromBytes(240, 200, 160), beard = Color::FromBytes(235, 235, 240);
    const Color staff = Color::FromBytes(130, 84, 44), orb = Color::FromBytes(120, 230, 255);
    // Rows count from the top; the feet stand on the bottom row.
    t->FillRect(128, 20, 9, 240, staff);
    t->FillEllipse(132, 22, 17, 17, Color{orb.r, orb.g, orb.b, 0.45f});
    t->FillEllipse(132, 22, 11, 11, orb);
    t->FillPolygon({{30, 258}, {120, 258}, {100, 110}, {50, 110}}, robe);
    t->FillPolygon({{62, 258}, {88, 258}, {80, 120}, {70, 120}}, robeDark);
    t->FillPolygon({{95, 140}, {135, 150}, {132, 164}, {92, 160}}, robe);  // sleeve to the staff
    t->FillEllipse(132, 156, 9, 9, skin);
    t->FillEllipse(75, 96, 24, 24, skin);
    t->FillPolygon({{58, 104}, {92, 104}, {75, 150}}, beard);
    t->FillEllipse(67, 92, 3.5f, 3.5f, Color::FromBytes(40, 30, 60));
    t->FillEllipse(83, 92, 3.5f, 3.5f, Color::FromBytes(40, 30, 60));
    t->FillPolygon({{40, 80}, {110, 80}, {82, 2}, {70, 6}}, robeDark);  // pointed hat
    t->FillRect(34, 74, 82, 10, robe);
    t->FillEllipse(78, 40, 4, 4, Color::FromBytes(255, 230, 120));
    return t;
}

// Turns hue, saturation and value into a colour. Only the fraction of h counts, so any hue wraps
// round. For h = 0.08 the raw channels are 1.52, 0.48 and -1.52, clamped to 1, 0.48 and 0; with
// the default s and v they become about 0.95, 0.63 and 0.33, an orange.
Color Hue(float h, float s = 0.65f, float v = 0.95f) {
    h = h - std::floor(h);
    float r = std::fabs(h * 6 - 3) - 1, g = 2 - std::fabs(h * 6 - 2), b = 2 - std::fabs(h * 6 - 4);
    auto f = [&](float c) { return v * (1 - s + s * engine::Mathf::Clamp01(c)); };
    return {f(r), f(g), f(b), 1};
}

// Each object a different colour and outline, so a player tells one from the next.
std::shared_ptr<Texture> PaintObject(int index) {
    auto t = Texture::Create(220, 220);
    const Color body = Hue(0.08f + 0.173f * index), dark = body * 0.6f;
    // Shape repeats every three indices while the hue moves on by 0.173, so index 3 is a round
    // critter again but in another colour. The index must not be negative, or the remainder falls
    // through to the default shape; Dress passes 0 in that case.
    switch (index % 3) {
        case 0:  // round critter
            // The body is smaller and 6 rows higher than the dark ellipse, which leaves a rim of 2
            // rows on top, 8 at the sides and 14 below, like shading.
            t->FillEllipse(110, 128, 88, 84, dark);
            t->FillEllipse(110, 122, 80, 76, body);
            break;
        case 1:  // horned block
            t->FillPolygon({{30, 60}, {50, 10}, {70, 60}}, dark);
            t->FillPolygon({{150, 60}, {170, 10}, {190, 60}}, dark);
            t->FillPolygon({{24, 214}, {196, 214}, {190, 52}, {30, 52}}, body);
            break;
        default:  // pear-shaped spirit
            t->FillEllipse(110, 150, 86, 66, body);
            t->FillEllipse(110, 80, 52, 58, body);
            t->FillPolygon({{100, 30}, {120, 30}, {110, 2}}, dark);
            break;
    }
    // Eyes and feet are shared by the three shapes and painted last, so no body covers them.
    t->FillEllipse(80, 110, 16, 18, Color::white());
    t->FillEllipse(140, 110, 16, 18, Color::white());
    t->FillEllipse(84, 114, 7, 8, Color::FromBytes(30, 20, 40));
    t->FillEllipse(144, 114, 7, 8, Color::FromBytes(30, 20, 40));
    t->FillEllipse(70, 212, 22, 9, dark);
    t->FillEllipse(150, 212, 22, 9, dark);
    return t;
}

engine::SpriteRenderer* SpriteChild(const char* name, engine::Transform* parent,
                                    std::shared_ptr<engine::Sprite> sprite, int order,
                                    Color color = Color::white()) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    r->color = color;
    return r;
}

// Placeholder pieces kept on a creature; the revealed part is cut from the full picture.
struct CreatureArt : engine::Component {
    // Kept because UpdateCreatures cuts a new sprite from it whenever the progress moves.
    std::shared_ptr<Texture> texture;
    float pixelsPerUnit = kPixelsPerUnit;
    // Stays null when fragments rebuild the picture or there is no child to hold it;
    // UpdateCreatures then leaves the creature alone.
    engine::SpriteRenderer* revealed = nullptr;
    // Progress of the last cut. It starts outside 0 to 1 so that the first pass counts as a
    // change, even at progress 0.
    float shownProgress = -1;
};

engine::RectTransform* UiBox(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 size,
                             Vector2 position = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* r = go->AddComponent<engine::RectTransform>();
    r->SetAnchor(anchor, size, position);
    return r;
}

engine::Image* UiImage(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 size, Color color,
                       Vector2 position = {}) {
    engine::Image* image =
        UiBox(name, parent, anchor, size, position)->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    // Bars only show state; the play field under them still takes the press.
    image->raycastTarget = false;
    return image;
}

engine::Text* UiText(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 size, int fontSize,
                     Vector2 position = {}) {
    engine::Text* text =
        UiBox(name, parent, anchor, size, position)->gameObject()->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->bold = true;
    text->outline = true;
    return text;
}

// A bar: dark frame, filled inner image; returns the fill.
engine::Image* Bar(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 size,
                   Vector2 position, Color fill) {
    engine::Image* frame = UiImage(name, parent, anchor, size, Color{0.05f, 0.05f, 0.1f, 0.85f}, position);
    engine::Image* image = UiImage("Fill", &frame->transform(), {0.5f, 0.5f}, {}, fill);
    // The 8-unit inset on each side leaves the frame visible as a border round the fill.
    image->rectTransform()->Stretch(8, 8, 8, 8);
    image->type = engine::Image::Type::filled;
    return image;
}
}  // namespace

// The canvas name is the only link to the other HUD: if one exists by now, the HUD pointers here
// stay null and UpdateHud writes nothing.
void SceneVisuals::Awake() {
    BuildWorld();
    // The HUD proper is built by HudBuilder; this one stays for scenes without it.
    if (!engine::GameObject::Find("HudCanvas")) BuildHud();
}

// The beam must stay the last thing built, because the method returns early when the player brings
// his own effects, and beam and beamSparks then remain null. Without a player no wizard is
// painted, yet the beam is still made and UpdateBeam keeps it off.
void SceneVisuals::BuildWorld() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    worldCamera = cameraObject->AddComponent<engine::Camera>();
    worldCamera->orthographicSize = 8.5f;
    worldCamera->backgroundColor = Color::FromBytes(58, 84, 140);
    // Starting values only: once a CameraView is found, LateUpdate overwrites size and position,
    // including this z.
    cameraObject->transform().localPosition = {0, 0, -10};

    // Earth from the wizard's feet down, under a thin strip of grass.
    auto earth = Texture::Create(4, 4, Color::FromBytes(70, 52, 44));
    auto grass = Texture::Create(4, 4, Color::FromBytes(88, 150, 70));
    for (auto [name, texture, height] :
         {std::tuple{"Ground", earth, 20.0f}, std::tuple{"Grass", grass, 0.3f}}) {
        engine::GameObject* strip = engine::GameObject::Create(name);
        // The sprites' pivot is their top edge, so both strips hang down from y = -3: the earth to
        // -23, the grass to -3.3.
        strip->transform().localPosition = {0, -3.0f, 0};
        // 4 pixels at 4 per unit make one unit, scaled to the strip.
        strip->transform().localScale = {40, height, 1};
        auto* r = strip->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Create(texture, {}, {0.5f, 1}, 4);
        r->sortingOrder = groundOrder;
    }

    // The rigged wizard and his rod's beam draw themselves; the painted ones stand in without them.
    PlayerController* player = PlayerController::Instance();
    if (player && !player->gameObject()->GetComponentInChildren<engine::SkeletonRenderer>())
        SpriteChild(kArtName, &player->transform(), SpriteOf(PaintWizard()), wizardOrder);
    if (player && player->gameObject()->GetComponent<PlayerVfx>()) return;

    engine::GameObject* beamObject = engine::GameObject::Create("Beam");
    beam = beamObject->AddComponent<engine::LineRenderer>();
    beam->sortingOrder = beamOrder;
    beam->widthMultiplier = 0.34f;
    // The curve scales the multiplier along the beam: half width at the staff, full in the middle,
    // 0.8 at the object.
    beam->widthCurve = engine::AnimationCurve({{0, 0.5f}, {0.5f, 1}, {1, 0.8f}});
    beam->colorGradient = engine::Gradient({{0, Color{0.6f, 0.95f, 1, 0.9f}}, {1, Color{1, 1, 1, 0.95f}}});
    beam->SetEnabled(false);

    engine::GameObject* sparks = engine::GameObject::Create("BeamSparks");
    beamSparks = sparks->AddComponent<engine::ParticleSystem>();
    beamSparks->sortingOrder = beamOrder + 1;
    beamSparks->playOnAwake = false;
    // At 40 a second living half a second, about 20 sparks are alive at once, each flying roughly
    // 1.25 units while it fades and shrinks.
    beamSparks->rateOverTime = 40;
    beamSparks->startLifetime = 0.5f;
    beamSparks->startSpeed = 2.5f;
    beamSparks->startSize = 0.28f;
    beamSparks->spreadAngle = 180;
    beamSparks->startColor = Color{0.7f, 0.95f, 1, 1};
    beamSparks->colorOverLifetime = engine::Gradient::Between(Color::white(), Color{1, 1, 1, 0});
    beamSparks->sizeOverLifetime = engine::AnimationCurve::Linear(1, 0.3f);
}

void SceneVisuals::BuildHud() {
    engine::Canvas* canvas = engine::Canvas::Create("HudCanvas", 10);
    engine::Transform* root = &canvas->transform();

    // The object: name, bar and percentage under the top bar.
    objectNameText = UiText("ObjectName", root, {0.5f, 1}, {1000, 90}, 60, {0, -300});
    hpBarFill = Bar("ObjectBar", root, {0.5f, 1}, {820, 70}, {0, -390}, Color::FromBytes(230, 70, 80));
    // Bar returns the fill, so its parent is the frame; the text is centred on the frame and does
    // not hang on the fill.
    hpText = UiText("ObjectPercent", &hpBarFill->transform().parent()->gameObject()->transform(),
                    {0.5f, 0.5f}, {800, 70}, 40);

    // Stamina near the bottom, above where the tab bar goes.
    UiText("StaminaLabel", root, {0.5f, 0}, {820, 60}, 40, {0, 470})->text = "Stamina";
    staminaBarFill = Bar("StaminaBar", root, {0.5f, 0}, {820, 70}, {0, 400}, Color::FromBytes(70, 170, 255));
    staminaText = UiText("StaminaValue", &staminaBarFill->transform().parent()->gameObject()->transform(),
                         {0.5f, 0.5f}, {800, 70}, 40);
}

void SceneVisuals::LateUpdate() {
    // The game frames and shakes its own camera view; the drawn camera follows it.
    if (CameraView* view = engine::Scene::FindObjectOfType<CameraView>(); view && worldCamera) {
        worldCamera->orthographicSize = view->orthographicSize;
        worldCamera->transform().SetPosition(view->transform().position());
    }
    UpdateCreatures();
    UpdateBeam();
    UpdateHud();
}

// Adding CreatureArt marks the creature as dressed. A creature without graphics is left unmarked,
// so a later call can still dress it.
void SceneVisuals::Dress(Creature& creature) {
    if (!creature.graphics || creature.GetComponent<CreatureArt>()) return;
    int index = creature.enemyDataSO ? creature.enemyDataSO->Index(SaveLoadManager::LiveRecord()) : 0;
    auto* art = creature.gameObject()->AddComponent<CreatureArt>();
    std::shared_ptr<engine::Sprite> full;
    std::shared_ptr<Texture> painted =
        creature.enemyDataSO ? engine::TextureLibrary::Find(creature.enemyDataSO->enemyImage.name) : nullptr;
    // A picture one pixel wide or less counts as missing and the painted placeholder is used.
    if (painted && painted->width() > 1) {
        art->texture = painted;
        // Scales the picture to kObjectWidth units whatever its resolution: one twice as wide gets
        // twice the pixels per unit.
        art->pixelsPerUnit = static_cast<float>(painted->width()) / CreatureBuilder::kObjectWidth;
        full = engine::Sprite::Create(painted, {}, {0.5f, 0}, art->pixelsPerUnit);
    } else {
        art->texture = PaintObject(index < 0 ? 0 : index);
        full = SpriteOf(art->texture);
    }
    // Child 0 shows once the object is whole: its rig draws the painted picture; without one
    // (or without the painting) the placeholder stands in. Child 1 is the outline the picture fills.
    if (engine::Transform* whole = creature.graphics->GetChild(0)) {
        auto* rig = whole->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
        // The two branches differ in type, so the conditional makes a temporary string, and the
        // reference keeps it alive to the end of this block.
        const std::string& picture = rig ? rig->skeleton.GetAttachment(CreatureSkeleton::bodySlot) : kArtName;
        if (!rig) {
            SpriteChild(kArtName, whole, full, 1);
        } else if (picture.empty() || art->texture != painted) {
            // Reached when the rig's body slot is empty or no usable picture was found. The slot
            // takes a texture by name, so the chosen texture is registered first and a new skin
            // then points the slot at that name.
            const std::string name = "placeholder_object_" + std::to_string(index);
            engine::TextureLibrary::Register(name, art->texture);
            engine::Skin skin(CreatureSkeleton::skinName);
            skin.SetAttachment(CreatureSkeleton::bodySlot, name);
            rig->skeleton.SetSkin(std::move(skin));
        }
    }
    if (engine::Transform* picture = creature.graphics->GetChild(1)) {
        // Under the outline that beats with the fragments, when the recomposition made one.
        engine::Transform* outline = picture->Find("OutlineParent");
        outline = outline && outline->Find("Outline") ? outline->Find("Outline") : picture;
        // Sorted at -1, behind the revealed part at 1, so the unfilled rest shows as a dark ghost
        // of the whole picture.
        SpriteChild("Silhouette", outline, full, -1, Color{0.1f, 0.1f, 0.2f, 0.45f});
        // Fragments cut from the picture rebuild it; without them the picture fills from the feet up.
        auto* recompose = creature.gameObject()->GetComponentInChildren<CreatureRecompose>(true);
        if (!recompose || recompose->fragments.empty())
            art->revealed = SpriteChild("Revealed", picture, nullptr, 1);
    }
    if (engine::Transform* shadow = creature.graphics->Find("Shadow")) {
        // 120 x 40 pixels give a shadow of 1.2 x 0.4 units, centred on its parent rather than
        // standing on it.
        auto disc = Texture::Create(120, 40);
        disc->FillEllipse(60, 20, 58, 18, Color{0, 0, 0, 0.35f});
        SpriteChild(kArtName, shadow, engine::Sprite::Create(disc, {}, {0.5f, 0.5f}, kPixelsPerUnit), -1);
    }
}

void SceneVisuals::UpdateCreatures() {
    for (Creature* creature : engine::Scene::FindObjectsOfType<Creature>()) {
        // Dress works only once per creature, so dressing before the data is set would fix the
        // placeholder for index 0 on it.
        if (!creature->enemyDataSO) continue;
        Dress(*creature);
        auto* art = creature->GetComponent<CreatureArt>();
        if (!art || !art->revealed) continue;
        // Clamped because a value outside 0 to 1 would put the cut below outside the texture.
        float progress = engine::Mathf::Clamp01(creature->NormalizedSummoning());
        // Avoids making a new sprite for changes too small to see: 0.002 of a 220-row picture is
        // 0.44 of a row.
        if (std::fabs(progress - art->shownProgress) < 0.002f) continue;
        art->shownProgress = progress;
        // The picture fills from the feet up: the lower part of the texture, pivot on the feet.
        float h = static_cast<float>(art->texture->height()), w = static_cast<float>(art->texture->width());
        // Whole rows only. With 220 rows and progress 0.25, 55 rows show and the cut starts at row
        // 165, counted from the top. Under one row the sprite is null, so no sprite of zero height
        // is made.
        float shown = std::round(h * progress);
        art->revealed->sprite = shown < 1 ? nullptr
                                          : engine::Sprite::Create(art->texture, {0, h - shown, w, shown},
                                                                   {0.5f, 0}, art->pixelsPerUnit);
    }
}

// Shows the beam only while the player is summoning at a creature that is not destroyed; otherwise
// it switches the line off and stops the sparks.
void SceneVisuals::UpdateBeam() {
    if (!beam) return;
    PlayerController* player = PlayerController::Instance();
    MatchManager* match = MatchManager::Instance();
    Creature* target = match ? match->currentCreature : nullptr;
    bool on = player && target && player->isSummoning && !target->isDestroyed();
    if (beam) beam->SetEnabled(on);
    if (!on) {
        if (beamSparks && beamSparks->isPlaying()) beamSparks->Stop();
        return;
    }
    Vector3 from = player->transform().position() + kStaffTip;
    // 1.1 units up is the middle of the 2.2-unit placeholder object.
    Vector3 to = target->transform().position() + Vector3{0, 1.1f, 0};
    std::vector<Vector3> points;
    constexpr int kPoints = 12;
    float t = engine::Time::time();
    for (int i = 0; i < kPoints; ++i) {
        // Dividing by kPoints - 1 makes f reach exactly 1 at the last point, so the beam ends on
        // the target.
        float f = static_cast<float>(i) / (kPoints - 1);
        // A small travelling ripple; fixed at both ends.
        float wobble = std::sin(f * 14 - t * 18) * 0.07f * std::sin(f * engine::Mathf::PI);
        // The second sine is zero at both ends and keeps the ripple within 0.07 units; as time
        // grows, the first one moves the waves from staff to object.
        points.push_back(Vector3::LerpUnclamped(from, to, f) + Vector3{0, wobble, 0});
    }
    beam->SetPositions(std::move(points));
    // Pulses between 0.24 and 0.36, replacing the multiplier set in BuildWorld.
    beam->widthMultiplier = 0.3f + 0.06f * std::sin(t * 25);
    if (beamSparks) {
        // Moved before Play, so the first sparks already start at the object.
        beamSparks->transform().SetPosition(to);
        if (!beamSparks->isPlaying()) beamSparks->Play();
    }
}

// Each widget is tested on its own, as any may be null. With no current creature the object's
// name, bar and percentage keep their last values.
void SceneVisuals::UpdateHud() {
    MatchManager* match = MatchManager::Instance();
    Creature* creature = match ? match->currentCreature : nullptr;
    if (creature && creature->enemyDataSO) {
        float progress = creature->NormalizedSummoning();
        if (hpBarFill) hpBarFill->SetFillAmount(progress);
        if (objectNameText)
            objectNameText->text =
                fmt::format("{}. {}", creature->enemyDataSO->Index(SaveLoadManager::LiveRecord()) + 1,
                            creature->enemyDataSO->enemyName);
        // Reads the fill back from the bar when there is one, so text and bar agree; 0.4567 shows
        // as 45.7%.
        if (hpText)
            hpText->text = fmt::format("{:.1f}%", (hpBarFill ? hpBarFill->fillAmount() : progress) * 100);
    }
    if (PlayerController* player = PlayerController::Instance()) {
        // The bar turns grey while the player is exhausted and goes back to blue in any other
        // state.
        bool tired = player->summoningState == PlayerController::SummoningState::exhaust;
        if (staminaBarFill) {
            staminaBarFill->SetFillAmount(player->StaminaNomalized());
            staminaBarFill->color = tired ? Color::FromBytes(150, 150, 160) : Color::FromBytes(70, 170, 255);
        }
        if (staminaText)
            staminaText->text = player->stamina.ToString("F0") + "/" + player->StaminaMax().ToString("F0");
    }
}
