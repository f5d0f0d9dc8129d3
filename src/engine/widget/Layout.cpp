/*
 * Sizes and places an object's children, and fits the object to them where asked. Changes reach
 * Invalidate, which queues a single request, and Arrange does the work when the queue runs it or a
 * parent layout settles this one. Arrange first pins and sizes the children, then ArrangeLine or
 * ArrangeGrid measures them, has MakeRoom resize the object and find the starting corner, and
 * places them from there. The stale flag makes repeated calls cheap, and the arranging flag keeps
 * the layout's own changes from requesting another pass.
 */
#include "engine/widget/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/widget/LayoutQueue.h"

namespace engine {
namespace {

constexpr Vec2 TopLeft{0, 1};
/// Keeps rounding from costing a grid its last column.
constexpr float Slack = 0.01f;

/// Frees an item from anchors that would make its size follow the parent's.
void Pin(Object& item) {
    if (item.AnchorMin() == TopLeft && item.AnchorMax() == TopLeft)
        return;
    // The size is read before the anchors change and set again after, so that the item keeps it
    // under its new anchors.
    const Vec2 size = item.Size();
    item.SetAnchors(TopLeft, TopLeft);
    item.SetSize(size);
}

void SetLength(Object& item, int axis, float length) {
    Vec2 size = item.Size();
    size[axis] = std::max(length, 0.0f);
    item.SetSize(size);
}

/// Lets an item that fits its own contents find its size.
void Settle(Object& item) {
    if (Layout* layout = item.Get<Layout>())
        layout->Arrange();
}

/// `corner` is the item's top left corner, from the parent's and y down.
void Place(Object& item, Vec2 corner) {
    const Vec2 size = item.Size(), pivot = item.Pivot();
    // Counts on the top left anchors that Pin has set. An item of 40 by 20 with a centred pivot
    // and its corner at (10, 5) gets the position (30, -15).
    item.SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
}

} // namespace

REGISTER_COMPONENT(Layout);
REGISTER_COMPONENT(LayoutItem);

Padding Padding::FromData(const Value& data) {
    if (data.IsArray() && data.AsArray().size() == 4) {
        Vec4 sides;
        ReadData(data, sides);
        return {sides.x, sides.y, sides.z, sides.w};
    }
    Vec2 both;
    ReadData(data, both);
    return {both.x, both.y, both.x, both.y};
}

void LayoutItem::Bind(Fields& fields) {
    BIND(ignore, grow, expand);
}

void Layout::Bind(Fields& fields) {
    fields.Bind("column", m_Column);
    fields.Bind("row", m_Row);
    fields.Bind("grid", m_Grid);
    fields.Bind("gap", m_GridGap);
    fields.Bind("columns", m_GridColumns);
    fields.Bind("padding", m_Padding);
    fields.Bind("align", m_Align);
    fields.Bind("expand", m_Expand);
    fields.Bind("share", m_Share);
    fields.Bind("fit", m_Fit);
}

void Layout::SetFit(Fit fit) {
    m_Fit = fit;
    Invalidate();
}

void Layout::Invalidate() {
    if (m_IsArranging)
        return;
    m_IsStale = true;
    if (std::exchange(m_IsRequested, true))
        return;
    layout::Request({this, [this] {
                         // Lowered before arranging, so that a later change can queue a new
                         // request even when Arrange returns early.
                         m_IsRequested = false;
                         Arrange();
                     }});
}

void Layout::Arrange() {
    if (!m_IsStale || m_IsArranging || !IsEnabled())
        return;
    m_IsStale = false;
    m_IsArranging = true;

    const int axis = m_Row ? 0 : 1;
    std::vector<Object*> items;
    // Works on a copy, since sizing and settling children runs other components' code, which might
    // change the list.
    for (Object* child : std::vector(GetObject().Children())) {
        const LayoutItem* item = child->Get<LayoutItem>();
        if ((item && item->ignore) || child->IsBeingDestroyed())
            continue;
        // Hidden children are sized too: a row cloned from one has its final width before it is filled.
        Pin(*child);
        if (m_Grid)
            child->SetSize(*m_Grid);
        else if (item ? item->expand.value_or(m_Expand) : m_Expand)
            SetLength(*child, 1 - axis, InnerSize()[1 - axis]);
        // Comes after the sizing above, because a nested grid counts its columns by its width and
        // may fit its height to the rows that result.
        Settle(*child);
        if (child->IsActive())
            items.push_back(child);
    }
    if (m_Grid)
        ArrangeGrid(items);
    else
        ArrangeLine(items, axis);
    m_IsArranging = false;
}

void Layout::ArrangeLine(const std::vector<Object*>& items, int axis) {
    ShareOutLength(items, axis);

    const int across = 1 - axis;
    Vec2 contents{0};
    for (const Object* item : items) {
        contents[axis] += item->Size()[axis] + (item == items.front() ? 0 : Spacing());
        contents[across] = std::max(contents[across], item->Size()[across]);
    }

    Vec2 pen = MakeRoom(contents);
    for (Object* item : items) {
        Vec2 corner = pen;
        // Aligns within the widest or tallest item, not the whole object: a centred item of 30
        // among contents of 50 moves in by 10.
        corner[across] += (contents[across] - item->Size()[across]) * Alignment()[across];
        Place(*item, corner);
        pen[axis] += item->Size()[axis] + Spacing();
    }
}

void Layout::ShareOutLength(const std::vector<Object*>& items, int axis) const {
    const auto weightOf = [this](const Object* child) {
        const LayoutItem* item = child->Get<LayoutItem>();
        return item && item->grow > 0 ? item->grow : float(m_Share);
    };

    float weights = 0;
    // One extra gap is added because the loop takes one off for every item. With 100 inside, a gap
    // of 10, one fixed item of 20 and two of weight 1, 110 - 30 - 20 leaves 60, or 30 each.
    float spare = InnerSize()[axis] + Spacing();
    for (const Object* item : items) {
        weights += weightOf(item);
        spare -= Spacing() + (weightOf(item) > 0 ? 0 : item->Size()[axis]);
    }
    // A fitted axis takes its length from the items, so there is nothing left over to divide.
    if (FitsAxis(m_Fit, axis))
        return;
    for (Object* item : items) {
        if (const float weight = weightOf(item); weight > 0) {
            SetLength(*item, axis, spare * weight / weights);
            Settle(*item);
        }
    }
}

void Layout::ArrangeGrid(const std::vector<Object*>& items) {
    const Vec2 step = *m_Grid + m_GridGap;
    // The last column needs no gap after it, hence the gap added to the width: 100 inside with
    // cells of 30 and gaps of 5 holds 105 / 35 = 3 columns.
    const int roomFor = step.x > 0 ? int((InnerSize().x + m_GridGap.x + Slack) / step.x) : 1;
    const int columns = m_GridColumns > 0 ? m_GridColumns : std::max(roomFor, 1);
    const int count = int(items.size());
    // Rounds up, so 7 items in 3 columns take 3 rows, and no items take none.
    const int rows = (count + columns - 1) / columns;

    const Vec2 origin = MakeRoom(glm::max(Vec2(columns, rows) * step - m_GridGap, 0.0f));
    for (int i = 0; i < count; ++i)
        Place(*items[size_t(i)], origin + Vec2(i % columns, i / columns) * step);
}

Vec2 Layout::MakeRoom(Vec2 contents) {
    for (const int axis : {0, 1}) {
        if (FitsAxis(m_Fit, axis))
            SetLength(GetObject(), axis, contents[axis] + m_Padding.Total()[axis]);
    }
    // Read after the resizing, so a fitted axis normally has no room left to align in. Otherwise
    // 60 of contents centred in 100 begin 20 past the padding.
    return Vec2(m_Padding.left, m_Padding.top) + (InnerSize() - contents) * Alignment();
}

Vec2 Layout::Alignment() const {
    // By default a row is centred both ways, while columns and grids are centred across and begin
    // at the top. The text alignment counts y upwards, so it is turned over below.
    const TextAlign align = m_Align.value_or(TextAlign{0.5f, m_Row && !m_Grid ? 0.5f : 1});
    return {align.x, 1 - align.y};
}

} // namespace engine
