/*
 * Places child rectangles in a row, a column or a grid by setting their slots. Measure collects
 * the children that take part into `items` and returns the size they need; Arrange then hands out
 * the space from that same list, so it must measure first. PreferredSize uses Measure alone, to
 * report the size with padding.
 */
#include "engine/ui/Layout.h"

#include "engine/content/Type.h"

namespace ossmark {

void Layout::Describe(Type<Layout>& type) {
    type.Field("flow", &Layout::flow)
        .Field("spacing", &Layout::spacing)
        .Field("padding", &Layout::padding)
        .Field("align", &Layout::align)
        .Field("columns", &Layout::columns);
}

Vec2 Layout::PreferredSize(Vec2 room) {
    const Vec2 edges(padding[0] + padding[2], padding[1] + padding[3]);
    return Measure(room - edges) + edges;
}

Vec2 Layout::Measure(Vec2 room) {
    const int along = flow == Flow::Column ? 1 : 0;
    items.clear();
    Vec2 content(0);
    for (const auto& child : GetObject().Children()) {
        Rect* rect = child->GetComponent<Rect>();
        // Floating children and those switched off take up no room.
        if (!rect || rect->floating || !child->IsActiveSelf()) continue;
        Vec2 size = rect->Fitted(rect->size);
        if (size.x == 0 || size.y == 0) {
            // A size of 0 means that the child is asked. In a column it is told the width it has;
            // in a row its width is unbounded.
            const Vec2 preferred = rect->Preferred({size.x > 0 ? size.x : along ? room.x : Rect::unbounded, room.y});
            size = {size.x > 0 ? size.x : preferred.x, size.y > 0 ? size.y : preferred.y};
            // A growing child counts only with its set size, since it gets its share of the spare
            // room later.
            if (rect->grow > 0) size[along] = rect->size[along];
        }
        content[along] += size[along] + (items.empty() ? 0 : spacing);
        items.push_back({rect, size});
    }
    content[1 - along] = LargestItem()[1 - along];
    if (flow != Flow::Grid || items.empty()) return content;
    const int count = static_cast<int>(items.size()), perRow = std::clamp(columns, 1, count);
    // Five items in three columns make two rows. With cells 100 wide and a spacing of 10, the
    // width is 3 * 110 - 10 = 320, as the last cell has no gap after it.
    return (LargestItem() + spacing) * Vec2(perRow, (count + perRow - 1) / perRow) - spacing;
}

Vec2 Layout::LargestItem() const {
    Vec2 largest(0);
    for (const Item& item : items) largest = glm::max(largest, item.size);
    return largest;
}

void Layout::Arrange(const Box& box) {
    const Box inner = box.Inset(padding);
    const Vec2 content = Measure(inner.Size());
    flow == Flow::Grid ? ArrangeGrid(inner, content) : ArrangeLine(inner, content);
}

void Layout::ArrangeLine(const Box& inner, Vec2 content) {
    const int along = flow == Flow::Column ? 1 : 0, across = 1 - along;
    float shares = 0;
    for (const Item& item : items) shares += item.rect->grow;
    const float spare = inner.Size()[along] - content[along];

    // Rows run from the left and columns from the top.
    float pen = shares > 0 ? 0 : spare * (along ? 1 - align.Center().y : align.Center().x);
    for (auto [rect, size] : items) {
        // With 90 units to spare, children that grow by 1 and 2 get 30 and 60. When room is short
        // nothing shrinks, and the items run over the edge.
        if (shares > 0) size[along] += std::max(spare, 0.0f) * rect->grow / shares;
        if (rect->size[across] == 0 && !rect->Fits(across)) size[across] = inner.Size()[across];
        Vec2 corner = inner.min + (inner.Size() - size) * align.Center();
        // As y points up, a column starts at the top edge and the pen moves down from there.
        corner[along] = along ? inner.max.y - pen - size.y : inner.min.x + pen;
        rect->slot = {corner, corner + size};
        pen += size[along] + spacing;
    }
}

void Layout::ArrangeGrid(const Box& inner, Vec2 content) {
    const Vec2 cell = LargestItem();
    // The lower left corner of the top left cell, from which rows go down.
    const Vec2 first = inner.min + (inner.Size() - content) * align.Center() + Vec2(0, content.y - cell.y);
    const int perRow = std::max(columns, 1);
    for (int i = 0; i < std::ssize(items); ++i) {
        const Vec2 corner = first + (cell + spacing) * Vec2(i % perRow, -(i / perRow));
        items[i].rect->slot = {corner, corner + cell};
    }
}

}  // namespace ossmark
