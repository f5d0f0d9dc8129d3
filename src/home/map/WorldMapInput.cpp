/*
 * Turns presses, drags and releases into scrolling, a question to the owner about a tapped cell,
 * or a road between two neighbours. A tap puts its cell into m_RoadPath and asks through
 * onSelectMap; the answer Road or ScrapRoad sets m_PathType, and the next release picks the other
 * end and asks again. A filled m_RoadPath blocks scrolling and new taps until EndAction empties
 * it. Answers may come late, so m_QuestionNo tells current ones from stale ones.
 */
#include "app/AppManager.h"
#include "app/SoundPlayer.h"
#include "engine/physics/HexCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/widget/Canvas.h"
#include "home/map/MapCell.h"
#include "home/map/WorldMap.h"
#include "rules/world/WorldModel.h"

namespace {

constexpr engine::Plane MapPlane;
constexpr engine::Vec2 PopupOffset{0, -1};

} // namespace

engine::Vec3 WorldMap::GetPlanePoint(engine::Vec2 screenPoint) const {
    const engine::Ray ray = mapCamera->ScreenPointToRay(screenPoint);
    const auto distance = ray.Hit(MapPlane);
    // A ray that misses the plane yields the origin, so callers get a point in either case.
    return distance ? ray.PointAt(*distance) : engine::Vec3(0);
}

MapCell* WorldMap::GetPointedCell(engine::Vec2 screenPoint) const {
    const engine::HexCollider* hit =
        engine::HexCollider::Raycast(mapCamera->ScreenPointToRay(screenPoint), MaxRayDistance, engine::Layer("HexMap"));
    return hit ? hit->Get<MapCell>() : nullptr;
}

engine::Vec3 WorldMap::GetCellPos(const MapCell& cell) const {
    const engine::Vec2 onScreen = mapCamera->WorldToScreen(cell.GetObject().Position());
    // Screen fractions become canvas units from the centre: a cell at three quarters of the width
    // and half the height gives x = a quarter of the canvas width and, with the offset, y = -1.
    return {(onScreen / engine::screen::Size() - 0.5f) * engine::Canvas::ScreenSize() + PopupOffset, 0};
}

void WorldMap::OnPointerDown(const engine::PointerEvent& event) {
    m_PosDragStart = GetPlanePoint(event.position);
    m_PosWorldMap = tfMap->Position();
    m_IsDragged = false;
}

void WorldMap::OnDrag(const engine::PointerEvent& event) {
    if (!m_RoadPath.empty())
        return;
    m_IsDragged = true;
    const engine::Vec3 finger = GetPlanePoint(glm::clamp(event.position, engine::Vec2(0), engine::screen::Size()));
    // Measured from where the press began, not from the last event: a map at x = 1, pressed at 2
    // and dragged to 2.5, goes to 1.5 if the scroll limits allow it.
    tfMap->SetPosition(glm::clamp(finger - m_PosDragStart + m_PosWorldMap, m_ScrollMin, m_ScrollMax));
    CullCells();
}

void WorldMap::OnPointerUp(const engine::PointerEvent& event) {
    const bool wasDragged = std::exchange(m_IsDragged, false);
    MapCell* cell = GetPointedCell(event.position);
    if (m_PathType != ActionType::None) {
        if (cell && CanExtendPath(*cell))
            ExtendPath(*cell);
        // One release ends the path whether or not it hit a fitting cell, so a path never grows
        // beyond two cells.
        EndSelectPath();
    } else if (!wasDragged && m_RoadPath.empty()) {
        OnSelectMap(cell);
    }
}

void WorldMap::OnSelectMap(MapCell* cell) {
    if (!cell || cell->IsFogCell() || !onSelectMap)
        return;
    // A copy, as the owner may change the cell while it still reads this.
    const MapAreaInfo info = cell->mapAreaInfo();
    if (info.map.IsTownMap() && info.map.IsUnlocked())
        SetTownRange(info.map);
    // Pause and path are set before the owner is asked, because it may answer at once and
    // EndAction resumes time only if the path holds a cell.
    AppManager::PauseTimeScale();
    m_RoadPath = {cell};
    cell->SetIsCursor(true);

    const auto onAnswer = [this, asked = m_QuestionNo](ActionType answer) {
        // An answer to a question asked under number 4 counts only while the number is still 4;
        // StartSelectPath and EndAction both raise it.
        if (asked != m_QuestionNo)
            return;
        if (answer == ActionType::Road || answer == ActionType::ScrapRoad)
            StartSelectPath(answer);
        else
            EndAction();
    };
    onSelectMap(GetCellPos(*cell), info, {this, onAnswer});
}

void WorldMap::StartSelectPath(ActionType type) {
    ++m_QuestionNo;
    // Must be set before the neighbours are marked, since CanExtendPath reads it.
    m_PathType = type;
    UnsetTownRange();
    AppRes::Play(AppRes::Sound::Focus);
    for (MapCell* neighbor : m_RoadPath.front()->GetNeighborCell())
        neighbor->SetIsCursor(neighbor->IsUnlocked() && CanExtendPath(*neighbor));
}

bool WorldMap::CanExtendPath(const MapCell& cell) const {
    const MapCell& last = *m_RoadPath.back();
    if (std::ranges::count(last.GetNeighborCell(), &cell) == 0)
        return false;
    const bool isJoined = WorldModel::Instance().ExistRoad(last.MapNo(), cell.MapNo());
    // Scrapping needs a road between the two cells; building needs an unlocked cell that has none
    // yet.
    return m_PathType == ActionType::ScrapRoad ? isJoined : cell.IsUnlocked() && !isJoined;
}

void WorldMap::ExtendPath(MapCell& cell) {
    const MapCell& last = *m_RoadPath.back();
    last.SelectRoad(DBTMap::GetLinkTo(last.MapNo(), cell.MapNo(), m_MapCols));
    for (MapCell* neighbor : last.GetNeighborCell())
        neighbor->SetIsCursor(neighbor == &cell);
    m_RoadPath.emplace_back(&cell);
    AppRes::Play(AppRes::Sound::Focus);
}

void WorldMap::EndSelectPath() {
    // With the type back at None and the path still filled, further releases do nothing until the
    // owner answers.
    const bool isScrap = std::exchange(m_PathType, ActionType::None) == ActionType::ScrapRoad;
    const OnEndPath& onEndPath = isScrap ? onEndScrapPath : onEndRoadPath;
    if (m_RoadPath.size() != 2 || !onEndPath) {
        AppRes::Play(AppRes::Sound::Cancel);
        EndAction();
        return;
    }

    const int fromNo = m_RoadPath.front()->MapNo(), toNo = m_RoadPath.back()->MapNo();
    const auto onAnswer = [this, asked = m_QuestionNo, fromNo, toNo](bool isDecided) {
        // A decided road is shown even if the map was hidden meanwhile, but a stale answer must
        // not end the action, or it would cancel a later tap.
        if (isDecided)
            SetBuildRoad(fromNo, toNo);
        if (asked == m_QuestionNo)
            EndAction();
    };
    // The question hangs below the lower of the road's ends, where it hides neither end nor the road between them.
    const engine::Vec3 from = GetCellPos(*m_RoadPath.front()), to = GetCellPos(*m_RoadPath.back());
    onEndPath(from.y < to.y ? from : to, fromNo, toNo, {this, onAnswer});
}

void WorldMap::EndAction() {
    // Time may be resumed only once for each pause, so an end without a selection, such as hiding
    // an idle map, stops here.
    if (m_RoadPath.empty())
        return;
    if (MapCell* first = m_RoadPath.front()) {
        first->SetIsCursor(false);
        first->DeselectRoad();
        for (MapCell* neighbor : first->GetNeighborCell())
            neighbor->SetIsCursor(false);
    }
    UnsetTownRange();
    m_RoadPath.clear();
    m_PathType = ActionType::None;
    ++m_QuestionNo;
    AppManager::ResumeTimeScale();
}
