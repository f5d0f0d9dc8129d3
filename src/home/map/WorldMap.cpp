/*
 * Builds the world map from its record and keeps it placed under the camera. SetupMaps replaces
 * all cells, surveys them for fog, coast and bounds, stands the player on the current cell and
 * centres the map on it. Moving the map or changing the viewport ends in CullCells, which leaves
 * only cells near the view active.
 */
#include "home/map/WorldMap.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "home/map/MapCell.h"
#include "rules/world/WorldFullInfo.h"

namespace {

/// How far from its centre anything on a cell shows, in units of the map.
constexpr float CellReach = 0.8f;

} // namespace

REGISTER_COMPONENT(WorldMap);

void WorldMap::Bind(engine::Fields& fields) {
    BIND(tfMap, hexMapBase, mapPlayer, mapCamera, m_ViewWidth);
    BIND_OPTIONAL(m_PointEffectBase);
}

void WorldMap::SetupMaps(const WorldFullInfo& worldFull, int lastMapNo) {
    EndAction();
    m_MapCols = worldFull.t_world.size;
    // Zero or less means there is no last map, and the world's own start is taken.
    m_CurrentMapNo = lastMapNo > 0 ? lastMapNo : worldFull.t_world.start_map_no;
    CreateCells(worldFull);
    // Needs every cell created and tagged, since fog and coast are read from the neighbours.
    SurveyCells();
    if (const MapCell* stand = FindCell(m_CurrentMapNo))
        mapPlayer->SetLocalPosition(stand->GetObject().LocalPosition());
    AdjustCenter();
    m_PointEffects.Fill(m_PointEffectBase, *tfMap, CountPointEffect);
}

void WorldMap::CreateCells(const WorldFullInfo& worldFull) {
    for (const MapCell* cell : std::exchange(m_MapCells, {}))
        cell->GetObject().Destroy();
    m_MapCellDict.clear();

    const auto cols = static_cast<float>(m_MapCols);
    for (size_t i = 0; i < worldFull.mapAreas.size(); ++i) {
        const MapAreaInfo& info = worldFull.mapAreas[i];
        // An entry without an area gets no cell, but i still advances, because it also indexes the
        // path points.
        if (!info.area)
            continue;
        MapCell& cell = engine::Clone(*hexMapBase, tfMap);
        m_MapCells.emplace_back(&cell);
        m_MapCellDict[info.map.no] = &cell;
        cell.SetMapInfo(info, worldFull.pathPoints, i);

        const engine::Vec2 at(info.map.matrix);
        const float rowShift = info.map.matrix.y % 2 != 0 ? MapCell::ShiftHalfX : 0;
        // Odd rows shift by half a cell. With 4 columns, the cell at (1, 1) lands at x = 0.64 +
        // 0.32 - 1.28 = -0.32 and z = (2 - 1) * 0.555 = 0.555.
        cell.GetObject().SetLocalPosition(
            {at.x * MapCell::ShiftX + rowShift - cols * MapCell::ShiftHalfX, 0, (cols / 2 - at.y) * MapCell::ShiftZ});
    }
}

void WorldMap::SurveyCells() {
    m_IsEnemyHiveVisible = false;
    // Seeded from a real cell, not from zero, so the bounds enclose nothing but cells.
    if (!m_MapCells.empty())
        m_ScrollMin = m_ScrollMax = m_MapCells.front()->GetObject().LocalPosition();
    for (MapCell* cell : m_MapCells) {
        cell->CheckFogState();
        cell->CheckCoast();
        m_IsEnemyHiveVisible |= cell->IsEnemyHive() && cell->IsFrontier();
        m_ScrollMin = glm::min(m_ScrollMin, cell->GetObject().LocalPosition());
        m_ScrollMax = glm::max(m_ScrollMax, cell->GetObject().LocalPosition());
    }
}

MapCell* WorldMap::FindCell(int mapNo) const {
    const auto found = m_MapCellDict.find(mapNo);
    return found != m_MapCellDict.end() ? found->second.Get() : nullptr;
}

void WorldMap::AdjustCenter(engine::Vec3 offset) {
    // The map moves, not the view: with no offset, a player at (2, 0, 1) puts the map at (-2, 0,
    // -1).
    tfMap->SetLocalPosition(offset - mapPlayer->LocalPosition());
    CullCells();
}

void WorldMap::SetViewport(const engine::Rect& viewport) {
    mapCamera->SetViewport(viewport);
    mapCamera->SetOrthographicSize(m_ViewWidth / 2 / mapCamera->Aspect());
    CullCells();
}

void WorldMap::CullCells() const {
    const engine::Mat4 toView = mapCamera->View() * tfMap->WorldMatrix();
    const engine::Vec2 reach = engine::Vec2(m_ViewWidth / 2, mapCamera->OrthographicSize()) + CellReach;
    for (const MapCell* cell : m_MapCells) {
        // The view is centred on zero, so absolute values test both sides at once. A view 8 wide
        // reaches 4 + 0.8 = 4.8 sideways: a cell at -4.7 stays active, one at 5 does not.
        const engine::Vec2 seen = glm::abs(toView * engine::Vec4(cell->GetObject().LocalPosition(), 1));
        cell->GetObject().SetActive(seen.x < reach.x && seen.y < reach.y);
    }
}
