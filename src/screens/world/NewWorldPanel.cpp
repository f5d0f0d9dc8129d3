/*
 * Draws a random seed for a candidate world and uses the same seed for its picture and its answer.
 */
#include "screens/world/NewWorldPanel.h"

#include "app/XORandom.h"
#include "data/master/DBMWorld.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(NewWorldPanel);

void NewWorldPanel::Bind(engine::Fields& fields) {
    WorldThumbnailPanel::Bind(fields);
    BIND(lblName, btnDecide);
}

void NewWorldPanel::SetNewworld(const DBMWorld& world, engine::Callback<int, int> onDecide) {
    // Seed 0 asks for a random world, which would not be the one pictured.
    do {
        m_Seed = XORandom::RandRange(0, SeedLimit);
    } while (m_Seed == 0);

    lblName->SetKey(world.name_key);
    // The id is copied because `world` is only a reference, while the click comes after this call
    // has ended.
    btnDecide->onClick.Add(this, [this, onDecide, worldId = world.world_id] { onDecide(worldId, m_Seed); });
    CreateWorldHumbnail(world.world_id, m_Seed);
}
