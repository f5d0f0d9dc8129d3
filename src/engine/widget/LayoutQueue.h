#pragma once

#include "engine/core/Callback.h"

/// The layout step of the frame, which does only what has been asked for since the last one.
namespace engine::layout {

void Request(Callback<> work);
/// Runs the requests, and those they give rise to. The runtime calls it before drawing; call it sooner to read the
/// places and sizes that layouts are about to give.
void Flush();
void Reset();

} // namespace engine::layout
