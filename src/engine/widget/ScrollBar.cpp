/*
 * Draws a thumb whose place and length are read from the enclosing scroll view at each draw, so it
 * keeps no scroll state.
 */
#include "engine/widget/ScrollBar.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/widget/ScrollView.h"

namespace engine {
namespace {

constexpr float MinThumbLength = 8;

} // namespace

REGISTER_COMPONENT(ScrollBar);

void ScrollBar::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Bind("thumb", m_Thumb);
}

void ScrollBar::AddShapes(DrawList& list) {
    const ScrollView* view = GetObject().GetInParents<ScrollView>();
    const Rect track = GetObject().LocalRect();
    const int axis = track.width > track.height ? 0 : 1;
    if (!view || view->Content().Size()[axis] <= view->Content().Parent()->Size()[axis] + 1)
        return;

    const Rect part = view->VisiblePart();
    // Setting the least length aside first keeps the thumb inside the track: in a track of 108,
    // showing 0.25 to 0.75 draws it from 25 to 83.
    const float travel = track.Size()[axis] - MinThumbLength;
    Vec2 min = track.Min(), max = track.Max();
    min[axis] += travel * part.Min()[axis];
    max[axis] -= travel * (1 - part.Max()[axis]);
    list.AddSliced(m_Thumb, Rect::FromCorners(min, max), Tint());
}

} // namespace engine
