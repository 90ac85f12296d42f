#pragma once
// The picture of one fragment: its mask (shared with the builder's output) and, as a sprite,
// the object's pixels under that mask; tint and draw order are the sprite's own.
#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "game/CreatureBuilder/FragmentBuilder.h"

class ObjectPicture;

class FragmentSprite : public engine::SpriteRenderer {
public:
    std::shared_ptr<const FragmentBuilder::Fragment> fragment;

    // Cuts this fragment's pixels out of `picture` into a sprite centred on the fragment.
    void Cut(const ObjectPicture& picture);
    // Shows `pixels` (the fragment's box, as CutTexture makes it) centred on the fragment.
    void Show(std::shared_ptr<engine::Texture> pixels, float pixelsPerUnit);
    // The pixels Cut shows, as a texture of the fragment's box; null for an empty box.
    static std::shared_ptr<engine::Texture> CutTexture(const FragmentBuilder::Fragment& fragment,
                                                       const ObjectPicture& picture);
};
