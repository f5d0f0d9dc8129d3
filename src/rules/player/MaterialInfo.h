#pragma once

#include "data/master/DBMMaterial.h"
#include "data/player/DBTMaterial.h"

#include <optional>

/// A material with the player's stock of it.
struct MaterialInfo {
    DBMMaterial m_material;
    std::optional<DBTMaterial> t_material;

    int HaveCount() const { return t_material ? t_material->count : 0; }
    /// It has been held at some time.
    bool IsOwned() const { return t_material && t_material->stateOwn() == DBTMaterial::State::Own; }
};
