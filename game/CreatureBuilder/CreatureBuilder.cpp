#include "game/CreatureBuilder/CreatureBuilder.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "game/CreatureBuilder/FragmentSprite.h"
#include "game/CreatureBuilder/ObjectPicture.h"
#include "game/Data/EnemyDataSO.h"

namespace {
// Painted art that can be cut: a backend that decodes files loads it; without one (headless)
// the library's 1x1 stand-in sends every object to its generated silhouette.
std::shared_ptr<engine::Texture> PaintedArt(const EnemyDataSO& object) {
    if (object.enemyImage.empty()) return nullptr;
    auto texture = engine::TextureLibrary::Find(object.enemyImage.name);
    return texture && texture->width() > 1 ? texture : nullptr;
}

const std::string& SeedName(const EnemyDataSO& object) {
    return object.guid.empty() ? object.enemyName : object.guid;
}

// An object cut into fragments: the same picture and settings always give the same cells and
// pixels, so each object is drawn and cut once and every later summon of it reuses the cut.
struct Cut {
    // What the cut was made from: the art's pixels (id and version name them exactly) or the
    // silhouette's seed, and the settings.
    std::uint64_t textureId = 0, textureVersion = 0;
    std::string seedName;
    float pointsPerSolidPixel = 0;
    int maxPoints = 0;
    std::uint32_t seed = 0;

    float height = 0, pixelsPerUnit = 0;
    std::vector<std::shared_ptr<const FragmentBuilder::Fragment>> fragments;
    std::vector<std::shared_ptr<engine::Texture>> textures;
};

// A few objects are in play at a time (the current one, a boss, the next); the oldest cut
// makes room. One list per thread: simulations run scenes side by side.
constexpr std::size_t kKeptCuts = 8;

const Cut& CutOf(const EnemyDataSO& object, const FragmentBuilder& settings) {
    thread_local std::deque<Cut> kept;
    const std::shared_ptr<engine::Texture> art = PaintedArt(object);
    Cut key;
    if (art) {
        key.textureId = art->id();
        key.textureVersion = art->version();
    } else {
        key.seedName = SeedName(object);
    }
    key.pointsPerSolidPixel = settings.fracturePointsPerSolidPixel;
    key.maxPoints = settings.fractureMaxPoints;
    key.seed = settings.seed;
    for (const Cut& cut : kept)
        if (cut.textureId == key.textureId && cut.textureVersion == key.textureVersion &&
            cut.seedName == key.seedName && cut.pointsPerSolidPixel == key.pointsPerSolidPixel &&
            cut.maxPoints == key.maxPoints && cut.seed == key.seed)
            return cut;

    const ObjectPicture picture =
        art ? ObjectPicture::FromTexture(*art, art->width() / CreatureBuilder::kObjectWidth)
            : ObjectPicture::Generate(key.seedName);
    key.height = static_cast<float>(picture.height);
    key.pixelsPerUnit = picture.pixelsPerUnit;
    for (FragmentBuilder::Fragment& cell : settings.Build(picture)) {
        key.textures.push_back(FragmentSprite::CutTexture(cell, picture));
        key.fragments.push_back(std::make_shared<const FragmentBuilder::Fragment>(std::move(cell)));
    }
    if (kept.size() >= kKeptCuts) kept.pop_front();
    kept.push_back(std::move(key));
    return kept.back();
}
}  // namespace

FragmentBuilder CreatureBuilder::DefaultSettings() {
    return FragmentBuilder{};
}

ObjectPicture CreatureBuilder::PictureOf(const EnemyDataSO& object) {
    if (auto texture = PaintedArt(object))
        return ObjectPicture::FromTexture(*texture, texture->width() / kObjectWidth);
    return ObjectPicture::Generate(SeedName(object));
}

int CreatureBuilder::AddFragments(engine::Transform& own,
                                  SDictionary<engine::Transform*, engine::Vector2>& fragments,
                                  const EnemyDataSO& object, const FragmentBuilder& settings) {
    if (own.parent() && own.parent()->childCount() > 1) {
        engine::Transform* holder = own.parent()->GetChild(1);
        if (holder->childCount() == 0 && holder != &own) engine::GameObject::Create("Outline", holder);
    }
    if (!fragments.empty()) return 0;
    engine::Transform* parent =
        own.childCount() > 0 ? own.GetChild(0) : &engine::GameObject::Create("Fragments", &own)->transform();

    const Cut& cut = CutOf(object, settings);
    // The picture stands on the object's feet rather than around them.
    parent->localPosition.y = cut.height / cut.pixelsPerUnit * 0.5f;
    for (std::size_t index = 0; index < cut.fragments.size(); ++index) {
        const auto& cell = cut.fragments[index];
        engine::GameObject* go = engine::GameObject::Create("Fragment" + std::to_string(index), parent);
        go->transform().localPosition = {cell->position.x, cell->position.y, 0};
        auto* sprite = go->AddComponent<FragmentSprite>();
        sprite->fragment = cell;
        // A texture of its own: the renderer keeps what it made of a texture by its id.
        if (cut.textures[index])
            sprite->Show(std::make_shared<engine::Texture>(*cut.textures[index]), cut.pixelsPerUnit);
        fragments[&go->transform()] = cell->position;
    }
    return static_cast<int>(cut.fragments.size());
}
