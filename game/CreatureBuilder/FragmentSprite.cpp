/*
 * Copies the pixels that a fragment's mask selects from the object's picture into a texture the
 * size of the fragment's box, and wraps that in a sprite. Cut does both steps for the fragment
 * held here; CutTexture needs no component, so a caller can keep its result and hand it to Show
 * later.
 */
#include "game/CreatureBuilder/FragmentSprite.h"

#include "engine/render/Texture.h"
#include "game/CreatureBuilder/ObjectPicture.h"

void FragmentSprite::Cut(const ObjectPicture& picture) {
    if (!fragment) return;
    if (auto texture = CutTexture(*fragment, picture)) Show(std::move(texture), picture.pixelsPerUnit);
}

void FragmentSprite::Show(std::shared_ptr<engine::Texture> pixels, float pixelsPerUnit) {
    // The middle pivot matches the fragment's position, which is the centre of its box.
    sprite = engine::Sprite::Create(std::move(pixels), {}, {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<engine::Texture> FragmentSprite::CutTexture(const FragmentBuilder::Fragment& f,
                                                            const ObjectPicture& picture) {
    if (f.width <= 0 || f.height <= 0) return nullptr;
    auto texture = engine::Texture::Create(f.width, f.height);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            if (!f.mask[static_cast<std::size_t>(y) * f.width + x]) continue;
            const int px = f.x + x, py = f.y + y;
            // A box that reaches outside this picture is clipped here rather than read past the
            // end of rgba.
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
            const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(py) * picture.width + px) * 4];
            // Pictures count rows from the bottom, textures from the top.
            texture->SetPixel(x, f.height - 1 - y, engine::Color::FromBytes(p[0], p[1], p[2], p[3]));
        }
    return texture;
}
