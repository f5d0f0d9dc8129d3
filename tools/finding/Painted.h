#pragma once

#include "engine/render/DrawList.h"

/// Reads what the renderer paints from its trace (`Renderer::Trace`), not from what the game believes it drew.
namespace finger {

/// How opaque a traced shape paints a point of the screen: the alpha of its corners there times that of its picture.
float AlphaAt(const engine::TracedShape& shape, engine::Vec2 point);

/// Where a traced shape paints a texture coordinate of its picture, if it paints it at all.
std::optional<engine::Vec2> PointOfUv(const engine::TracedShape& shape, engine::Vec2 uv);

} // namespace finger
