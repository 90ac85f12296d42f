/*
 * Keeps named builders on children of one inactive object and runs them on request. Register and
 * Instantiate both go through Find, so they agree on which templates still exist.
 */
#include "game/Kit/PrefabRegistry.h"

#include "engine/core/GameObject.h"

void PrefabRegistry::Awake() {
    LiveInstance<PrefabRegistry>::Publish(this);
    Hidden();
}

engine::GameObject* PrefabRegistry::Hidden() {
    // Templates never take part in play. Made on demand: a scene may register before Awake.
    if (!hidden_) {
        hidden_ = engine::GameObject::Create("Templates", &transform());
        hidden_->SetActive(false);
    }
    return hidden_;
}

void PrefabRegistry::OnDestroy() {
    LiveInstance<PrefabRegistry>::Withdraw(this);
}

// Registering a known name swaps only the builder, so Prefab pointers handed out earlier stay
// valid and build the new version.
Prefab* PrefabRegistry::Register(const std::string& name, Prefab::Builder builder) {
    Prefab* prefab = Find(name);
    if (!prefab) {
        engine::GameObject* holder = engine::GameObject::Create(name, &Hidden()->transform());
        prefab = holder->AddComponent<Prefab>();
        prefabs_[name] = prefab;
    }
    prefab->builder = std::move(builder);
    return prefab;
}

Prefab* PrefabRegistry::Find(const std::string& name) const {
    auto it = prefabs_.find(name);
    // A destroyed template counts as absent, so the map may keep its stale pointer until Register
    // overwrites it.
    return it == prefabs_.end() || it->second->isDestroyed() ? nullptr : it->second;
}

engine::GameObject* PrefabRegistry::Instantiate(const std::string& name, engine::Transform* parent) const {
    Prefab* prefab = Find(name);
    return prefab ? prefab->Instantiate(parent) : nullptr;
}
