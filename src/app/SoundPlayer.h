#pragma once

#include "app/AppRes.h"
#include "engine/core/Callback.h"

namespace AppRes {

/// Whoever owns the audio device takes this slot. While it is empty the game is silent.
inline engine::Callback<Sound> onPlaySound;

/// Starts a sound effect, at most once a frame however often it is asked for.
void Play(Sound sound);

} // namespace AppRes
