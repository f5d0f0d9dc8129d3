/*
 * Plays the attack motion and brings out enemies when it ends. Spawn runs as the end callback, so
 * it checks again that the character is a living enemy. The new enemies get the gate's level.
 */
#include "stage/ai/AIActionSpawn.h"

#include "app/XORandom.h"
#include "engine/scene/Fields.h"
#include "stage/chara/EnemyAction.h"
#include "stage/driver/GameMaster.h"

namespace {

constexpr float SpawnDrop = 0.1f;

} // namespace

REGISTER_COMPONENT(AIActionSpawn);

bool AIActionSpawn::OnAttack(GameMaster& gm, engine::Vec3) {
    PlayAttack(nullptr, {this, [this, driver = engine::Handle<GameMaster>(&gm)] { Spawn(*driver); }});
    return true;
}

void AIActionSpawn::Spawn(GameMaster& gm) const {
    const auto* gate = dynamic_cast<EnemyAction*>(&character());
    if (!gate || !gate->IsAlive())
        return;

    // An ordinary gate releases one enemy, 0.1 below its own position.
    if (!gate->IsStampedeGate()) {
        gm.SpawnAreaEnemy(gate->positionXY() - engine::Vec3(0, SpawnDrop, 0), gate->EnemyLv(), *gate);
        return;
    }
    for (int i = 0; i < CountSpawnStanpede; ++i) {
        // Each of the two enemies draws its own starting point, then shifts up or down by at most
        // 0.1.
        engine::Vec3 position = XORandom::RandRange(0, 2) == 1 ? gm.SpawnLeft() : gate->positionXY();
        position.y -= XORandom::RandRange(-SpawnDrop, SpawnDrop);
        gm.SpawnAreaEnemy(position, gate->EnemyLv(), *gate);
    }
}
