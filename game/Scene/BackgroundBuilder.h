#pragma once
// The backdrop behind the play field: a canvas drawn before the world with the sky picture,
// kept at least as wide as the screen by its BackgroundManager.
namespace engine {
class Canvas;
}

class BackgroundBuilder {
public:
    // Reference pixels: the picture's own width, and its height follows the canvas.
    static constexpr float width = 1125;

    static engine::Canvas* Build();
};
