/*
 * When the link is destroyed, it reports its object to the tween manager.
 */
#include "engine/tween/TweenLink.h"

#include "engine/tween/TweenManager.h"

namespace engine {

TweenLink::~TweenLink() {
  if (gameObject() != nullptr) TweenManager::ObjectGone(gameObject());
}

}  // namespace engine
