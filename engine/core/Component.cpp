/*
 * Passes a component's enabling, coroutines and destruction on to Scene, and answers state queries
 * from the component's own flags joined with those of its object.
 */
#include "engine/core/Component.h"

#include "engine/core/Assert.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const {
    BC_ASSERT(gameObject_, "component used before it is attached to an object");
    return gameObject_->transform();
}

void Component::SetEnabled(bool value) {
    // Setting the same value again does nothing; on a real change the new flag is stored before
    // Scene refreshes the component.
    if (enabled_ == value) return;
    enabled_ = value;
    Scene::Refresh(this);
}

// False before attachment, since gameObject_ is still null then.
bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !isDestroyed();
}

bool Component::isDestroyed() const {
    return destroyed_ || (gameObject_ && gameObject_->isDestroyed());
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Scene::StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    Scene::StopRoutine(this, handle);
}

void Component::StopAllCoroutines() {
    Scene::StopRoutines(this);
}

void Component::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    Scene::QueueDestroy(component);
}

void Component::Destroy(GameObject* object) {
    GameObject::Destroy(object);
}

}  // namespace engine
