#pragma once

#include "data/master/DBMMaterial.h"

/// Some units of a material that an area, an enemy or a building has yielded.
struct DropMaterialInfo {
    DBMMaterial m_material;
    int count = 0;
};
