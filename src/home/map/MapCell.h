#pragma once

#include "app/PathPoint.h"
#include "engine/scene/Component.h"
#include "rules/world/MapAreaInfo.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
} // namespace engine
class MapBuilding;
class MapHex;

/// One hexagon of the world map. It shows what its record says and decides nothing. Any part of its template, and any
/// model of the decks, may be missing.
class MapCell : public engine::Component {
public:
    static constexpr float ShiftX = 0.64f;
    static constexpr float ShiftHalfX = 0.32f;
    static constexpr float ShiftZ = 0.555f;
    static constexpr float TimeBounce = 0.5f;
    /// The scales at which the bubbles rest, however they came to be shown.
    static constexpr engine::Vec3 PopFukidasiScaleDef{2, 2, 1};
    static constexpr engine::Vec3 PopBossFukidasiScaleDef{2, 2, 1};
    static constexpr const char* AssetName_HexFog = "hex_fog";
    static constexpr const char* AssetName_EnemyGate = "b_egate";

    void Bind(engine::Fields& fields) override;

    /// Tags point `index` of the graph with this cell, which is how cells find their neighbours.
    void SetMapInfo(const MapAreaInfo& info, const PathGraph& graph, size_t index);
    /// Leaves the material bubble as it is.
    void ChangeMapState(const DBTMap& map);
    /// Once all cells are bound: covers a locked cell that has no unlocked neighbour.
    void CheckFogState();
    /// Likewise: draws the shore of a cell that touches the sea.
    void CheckCoast() const;

    const MapAreaInfo& mapAreaInfo() const { return m_MapAreaInfo; }
    int MapNo() const { return m_MapAreaInfo.map.no; }
    bool IsUnlocked() const { return m_MapAreaInfo.map.IsUnlocked(); }
    bool IsEnemyHive() const { return m_MapAreaInfo.map.IsEnemyHive(); }
    bool IsFogCell() const { return m_IsFogCell; }
    /// Still locked, but clear of the fog.
    bool IsFrontier() const { return !IsUnlocked() && !m_IsFogCell; }
    std::vector<MapCell*> GetNeighborCell() const;

    void SetRoad() const;
    void SelectRoad(int linkCode) const;
    void DeselectRoad() const { SelectRoad(DBTMap::Current); }
    /// A level without a model shows none.
    void ShowTown(int lv) const;
    void HideTown() const { ShowTown(0); }

    /// The building does not enter the cell's record, so that the next change of state leaves its bounce alone.
    void BuildMapBuilding(const DBMBuild& build, bool isAnimate);
    void ScrapMapBuilding(bool isAnimate);

    /// None hides the bubble, and so does a map without a boss.
    void PopMaterial(const std::optional<DropMaterialInfo>& popMat);
    void PopBoss(const DBTMap& map);
    void HidePopMaterial() const { ShowPart(m_PopFukidasi, false); }
    void HidePopBoss() const { ShowPart(m_PopBossFukidasi, false); }

    void PlayUpEffect() const { PlayEffect(m_EffUp); }
    void PlayDownEffect() const { PlayEffect(m_EffDown); }

    bool IsCursor() const { return m_HexCursor && m_HexCursor->IsActive(); }
    void SetIsCursor(bool isShown) { ShowPart(m_HexCursor, isShown); }
    bool IsSubCorsor() const { return m_SubCursor && m_SubCursor->IsActive(); }
    void SetIsSubCorsor(bool isShown) { ShowPart(m_SubCursor, isShown); }
    bool IsTutoArrow() const { return m_TutoArrow && m_TutoArrow->IsActive(); }
    void SetIsTutoArrow(bool isShown) { ShowPart(m_TutoArrow, isShown); }

private:
    using Part = engine::Handle<engine::Object>;

    static void ShowPart(engine::Object* part, bool isShown);
    /// Shown, a bubble stands at its rest scale, whatever its template says.
    static void ShowBubble(engine::Object* bubble, bool isShown, engine::Vec3 rest);
    static void PlayEffect(engine::ParticleEmitter* effect);

    void StoreMap(const DBTMap& map);
    void ShowUnlocked();
    void ShowLocked();
    void ShowPopMaterial() const;
    MapHex* SetMapHex(std::string_view name);
    MapBuilding* SetMapBuilding(const std::string& key);

    std::vector<Part> m_Towns;
    /// Both by link code less one.
    std::vector<Part> m_Roads, m_RoadCursors;
    Part m_RoadMid, m_HexCursor, m_SubCursor, m_TutoArrow, m_TreasureChest, m_Coast;
    Part m_PopFukidasi, m_PopBossFukidasi;
    engine::Handle<engine::SpriteRenderer> m_PopIcon;
    engine::Handle<engine::ParticleEmitter> m_EffUp, m_EffDown;

    MapAreaInfo m_MapAreaInfo;
    /// Shared, so that they outlive the graph they came with.
    std::vector<std::shared_ptr<PathPoint>> m_NeighborPoints;
    bool m_IsFogCell = false;
    engine::Handle<MapHex> m_MapHex, m_MapFog;
    engine::Handle<MapBuilding> m_MapBuilding, m_EnemyGate;
};
