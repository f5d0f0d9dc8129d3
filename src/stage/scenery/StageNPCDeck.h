#pragma once

#include "engine/scene/Fields.h"
#include "stage/chara/NPCAction.h"

/// The templates of the people who walk about the town.
struct StageNPCDeck {
    void Bind(engine::Fields& fields) { BIND(npcPrefabs); }

    std::vector<engine::Handle<NPCAction>> npcPrefabs;
};
