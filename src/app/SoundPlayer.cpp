#include "app/SoundPlayer.h"

#include "engine/core/Time.h"

#include <utility>

namespace {

std::array<int64_t, static_cast<size_t>(AppRes::Sound::Count)> s_SoundInFrames{};

} // namespace

void AppRes::Play(Sound sound) {
    const int64_t frame = engine::FrameCount();
    if (std::exchange(s_SoundInFrames.at(static_cast<size_t>(sound)), frame) != frame)
        onPlaySound(sound);
}
