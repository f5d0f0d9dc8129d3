/*
 * Dresses the play stage: it prepares the enemies to spawn, shows the background and plays the
 * floor cure effect.
 */
#include "stage/driver/PlayStage.h"

#include "data/master/DBMDungeon.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Fields.h"
#include "rules/world/MapAreaInfo.h"
#include "stage/scenery/PlayEffector.h"
#include "stage/scenery/StageBackground.h"

REGISTER_COMPONENT(PlayStage);

void PlayStage::Bind(engine::Fields& fields) {
    BIND(m_AreaDeck, m_PlayEffector, effFloorCure, m_FieldYRangeMin, m_FieldYRangeMax);
}

void PlayStage::OnCreated() {
    effFloorCure->GetObject().SetActive(false);
}

void PlayStage::SetupArea(const MapAreaInfo& mapArea, int enemyLv) {
    PrepareEnemySpawn(mapArea.map.area_id, enemyLv);
    // Throws when the cell has no area; GameMaster::SetArea returns before calling this in that
    // case.
    SetNextArea(mapArea.area.value().asset_name, 0);
}

void PlayStage::SetupTower(const DBMArea& area, const DBMDungeon& dungeon, int enemyLv) {
    PrepareEnemySpawn(area.area_id, enemyLv);
    // The background comes from the dungeon, while the enemies above are chosen by the area.
    SetNextArea(dungeon.asset_name, 0);
}

void PlayStage::SetNextArea(const std::string& assetName, float fadetime) {
    m_AreaDeck.Show(assetName, GetObject(), fadetime);
}

void PlayStage::PlayDemoFloorCure(engine::Vec3 position) const {
    // Placed before it is switched on, so it does not appear at its last position first.
    effFloorCure->GetObject().SetPosition(position);
    effFloorCure->GetObject().SetActive(true);
    effFloorCure->Play();
}
