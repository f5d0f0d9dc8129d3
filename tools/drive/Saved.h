#pragma once

#include "engine/core/Value.h"

#include <string>

/// Follows "t_material.material_id=3.count" or "settings.systemSetting.volumeSE" through the files on disk. In a list,
/// a step is an index, a FIELD=VALUE, or "size"; a row that is not there reads 0, if the rows of that list that are
/// there have the fields named, so that a misspelt one does not read as a row that has gone. Throws when nothing has
/// been saved.
engine::Value SavedValue(const std::string& path);
