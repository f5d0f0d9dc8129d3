#pragma once

#include "engine/core/Handle.h"

#include <algorithm>
#include <vector>

class CharaCore;

/// One side of a fight. It may hold characters that are dead or that take no part in the battle.
using CharaList = std::vector<engine::Handle<CharaCore>>;

inline bool Contains(const CharaList& charas, const CharaCore* chara) {
    return chara && std::ranges::find(charas, chara, &engine::Handle<CharaCore>::Get) != charas.end();
}
