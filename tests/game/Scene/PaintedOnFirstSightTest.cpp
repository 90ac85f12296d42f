// Interface art painted by code costs nothing until it is shown: the scene the program builds
// paints none of it headless, and a drawn frame paints only what it shows.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/draw/SceneRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tests/game/Scene/ShippedSceneFixture.h"

namespace {
class PaintedOnFirstSightTest : public ShippedSceneFixture {
protected:
    // The code-painted textures of the scene's images (a missing picture's stand-in is 1x1).
    static std::set<const engine::Texture*> Painted(bool includeInactive, bool painted) {
        std::set<const engine::Texture*> found;
        for (engine::Image* image : engine::Scene::FindObjectsOfType<engine::Image>(includeInactive)) {
            const engine::Texture* t = image->sprite ? image->sprite->texture.get() : nullptr;
            if (t && t->width() * t->height() > 1 && t->painted() == painted) found.insert(t);
        }
        return found;
    }
};
}  // namespace

TEST_F(PaintedOnFirstSightTest, OnlyTheArtADrawnFrameShowsIsPainted) {
    GameSceneOptions options;
    options.headless = true;
    options.autoplay = true;
    Build(options);
    Seconds(1);
    EXPECT_TRUE(Painted(true, true).empty()) << Painted(true, true).size() << " painted headless";
    const std::size_t waiting = Painted(true, false).size();
    EXPECT_GT(waiting, 20u);

    engine::PixelCanvas canvas;
    canvas.Resize(1125, 2436);
    engine::SceneRenderer renderer(canvas);
    std::string error;
    ASSERT_TRUE(renderer.LoadFonts(error)) << error;
    renderer.DrawFrame();
    // The HUD's icons are on screen now; the hidden popups' ones still wait.
    EXPECT_FALSE(Painted(false, true).empty());
    EXPECT_FALSE(Painted(true, false).empty());
    EXPECT_LT(Painted(true, false).size(), waiting);
}
