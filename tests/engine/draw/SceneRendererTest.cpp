// What the scene renderer remembers between frames must not change what a frame shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/draw/SceneRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

constexpr int kSize = 160;

class SceneRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Canvas::screenSize = Camera::screenSize = {kSize, kSize};
        GameObject::Create("Camera")->AddComponent<Camera>();
        // Stripes and a ramp, so that scaling it one way or another shows.
        picture = Texture::Create(37, 23);
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x)
                picture->SetPixel(x, y, Color{x % 3 == 0 ? 1.0f : 0.2f, y / 23.0f, (x * y) % 5 / 5.0f, 1});
    }
    void TearDown() override {
        Scene::Reset();
        Canvas::screenSize = Camera::screenSize = {1125, 2436};
    }

    SpriteRenderer* Show(float pixelsPerUnit) {
        auto* sprite = GameObject::Create("Picture")->AddComponent<SpriteRenderer>();
        sprite->sprite = Sprite::Create(picture, {}, {0.5f, 0.5f}, pixelsPerUnit);
        return sprite;
    }

    std::shared_ptr<Texture> picture;
};

std::vector<std::uint32_t> Pixels(const PixelCanvas& canvas) {
    return {canvas.pixels(), canvas.pixels() + static_cast<std::size_t>(canvas.width()) * canvas.height()};
}

// The history of a picture is kept by what draws it. A sprite made where a destroyed one lay in
// memory is another sprite: drawn as in a renderer that never saw the first. (Where allocations
// land depends on other threads, so a history kept by address made scripted shots differ under
// load.)
TEST_F(SceneRendererTest, ASpriteMadeWhereAnotherLayDrawsAsANewOne) {
    PixelCanvas kept;
    kept.Resize(kSize, kSize);
    SceneRenderer renderer(kept);
    SpriteRenderer* second = nullptr;
    // The allocator hands a freed block back soon; try until it does.
    for (int attempt = 0; attempt < 50 && !second; ++attempt) {
        SpriteRenderer* first = Show(4.3f);
        renderer.DrawFrame();
        const void* where = first;
        GameObject::Destroy(first->gameObject());
        Scene::Frame(1.0f / 60);
        SpriteRenderer* next = Show(2.7f);
        if (static_cast<const void*>(next) == where) {
            second = next;
        } else {
            GameObject::Destroy(next->gameObject());
            Scene::Frame(1.0f / 60);
        }
    }
    // An address sanitizer holds freed blocks back, so there the case cannot be set up.
    if (!second) GTEST_SKIP() << "no sprite was made where a destroyed one lay";
    renderer.DrawFrame();

    PixelCanvas fresh;
    fresh.Resize(kSize, kSize);
    SceneRenderer newcomer(fresh);
    newcomer.DrawFrame();
    EXPECT_EQ(Pixels(kept), Pixels(fresh));
}

}  // namespace
