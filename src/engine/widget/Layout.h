#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"
#include "engine/widget/Fit.h"

namespace engine {

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    /// One number, [horizontal, vertical] or [left, top, right, bottom].
    static Padding FromData(const Value& data);
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Places the active children in a column, a row or a grid, and can size its own object to hold them. It does so in
/// the layout step of a frame in which a child or its own size has changed.
class Layout : public Component {
public:
    void Bind(Fields& fields) override;

    /// The gap between neighbours in a column or a row.
    float Spacing() const { return m_Row.value_or(m_Column.value_or(0)); }
    const Padding& GetPadding() const { return m_Padding; }
    Fit GetFit() const { return m_Fit; }
    void SetFit(Fit fit);

    /// Arranges at once, active or not, if anything has changed.
    void Arrange();

protected:
    void OnCreated() override { Arrange(); }
    void OnEnabled() override { Invalidate(); }
    void OnRectChanged() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }

private:
    void Invalidate();
    void ArrangeLine(const std::vector<Object*>& items, int axis);
    void ShareOutLength(const std::vector<Object*>& items, int axis) const;
    void ArrangeGrid(const std::vector<Object*>& items);
    Vec2 InnerSize() const { return GetObject().Size() - m_Padding.Total(); }
    /// Sizes the object for contents of this size, and answers where they begin, from its top left corner and y down.
    Vec2 MakeRoom(Vec2 contents);
    /// From 0 at the left and the top to 1.
    Vec2 Alignment() const;

    // Each holds the gap, or the grid's cell size. A grid holds over a row, and a row over a column.
    std::optional<float> m_Column;
    std::optional<float> m_Row;
    std::optional<Vec2> m_Grid;
    Vec2 m_GridGap{0};
    /// As many as there is room for when 0.
    int m_GridColumns = 0;
    Padding m_Padding;
    std::optional<TextAlign> m_Align;
    /// Children take a column's full width or a row's full height.
    bool m_Expand = false;
    /// Children divide the length equally.
    bool m_Share = false;
    Fit m_Fit = Fit::None;

    bool m_IsStale = true;
    bool m_IsRequested = false;
    bool m_IsArranging = false;
};

/// A child's exceptions from its parent's layout.
class LayoutItem : public Component {
public:
    void Bind(Fields& fields) override;

    /// It keeps its own anchors and takes no room.
    bool ignore = false;
    /// Its weight in dividing the length that the other children leave.
    float grow = 0;
    /// Replaces the layout's own setting.
    std::optional<bool> expand;
};

} // namespace engine
