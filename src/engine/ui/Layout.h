#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

namespace ossmark {

enum class Flow { Row, Column, Grid };
OSSMARK_ENUM(Flow, Row, Column, Grid)

/// Lines up the active children that have a Rect. A child without a size along the line takes what its content needs,
/// and one without a size across it fills the line.
class Layout final : public Widget {
public:
    static void Describe(Type<Layout>& type);

    [[nodiscard]] Vec2 PreferredSize(Vec2 room) override;
    void Arrange(const Box& box);

    Flow flow = Flow::Row;
    float spacing = 0;

    /// Left, top, right and bottom.
    Vec4 padding{0};
    Anchor align{{Vec2(0.5f), Vec2(0.5f)}};

    /// Of a grid, whose cells are as large as its largest child.
    int columns = 2;

private:
    struct Item {
        Rect* rect;
        Vec2 size;
    };

    /// Fills `items` and gives the size of them all.
    Vec2 Measure(Vec2 room);
    [[nodiscard]] Vec2 LargestItem() const;
    void ArrangeLine(const Box& inner, Vec2 content);
    void ArrangeGrid(const Box& inner, Vec2 content);

    std::vector<Item> items;
};

}  // namespace ossmark
