#pragma once
// The scene's templates by name (the names design data uses, such as an object's
// `enemyPrefab`). Each lives on a child of the registry's hidden "Templates" object.
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "game/Kit/Prefab.h"
#include "game/Utility/LiveInstance.h"

class PrefabRegistry : public engine::Component, private LiveInstance<PrefabRegistry> {
public:
    static PrefabRegistry* Instance() { return LiveInstance<PrefabRegistry>::Live(); }
    // The plain creature and boss the scene always registers; what a missing template falls
    // back to.
    static constexpr const char* plainCreature = "Creature";
    static constexpr const char* plainBoss = "Boss";

    void Awake() override;
    void OnDestroy() override;

    // Replaces a template of the same name.
    Prefab* Register(const std::string& name, Prefab::Builder builder);
    Prefab* Find(const std::string& name) const;
    // Null when no template has the name.
    engine::GameObject* Instantiate(const std::string& name, engine::Transform* parent) const;

private:
    engine::GameObject* Hidden();

    engine::GameObject* hidden_ = nullptr;
    std::unordered_map<std::string, Prefab*> prefabs_;
};
