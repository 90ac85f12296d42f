/*
 * Advances one global scene 600 fixed steps and draws each step twice, through an offscreen window
 * and through a separate renderer with its own canvas, then compares the two buffers. Clock,
 * random seed and autoplay are set before the scene is built, so a run doesn't depend on wall time
 * or input. Without BEAMCALLER_HAVE_SDL no test is compiled here.
 */
#include <gtest/gtest.h>

#ifdef BEAMCALLER_HAVE_SDL
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/draw/PictureLoader.h"
#include "engine/draw/SceneRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/sdl/SdlWindow.h"
#include "game/Scene/GameScene.h"

// The real scene played for ten seconds (the tutorial, the beam, particles, an object
// coming alive, popups sliding): the window paints only the tiles that changed, a second
// renderer paints every frame whole, and the two pictures must agree pixel for pixel.
TEST(ChangedTilesTest, ThePlayedSceneLooksTheSameAsWhenPaintedWhole) {
    std::string folder = (std::filesystem::temp_directory_path() / "beamcaller-tiles-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so folder holds the real path afterwards.
    ASSERT_TRUE(::mkdtemp(folder.data()));
    ::setenv("BEAMCALLER_DATA_DIR", folder.c_str(), 1);
    engine::SdlWindow window;
    engine::SdlWindow::Options options;
    options.offscreen = true;
    std::string error;
    ASSERT_TRUE(window.Open(options, error)) << error;
    engine::PixelCanvas whole;
    whole.Resize(options.width, options.height);
    engine::SceneRenderer painter(whole);
    ASSERT_TRUE(painter.LoadFonts(error)) << error;
    painter.SetDamageTracking(false);

    engine::TextureLibrary::Clear();
    engine::PictureLoader::Install((std::filesystem::path(BEAMCALLER_CONTENT_DIR) / "Art").string());
    long frame = 0;
    // The clock reads the loop counter by reference: at frame 90 it returns 1.5 seconds, in step
    // with the 1/60 passed to Scene::Frame.
    engine::Time::SetClock([&frame] { return static_cast<double>(frame) / 60; });
    engine::Random::InitState(3);
    GameSceneOptions scene;
    scene.autoplay = true;
    engine::Scene::Load([&] { BuildGameScene(scene); });

    int partial = 0;
    for (frame = 0; frame < 600; ++frame) {
        engine::Scene::Frame(1.0f / 60);
        window.Render();
        painter.DrawFrame();
        const engine::PixelRect damage = window.renderer()->lastDamage();
        // Counts frames that repainted something but less than the full window; without this
        // count, a window that repainted everything would also pass the comparison.
        if (!damage.empty() && damage != engine::PixelRect{0, 0, options.width, options.height}) ++partial;
        const engine::PixelCanvas& kept = window.canvas();
        const std::size_t bytes = static_cast<std::size_t>(options.width) * options.height * 4;
        // The pixel loop runs only on a mismatch, to name the first differing position.
        if (std::memcmp(kept.pixels(), whole.pixels(), bytes) == 0) continue;
        for (int y = 0; y < options.height; ++y)
            for (int x = 0; x < options.width; ++x)
                ASSERT_EQ(kept.At(x, y), whole.At(x, y)) << "frame " << frame << " at " << x << "," << y;
    }
    EXPECT_GT(partial, 100) << "most frames should repaint only part of the screen";

    engine::Scene::Reset();
    engine::TextureLibrary::SetLoader(nullptr);
    engine::TextureLibrary::Clear();
    // The installed lambda refers to the local frame, so it must not outlive this function.
    engine::Time::SetClock(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
#endif
