/*
 * Works out which parts of the screen box show which parts of the sprite, as pairs of a screen
 * rectangle and sprite fractions. VisiblePart fits the box to the sprite's shape when asked and
 * then cuts it for a partial fill. Pieces starts from that result and splits a sliced image with a
 * border into a 3 by 3 grid; otherwise it returns the one part.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

Image::Visible Image::VisiblePart() {
    Visible v;
    RectTransform* r = rectTransform();
    if (!r) return v;
    v.screen = r->WorldRect();
    if (preserveAspect && sprite && sprite->rect.height > 0 && v.screen.height > 0) {
        float want = sprite->rect.width / sprite->rect.height;
        float have = v.screen.width / v.screen.height;
        // A 200 by 100 box with a square sprite has 2 > 1, so the width drops to 100 and x moves
        // by 50 to stay centred.
        if (have > want) {
            float w = v.screen.height * want;
            v.screen.x += (v.screen.width - w) * 0.5f;
            v.screen.width = w;
        } else {
            float h = v.screen.width / want;
            v.screen.y += (v.screen.height - h) * 0.5f;
            v.screen.height = h;
        }
    }
    if (type != Type::filled) return v;
    float f = fillAmount_;
    if (fillMethod == FillMethod::horizontal) {
        // Box and sprite are cut by the same fraction, so the picture is uncovered, not squeezed:
        // 0.25 from the right of a box 200 wide gives w = 50, x moved by 150 and u0 = 0.75.
        float w = v.screen.width * f;
        if (fillOrigin == 1) {
            v.screen.x += v.screen.width - w;
            v.u0 = 1 - f;
        } else {
            v.u1 = f;
        }
        v.screen.width = w;
    } else {
        float h = v.screen.height * f;
        if (fillOrigin == 1) {
            // From the top: screen y grows upwards, sprite v grows downwards.
            v.screen.y += v.screen.height - h;
            v.v1 = f;
        } else {
            v.v0 = 1 - f;
        }
        v.screen.height = h;
    }
    return v;
}

std::vector<Image::Visible> Image::Pieces() {
    Visible whole = VisiblePart();
    if (type != Type::sliced || !sprite || !sprite->hasBorder() || sprite->rect.width <= 0 ||
        sprite->rect.height <= 0)
        return {whole};
    const Sprite::Border& b = sprite->border;
    const Vector3 scale = transform().lossyScale();
    const Rect& box = whole.screen;
    // Border sizes on screen, shrunk together where the box is smaller than both borders.
    float left = b.left * std::abs(scale.x), right = b.right * std::abs(scale.x);
    float bottom = b.bottom * std::abs(scale.y), top = b.top * std::abs(scale.y);
    if (left + right > box.width && left + right > 0) {
        // Borders of 20 and 40 in a box 30 wide give k = 0.5, so they become 10 and 20.
        const float k = box.width / (left + right);
        left *= k, right *= k;
    }
    if (top + bottom > box.height && top + bottom > 0) {
        const float k = box.height / (top + bottom);
        top *= k, bottom *= k;
    }
    // Screen x and y (y up) and sprite u and v (v down) at the cuts.
    const float xs[4] = {box.x, box.x + left, box.x + box.width - right, box.x + box.width};
    // Runs down from the top edge so that row 0 pairs with v = 0, the top of the sprite.
    const float ys[4] = {box.y + box.height, box.y + box.height - top, box.y + bottom, box.y};
    const float us[4] = {0, b.left / sprite->rect.width, 1 - b.right / sprite->rect.width, 1};
    const float vs[4] = {0, b.top / sprite->rect.height, 1 - b.bottom / sprite->rect.height, 1};
    std::vector<Visible> pieces;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float w = xs[col + 1] - xs[col], h = ys[row] - ys[row + 1];
            // A missing border or a centre squeezed to nothing gives an empty band, which is left
            // out.
            if (w <= 0 || h <= 0 || us[col + 1] <= us[col] || vs[row + 1] <= vs[row]) continue;
            pieces.push_back({{xs[col], ys[row + 1], w, h}, us[col], vs[row], us[col + 1], vs[row + 1]});
        }
    return pieces;
}

}  // namespace engine
