#pragma once

#include "tools/drive/Finger.h"

#include <optional>

class MapCell;
class WorldMap;

namespace finger {

/// The element through which the map is touched.
inline constexpr const char* MapWindow = "mapWindow";

/// Drags the map until nothing covers the cell, and answers where on the screen it lies; nothing if that fails.
std::optional<engine::Vec2> RevealCell(Session& session, const WorldMap& map, const MapCell& cell);

} // namespace finger
