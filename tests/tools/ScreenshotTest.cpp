/*
 * Starts the game through the shell with a picture file to write, then loads that picture and
 * measures it. The check does not compare with a stored image: it looks at the size, the number of
 * colours and how much differs from the corner pixel, so the scene may change in detail. A second
 * test gives a path that cannot be written and expects an ordinary error exit. Without the window
 * backend both tests are skipped.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#ifdef BEAMCALLER_HAVE_SDL
#include "engine/draw/PictureLoader.h"
#include "engine/render/Texture.h"
#endif

namespace {
namespace fs = std::filesystem;

int RunShell(const std::string& line) {
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#ifdef BEAMCALLER_HAVE_SDL
struct Picture {
    int width = 0, height = 0;
    std::set<std::uint32_t> colours;
    // Share of pixels that differ from the top-left one (the sky).
    double notSky = 0;
};

// A file that does not load gives the empty Picture, whose zero width then fails the size check.
Picture Read(const fs::path& file) {
    Picture p;
    auto picture = engine::PictureLoader::Load(file.string());
    if (!picture) return p;
    p.width = picture->width();
    p.height = picture->height();
    const std::vector<std::uint32_t>& px = picture->pixels();
    const std::uint32_t sky = px[0];
    long other = 0;
    for (std::uint32_t c : px) {
        // Stops collecting at 4096 colours to bound the set; the test needs little more than 50.
        if (p.colours.size() < 4096) p.colours.insert(c);
        if (c != sky) ++other;
    }
    // The width is cast first so that the product and the division are done in floating point. At
    // 1125 by 2436 there are 2740500 pixels, so a share of 0.25 is 685125 of them.
    p.notSky = static_cast<double>(other) / (static_cast<double>(p.width) * p.height);
    return p;
}
#endif
}  // namespace

TEST(ScreenshotTest, OffscreenRunSavesAPictureOfTheSummon) {
#ifndef BEAMCALLER_HAVE_SDL
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path dir = fs::path(BEAMCALLER_BINARY_DIR) / "test-data" / "screenshot";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path out = dir / "out.png";
    // No display: the offscreen surface must not need one.
    const std::string line =
        "cd '" + dir.string() + "' && DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=dummy BEAMCALLER_DATA_DIR='" +
        (dir / "data").string() + "' '" BEAMCALLER_GAME "' --screenshot out.png --seconds 2 2>err.txt";
    ASSERT_EQ(RunShell(line), 0);
    ASSERT_TRUE(fs::exists(out));

    Picture p = Read(out);
    EXPECT_EQ(p.width, 1125);
    EXPECT_EQ(p.height, 2436);
    // Sky, ground, wizard, object, beam, bars and text: many colours over a good part of it.
    EXPECT_GT(p.colours.size(), 50u);
    EXPECT_GT(p.notSky, 0.25);
#endif
}

TEST(ScreenshotTest, UnwritablePathIsAnErrorNotACrash) {
#ifndef BEAMCALLER_HAVE_SDL
    GTEST_SKIP() << "the window backend is not built";
#else
    const fs::path dir = fs::path(BEAMCALLER_BINARY_DIR) / "test-data" / "screenshot-bad";
    fs::create_directories(dir);
    // The folder "missing" is not created here, so the picture has no folder to go into.
    const std::string line = "SDL_VIDEODRIVER=dummy BEAMCALLER_DATA_DIR='" + (dir / "data").string() +
                             "' '" BEAMCALLER_GAME "' --screenshot '" +
                             (dir / "missing" / "out.png").string() + "' --seconds 0.1 2>/dev/null";
    // Exactly 1, because a crash would also be non-zero.
    EXPECT_EQ(RunShell(line), 1);
#endif
}
