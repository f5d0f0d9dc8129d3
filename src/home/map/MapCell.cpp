/*
 * Turns a map record into what stands on one hexagon: tile, roads, town, building, gate, chest,
 * fog and bubbles. SetMapInfo stores the record, links the cell to its neighbours through the path
 * graph and draws it; later changes come through ChangeMapState, which stores the new map and then
 * shows the locked or the unlocked side. Fog and coast depend on the neighbours, so they are
 * worked out in a second pass, after every cell has been tagged. ShowPart and ShowBubble accept
 * missing parts, which spares most callers a test.
 */
#include "home/map/MapCell.h"

#include "app/ResManager.h"
#include "app/SoundPlayer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "home/map/Bounce.h"
#include "home/map/MapBuilding.h"
#include "home/map/MapHex.h"

namespace {

constexpr size_t CountHexSides = 6;
constexpr engine::Vec3 ScaleBounce1{1.2f, 0.8f, 1};
constexpr engine::Vec3 ScaleBounce2{0.8f, 1.2f, 1};

void BounceAnimation(engine::Object* bubble, engine::Vec3 rest, AppRes::Sound sound) {
    // A bubble that was just hidden gets neither a bounce nor a sound, so the callers need not
    // check whether there was anything to show.
    if (!bubble || !bubble->IsActive())
        return;
    // Steps are multiplied by the rest scale: from a rest of (2, 2, 1) the bubble goes to (2.4,
    // 1.6, 1), then (1.6, 2.4, 1), and back. Each takes 0.3 * 0.5 = 0.15 seconds.
    Bounce(*bubble, rest, {rest * ScaleBounce1, rest * ScaleBounce2, rest}, 0.3f * MapCell::TimeBounce)
        .OnComplete([sound] { AppRes::Play(sound); });
}

} // namespace

REGISTER_COMPONENT(MapCell);

void MapCell::Bind(engine::Fields& fields) {
    BIND(m_Towns, m_Roads, m_RoadCursors);
    BIND_OPTIONAL(m_RoadMid, m_HexCursor, m_SubCursor, m_TutoArrow, m_TreasureChest, m_Coast, m_PopFukidasi,
                  m_PopBossFukidasi, m_PopIcon, m_EffUp, m_EffDown);
}

void MapCell::ShowPart(engine::Object* part, bool isShown) {
    if (part)
        part->SetActive(isShown);
}

void MapCell::ShowBubble(engine::Object* bubble, bool isShown, engine::Vec3 rest) {
    ShowPart(bubble, isShown);
    if (bubble && isShown)
        bubble->SetLocalScale(rest);
}

void MapCell::SetMapInfo(const MapAreaInfo& info, const PathGraph& graph, size_t index) {
    m_MapAreaInfo = info;
    graph.at(index)->TagObj = engine::Handle<MapCell>(this);
    // Looked up again by index to get the shared pointer that the cell keeps. The list is only
    // appended to, so a second call on the same cell would leave the old neighbours in it.
    for (const PathPoint* neighbor : graph[index]->GetNeighborPathPoint())
        m_NeighborPoints.push_back(graph.at(neighbor->IndexNo));

    SetRoad();
    ChangeMapState(info.map);
    // ChangeMapState does not touch the material bubble, so its first display is decided here.
    if (IsUnlocked() && info.build)
        ShowPopMaterial();
}

void MapCell::StoreMap(const DBTMap& map) {
    m_MapAreaInfo.map = map;
    if (!map.IsBuilded())
        m_MapAreaInfo.build.reset();
}

void MapCell::ChangeMapState(const DBTMap& map) {
    StoreMap(map);
    // Made once, and before the state is shown, because the tile is shaded there and buildings
    // take their offset from it.
    if (!m_MapHex && m_MapAreaInfo.area)
        m_MapHex = SetMapHex(m_MapAreaInfo.area->asset_hex);
    if (IsUnlocked())
        ShowUnlocked();
    else
        ShowLocked();
}

void MapCell::ShowUnlocked() {
    const DBTMap& map = m_MapAreaInfo.map;
    if (m_MapHex)
        m_MapHex->SetUnlocked();
    if (map.IsTownMap())
        ShowTown(map.TownLv());
    ShowPart(m_TreasureChest, false);
    // Replaces any model already standing, without a bounce, so repeated changes of state do not
    // pile up buildings.
    if (m_MapAreaInfo.build)
        BuildMapBuilding(*m_MapAreaInfo.build, false);
    ShowBubble(m_PopBossFukidasi, map.IsBoss(), PopBossFukidasiScaleDef);
}

void MapCell::ShowLocked() {
    if (m_MapHex)
        m_MapHex->SetLocked();
    ShowPart(m_TreasureChest, m_MapAreaInfo.map.IsTreasure());
    // The gate is kept after the first time, so showing the locked state again adds no second one.
    if (IsEnemyHive() && !m_EnemyGate)
        m_EnemyGate = SetMapBuilding(AssetName_EnemyGate);
}

void MapCell::CheckFogState() {
    // Reads the neighbours' records, so it gives the right answer only when all cells have been
    // set up. One unlocked neighbour is enough to keep the fog away.
    m_IsFogCell = !IsUnlocked() && std::ranges::none_of(GetNeighborCell(), &MapCell::IsUnlocked);
    if (!m_IsFogCell)
        return;
    if (m_MapHex)
        m_MapHex->GetObject().SetActive(false);
    if (m_EnemyGate)
        m_EnemyGate->GetObject().SetActive(false);
    ShowPart(m_TreasureChest, false);
    if (!m_MapFog)
        m_MapFog = SetMapHex(AssetName_HexFog);
}

void MapCell::CheckCoast() const {
    // A full ring is six cells; with five or fewer, some side has no cell and the shore is shown.
    ShowPart(m_Coast, GetNeighborCell().size() < CountHexSides);
}

std::vector<MapCell*> MapCell::GetNeighborCell() const {
    std::vector<MapCell*> cells;
    for (const auto& point : m_NeighborPoints) {
        // The pointer form of any_cast gives null for a point that no cell has tagged, so such
        // points are passed over instead of throwing.
        if (const auto* cell = std::any_cast<engine::Handle<MapCell>>(&point->TagObj); cell && *cell)
            cells.push_back(*cell);
    }
    return cells;
}

MapHex* MapCell::SetMapHex(std::string_view name) {
    const engine::Object* model = ResManager::GetMapHex(name);
    return model ? model->Clone(&GetObject()).Get<MapHex>() : nullptr;
}

MapBuilding* MapCell::SetMapBuilding(const std::string& key) {
    if (m_MapHex)
        m_MapHex->SetBuilding();
    const engine::Object* model = ResManager::GetMapBuilding(key + "_3d");
    if (!model)
        return nullptr;
    engine::Object& building = model->Clone(&GetObject());
    building.SetLocalPosition(m_MapHex ? m_MapHex->Offset() : engine::Vec3(0));
    return building.Get<MapBuilding>();
}

void MapCell::SetRoad() const {
    const int bits = m_MapAreaInfo.map.road_bit;
    // Bit i stands for road i: a value of 5, binary 101, shows roads 0 and 2 and hides the others.
    // The middle piece shows as soon as any bit is set.
    for (size_t i = 0; i < m_Roads.size(); ++i)
        ShowPart(m_Roads[i], (bits >> i & 1) != 0);
    ShowPart(m_RoadMid, bits != 0);
}

void MapCell::SelectRoad(int linkCode) const {
    // Link codes count from 1, so code 3 lights cursor 2. Code 0 matches no index and clears them
    // all.
    for (int i = 0; i < std::ssize(m_RoadCursors); ++i)
        ShowPart(m_RoadCursors[i], i == linkCode - 1);
}

void MapCell::ShowTown(int lv) const {
    for (int i = 0; i < std::ssize(m_Towns); ++i)
        ShowPart(m_Towns[i], i == lv - 1);
    if (m_MapHex && lv > 0)
        m_MapHex->SetBuilding();
}

void MapCell::BuildMapBuilding(const DBMBuild& build, bool isAnimate) {
    if (m_MapBuilding)
        m_MapBuilding->GetObject().Destroy();
    m_MapBuilding = SetMapBuilding(build.prefab_key);
    if (m_MapBuilding && isAnimate)
        m_MapBuilding->PlayBuildEffect();
}

void MapCell::ScrapMapBuilding(bool isAnimate) {
    if (m_MapHex)
        m_MapHex->UnsetBuilding();
    // The field is emptied before the bounce starts, so the cell no longer counts the building as
    // its own while it shrinks. The model lives until the callback destroys it, or goes at once
    // without animation.
    if (MapBuilding* building = std::exchange(m_MapBuilding, nullptr)) {
        const engine::Callback<> destroy{building, [building] { building->GetObject().Destroy(); }};
        if (isAnimate)
            building->PlayScrapEffect(destroy);
        else
            destroy();
    }
    HidePopMaterial();
}

void MapCell::ShowPopMaterial() const {
    const auto& popMat = m_MapAreaInfo.popMat;
    ShowBubble(m_PopFukidasi, popMat.has_value(), PopFukidasiScaleDef);
    if (popMat && m_PopIcon)
        m_PopIcon->SetSprite(ResManager::GetMatIcon(popMat->m_material.icon_key));
}

void MapCell::PopMaterial(const std::optional<DropMaterialInfo>& popMat) {
    m_MapAreaInfo.popMat = popMat;
    ShowPopMaterial();
    BounceAnimation(m_PopFukidasi, PopFukidasiScaleDef, AppRes::Sound::ItemGet);
}

void MapCell::PopBoss(const DBTMap& map) {
    StoreMap(map);
    ShowBubble(m_PopBossFukidasi, map.IsBoss(), PopBossFukidasiScaleDef);
    BounceAnimation(m_PopBossFukidasi, PopBossFukidasiScaleDef, AppRes::Sound::Boss);
}

void MapCell::PlayEffect(engine::ParticleEmitter* effect) {
    if (!effect)
        return;
    effect->GetObject().SetActive(true);
    effect->Play();
    // Cancels the hiding still pending from an earlier play. Otherwise a two-second effect
    // replayed after one second would be switched off halfway through its second run.
    engine::tween::KillAll(effect);
    engine::tween::Delay(effect, effect->Duration(), [effect] { effect->GetObject().SetActive(false); }).OnRealTime();
}
