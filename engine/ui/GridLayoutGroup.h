#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Equal cells filled row by row from the top-left; the block of cells is aligned inside
// the padded box.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { flexible, fixedColumnCount, fixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vector2 PreferredSize() override;
    // Columns for `count` children in a box of inner width `innerWidth`.
    int ColumnCount(int count, float innerWidth) const;
};

}  // namespace engine
