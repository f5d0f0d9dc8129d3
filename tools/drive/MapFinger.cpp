/*
 * Drags the map from the middle of its window, looking again after each drag, until the cell's
 * point hits the window itself.
 */
#include "tools/drive/MapFinger.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "home/map/MapCell.h"
#include "home/map/WorldMap.h"

std::optional<engine::Vec2> finger::RevealCell(Session& session, const WorldMap& map, const MapCell& cell) {
    constexpr int MaxDrags = 12;
    const engine::Object& window = Require(MapWindow);
    const engine::Rect area = ScreenRect(window);
    for (int drags = 0; drags < MaxDrags; ++drags) {
        const engine::Vec2 point = map.Camera().WorldToScreen(cell.GetObject().Position());
        if (area.Contains(point) && engine::input::HitTest(point) == &window)
            return point;
        if (engine::input::HitTest(area.Center()) != &window)
            break;
        const engine::Vec2 reach = area.Size() / 2.5f;
        // Two fifths of the window's size at most each way, so the drag ends inside it: 900 wide,
        // it goes no further than 360.
        Drag(session, area.Center(), area.Center() + glm::clamp(area.Center() - point, -reach, reach), 0.2f);
    }
    return {};
}
