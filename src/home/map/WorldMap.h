#pragma once

#include "engine/core/Callback.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/CloneRing.h"
#include "engine/scene/Component.h"

#include <map>

namespace engine {
class Camera;
} // namespace engine
class MapCell;
struct DBMBuild;
struct DBTMap;
struct DropMaterialInfo;
struct MapAreaInfo;
struct WorldFullInfo;

/// The hexagonal map of the current world: it scrolls, picks cells and draws roads, and leaves every decision to its
/// owner. Game time stands still from a tap until the owner has answered, or until the map is hidden. Refreshing a map
/// that has no cell does nothing.
class WorldMap : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    enum class ActionType { None, MapAction, Explore, Build, Road, ScrapRoad };
    /// With the second cell's position, both map numbers, and a callback for whether the path was decided.
    using OnEndPath = engine::Callback<engine::Vec3, int, int, engine::Callback<bool>>;

    static constexpr int CountPointEffect = 20;
    static constexpr float TimeMove = 0.8f;
    static constexpr float JumpPower = 0.5f;
    static constexpr float MaxRayDistance = 10;

    // Positions are canvas units from the centre. Only the first answer to each event counts.
    engine::Callback<engine::Vec3, const MapAreaInfo&, engine::Callback<ActionType>> onSelectMap;
    OnEndPath onEndRoadPath, onEndScrapPath;

    void Bind(engine::Fields& fields) override;

    // Set-up and view (WorldMap.cpp)
    /// The player stands on `lastMapNo`, or on the world's start for 0.
    void SetupMaps(const WorldFullInfo& worldFull, int lastMapNo);
    /// Scrolls so that the player stands at `offset`.
    void AdjustCenter(engine::Vec3 offset = engine::Vec3(0));
    /// Fits the picture into that part of the screen, given in fractions, always at the same magnification.
    void SetViewport(const engine::Rect& viewport);
    const engine::Camera& Camera() const { return *mapCamera; }
    bool IsVisible() const { return GetObject().IsActive(); }
    void SetIsVisible(bool isVisible) { GetObject().SetActive(isVisible); }
    engine::Vec3 PlayerSymbolPosition() const { return mapPlayer->Position(); }
    int CurrentMapNo() const { return m_CurrentMapNo; }
    int MapCols() const { return m_MapCols; }
    /// Some hive is neither taken nor in the fog.
    bool IsEnemyHiveVisible() const { return m_IsEnemyHiveVisible; }
    const std::vector<engine::Handle<MapCell>>& Cells() const { return m_MapCells; }
    MapCell* FindCell(int mapNo) const;

    // What the cells show (WorldMapCells.cpp)
    void ChangeMapState(const DBTMap& map) const;
    void BuildMapBuilding(const DBTMap& map, const DBMBuild& build) const;
    void ScrapMapBuilding(const DBTMap& map) const;
    void PopMaterial(const DBTMap& map, const DropMaterialInfo& popMat) const;
    void HidePopMaterial(const DBTMap& map) const;
    void HideAllPopMaterial() const;
    void SetBossPop(const DBTMap& map) const;
    /// Both cells show the roads of the records that they hold, so those are changed first.
    void SetBuildRoad(int mapNo1, int mapNo2) const;
    void SetScrapRoad(int mapNo1, int mapNo2) const { SetBuildRoad(mapNo1, mapNo2); }
    void SetPointUpEffect(int fromNo, int toNo, bool isPlaySound);
    void SetPointUpEffect(int mapNo, bool isPlaySound) const;
    void SetPointDownEffect(int mapNo, bool isPlaySound) const;
    void SetExploreTutoArrow() const;
    void SetBuildTutoArrow() const;
    void SetEnemyGateTutoArrow() const;
    void UnsetTutoArrow() const;
    void SetTownRange(const DBTMap& townMap) const;
    void UnsetTownRange() const;

    // Dragging, tapping and road paths (WorldMapInput.cpp)
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    /// `None`, `Road` or `ScrapRoad`.
    ActionType pathType() const { return m_PathType; }
    bool IsDragged() const { return m_IsDragged; }

protected:
    void OnDisabled() override { EndAction(); }

private:
    void CreateCells(const WorldFullInfo& worldFull);
    void SurveyCells();
    /// Leaves only the cells active that the camera can see.
    void CullCells() const;
    void SetTutoArrows(bool (*isWanted)(const MapCell&)) const;

    engine::Vec3 GetPlanePoint(engine::Vec2 screenPoint) const;
    MapCell* GetPointedCell(engine::Vec2 screenPoint) const;
    engine::Vec3 GetCellPos(const MapCell& cell) const;
    void OnSelectMap(MapCell* cell);
    void StartSelectPath(ActionType type);
    bool CanExtendPath(const MapCell& cell) const;
    void ExtendPath(MapCell& cell);
    void EndSelectPath();
    /// Clears the path and all its marks, and lets time run again.
    void EndAction();

    engine::Handle<engine::Object> tfMap;
    engine::Handle<MapCell> hexMapBase;
    engine::Handle<engine::Object> mapPlayer;
    engine::Handle<engine::Camera> mapCamera;
    engine::Handle<engine::Object> m_PointEffectBase;
    /// How many units of the map span the width of the screen.
    float m_ViewWidth = 3.5f;

    std::vector<engine::Handle<MapCell>> m_MapCells;
    std::map<int, engine::Handle<MapCell>> m_MapCellDict;
    int m_CurrentMapNo = 0;
    int m_MapCols = 0;
    bool m_IsEnemyHiveVisible = false;
    engine::CloneRing<engine::Object> m_PointEffects;

    /// The tapped cell, then the other end of its road. While it holds any, the map holds one pause of game time.
    std::vector<engine::Handle<MapCell>> m_RoadPath;
    ActionType m_PathType = ActionType::None;
    /// Changes with every answer and every end, which voids the callbacks that are still out.
    int m_QuestionNo = 0;

    bool m_IsDragged = false;
    engine::Vec3 m_PosDragStart{0};
    engine::Vec3 m_PosWorldMap{0};
    engine::Vec3 m_ScrollMin{0}, m_ScrollMax{0};
};
