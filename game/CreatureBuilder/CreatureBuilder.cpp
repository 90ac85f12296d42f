#include "game/CreatureBuilder/CreatureBuilder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextureLibrary.h"
#include "game/CreatureBuilder/FragmentSprite.h"
#include "game/CreatureBuilder/ObjectPicture.h"
#include "game/Data/EnemyDataSO.h"

FragmentBuilder CreatureBuilder::DefaultSettings() {
    return FragmentBuilder{};
}

ObjectPicture CreatureBuilder::PictureOf(const EnemyDataSO& object) {
    // Only a backend that decodes files loads art; without one (headless) the library's
    // 1x1 stand-in sends every object to its generated silhouette.
    if (!object.enemyImage.empty())
        if (auto texture = engine::TextureLibrary::Find(object.enemyImage.name);
            texture && texture->width() > 1)
            return ObjectPicture::FromTexture(*texture, texture->width() / kObjectWidth);
    const std::string seedName = object.guid.empty() ? object.enemyName : object.guid;
    return ObjectPicture::Generate(seedName);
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

    const ObjectPicture picture = PictureOf(object);
    // The picture stands on the object's feet rather than around them.
    parent->localPosition.y = picture.height / picture.pixelsPerUnit * 0.5f;
    std::vector<FragmentBuilder::Fragment> cells = settings.Build(picture);
    int index = 0;
    for (FragmentBuilder::Fragment& cell : cells) {
        engine::GameObject* go = engine::GameObject::Create("Fragment" + std::to_string(index++), parent);
        go->transform().localPosition = {cell.position.x, cell.position.y, 0};
        auto* sprite = go->AddComponent<FragmentSprite>();
        const engine::Vector2 home = cell.position;
        sprite->fragment = std::make_shared<const FragmentBuilder::Fragment>(std::move(cell));
        sprite->Cut(picture);
        fragments[&go->transform()] = home;
    }
    return static_cast<int>(cells.size());
}
