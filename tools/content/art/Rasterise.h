#pragma once

#include "engine/render/Pixels.h"

struct SpriteSheet;

/// The pictures of a sheet's sprites, in order. Safe to call for several sheets at once.
std::vector<engine::Pixels> Rasterise(const SpriteSheet& sheet);
