/*
 * Turns map numbers into cells and tells those cells what to show. Calls about a single place go
 * through FindCell and quietly do nothing for a number without a cell, while tutorial arrows and
 * town ranges sweep over m_MapCells. The flying effect borrows an object from m_PointEffects, and
 * its landing sets off the effect of the target cell.
 */
#include "app/SoundPlayer.h"
#include "engine/tween/Tweens.h"
#include "home/map/MapCell.h"
#include "home/map/WorldMap.h"
#include "rules/world/WorldModel.h"

namespace {

constexpr engine::Vec3 PointEffectLift{0, 0.1f, 0};

} // namespace

void WorldMap::ChangeMapState(const DBTMap& map) const {
    if (MapCell* cell = FindCell(map.no))
        cell->ChangeMapState(map);
}

void WorldMap::BuildMapBuilding(const DBTMap& map, const DBMBuild& build) const {
    if (MapCell* cell = FindCell(map.no)) {
        cell->BuildMapBuilding(build, true);
        cell->ChangeMapState(map);
    }
}

void WorldMap::ScrapMapBuilding(const DBTMap& map) const {
    if (MapCell* cell = FindCell(map.no)) {
        cell->ScrapMapBuilding(true);
        cell->ChangeMapState(map);
        // An empty optional tells a cell that nothing is popped, so no material stays on show
        // where the building stood.
        cell->PopMaterial(std::nullopt);
    }
}

void WorldMap::PopMaterial(const DBTMap& map, const DropMaterialInfo& popMat) const {
    if (MapCell* cell = FindCell(map.no))
        cell->PopMaterial(popMat);
}

void WorldMap::HidePopMaterial(const DBTMap& map) const {
    if (MapCell* cell = FindCell(map.no))
        cell->PopMaterial(std::nullopt);
}

void WorldMap::HideAllPopMaterial() const {
    for (MapCell* cell : m_MapCells)
        cell->PopMaterial(std::nullopt);
}

void WorldMap::SetBossPop(const DBTMap& map) const {
    if (MapCell* cell = FindCell(map.no))
        cell->PopBoss(map);
}

void WorldMap::SetBuildRoad(int mapNo1, int mapNo2) const {
    // Each end is looked up by itself, so one without a cell does not keep the other from being
    // redrawn.
    for (const int mapNo : {mapNo1, mapNo2}) {
        if (const MapCell* cell = FindCell(mapNo))
            cell->SetRoad();
    }
}

void WorldMap::SetPointUpEffect(int fromNo, int toNo, bool isPlaySound) {
    const MapCell *from = FindCell(fromNo), *to = FindCell(toNo);
    // The ring is asked only when both cells exist, so a number without a cell uses up no effect
    // object.
    engine::Object* taken = from && to ? m_PointEffects.Next() : nullptr;
    if (!taken)
        return;
    engine::Object& effect = *taken;

    // An object that comes round again may still be on its last jump, which would go on moving it
    // and hide it on landing.
    engine::tween::KillAll(&effect);
    // The cells' local positions are used as the effect's own, which only fits while effects and
    // cells share a parent.
    effect.SetLocalPosition(from->GetObject().LocalPosition() + PointEffectLift);
    effect.SetActive(true);
    engine::tween::LocalJump(effect, to->GetObject().LocalPosition() + PointEffectLift, JumpPower, 1, TimeMove)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([this, &effect, toNo, isPlaySound] {
            effect.SetActive(false);
            // The target is looked up again by its number, as the jump has taken TimeMove, 0.8
            // seconds.
            SetPointUpEffect(toNo, isPlaySound);
        });
}

void WorldMap::SetPointUpEffect(int mapNo, bool isPlaySound) const {
    if (const MapCell* cell = FindCell(mapNo)) {
        if (isPlaySound)
            AppRes::Play(AppRes::Sound::Enhance);
        cell->PlayUpEffect();
    }
}

void WorldMap::SetPointDownEffect(int mapNo, bool isPlaySound) const {
    if (const MapCell* cell = FindCell(mapNo)) {
        if (isPlaySound)
            AppRes::Play(AppRes::Sound::Miss);
        cell->PlayDownEffect();
    }
}

// Gives each cell a yes or a no, so a new hint also clears the arrows of the one before. The test
// is a plain function pointer, so a lambda passed here cannot capture anything.
void WorldMap::SetTutoArrows(bool (*isWanted)(const MapCell&)) const {
    for (MapCell* cell : m_MapCells)
        cell->SetIsTutoArrow(isWanted(*cell));
}

void WorldMap::SetExploreTutoArrow() const {
    SetTutoArrows([](const MapCell& cell) { return cell.IsFrontier(); });
}

void WorldMap::SetBuildTutoArrow() const {
    SetTutoArrows([](const MapCell& cell) { return cell.IsUnlocked() && !cell.IsFogCell(); });
}

void WorldMap::SetEnemyGateTutoArrow() const {
    SetTutoArrows([](const MapCell& cell) { return cell.IsEnemyHive() && cell.IsFrontier(); });
}

void WorldMap::UnsetTutoArrow() const {
    SetTutoArrows([](const MapCell&) { return false; });
}

void WorldMap::SetTownRange(const DBTMap& townMap) const {
    for (MapCell* cell : m_MapCells) {
        // The town itself and locked cells are passed over and keep the mark they had.
        if (cell->MapNo() != townMap.no && cell->IsUnlocked())
            cell->SetIsSubCorsor(WorldModel::Instance().InRangeTown(townMap, cell->mapAreaInfo().map));
    }
}

void WorldMap::UnsetTownRange() const {
    for (MapCell* cell : m_MapCells) {
        if (cell)
            cell->SetIsSubCorsor(false);
    }
}
