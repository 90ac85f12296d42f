/*
 * Arranges children in equal cells and works out the box they need. PreferredSize and SetLayout
 * both take their columns from ColumnCount and round the rows up, so the size asked for follows
 * the same grid that is placed. In flexible mode the columns depend on the box's current width, so
 * a change of width can change the preferred height.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnCount(int count, float innerWidth) const {
    int n = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::fixedColumnCount:
            return n;
        case Constraint::fixedRowCount:
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            return std::max(1, (count + n - 1) / n);
        case Constraint::flexible:
            break;
    }
    float step = cellSize.x + spacing.x;
    // A row of n columns has n - 1 gaps, so one spacing is added to the width: cells of 100 with
    // spacing 10 in 320 give 330 / 110 = 3. The small term keeps a rounding error from losing a
    // column that fits exactly.
    int fit = step > 0 ? static_cast<int>(std::floor((innerWidth + spacing.x + 1e-3f) / step)) : 1;
    return std::clamp(fit, 1, std::max(1, count));
}

Vector2 GridLayoutGroup::PreferredSize() {
    int count = static_cast<int>(LayoutChildren().size());
    auto* self = GetComponent<RectTransform>();
    float inner = self ? self->size().x - padding.left - padding.right : 0;
    int cols = ColumnCount(count, inner);
    int rows = count > 0 ? (count + cols - 1) / cols : 0;
    int shownCols = std::min(cols, std::max(count, 1));
    return {padding.left + padding.right + shownCols * cellSize.x + std::max(0, shownCols - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    auto children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    Vector2 size = self->size();
    float innerW = size.x - padding.left - padding.right, innerH = size.y - padding.top - padding.bottom;
    int cols = ColumnCount(count, innerW);
    int rows = (count + cols - 1) / cols;
    int usedCols = std::min(cols, count);
    float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    Vector2 align = AnchorFractions(childAlignment);
    float x0 = padding.left + (innerW - blockW) * align.x;
    // align.y counts from the bottom but y0 from the top, hence 1 - align.y.
    float y0 = padding.top + (innerH - blockH) * (1 - align.y);
    for (int i = 0; i < count; ++i) {
        int col = i % cols, row = i / cols;
        Place(*children[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y),
              cellSize.x, cellSize.y);
    }
}

}  // namespace engine
