#pragma once
// The wizard's skeleton data, built in code: bones, the four body animations the player
// animation plays, the body skin and the seven faces. Attachment names are the names of
// the wizard's pictures (the art generator draws one per attachment).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SkeletonData.h"

class WizardSkeleton {
public:
    static constexpr const char* faceSlot = "face";

    static std::shared_ptr<const engine::SkeletonData> Build();
    // The facial skins, in the order the art generator draws them.
    static const std::vector<std::string>& FaceSkins();
};
