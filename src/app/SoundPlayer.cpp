/*
 * Plays effects and music by enum value through the audio engine. `InitAudio` looks up every
 * listed file and fills the clip tables of one lazily made singleton; `Play` picks a clip from
 * them and hands it to `PlaySound`, which chooses the engine call by track. Before `InitAudio` and
 * after `FreeAudio` the tables hold empty clips, which `PlaySound` ignores, so callers need no
 * check of their own.
 */
#include "app/SoundPlayer.h"

#include "app/SingletonBase.h"
#include "engine/core/Time.h"

namespace audio = engine::audio;

namespace {

const std::string SoundPath = "Sounds/";

// A name's place in this list is the numeric value of its `Sound`, so both must be kept in the
// same order. Too many names do not compile, but too few leave null pointers at the end, which
// cannot be joined to `SoundPath`.
constexpr std::array<const char*, static_cast<size_t>(AppRes::Sound::Count)> SoundFiles = {"SE/se_select",
                                                                                           "SE/se_decide",
                                                                                           "SE/se_cancel",
                                                                                           "SE/se_focus",
                                                                                           "SE/se_coin",
                                                                                           "SE/se_register",
                                                                                           "SE/se_itemget",
                                                                                           "SE/se_cure",
                                                                                           "SE/se_hit",
                                                                                           "SE/se_break_wood",
                                                                                           "SE/se_break_stone",
                                                                                           "SE/se_break_rock",
                                                                                           "SE/se_skill",
                                                                                           "SE/se_enhance",
                                                                                           "SE/se_miss",
                                                                                           "SE/se_boss",
                                                                                           "JINGLE/Tessel-JGL-027",
                                                                                           "JINGLE/Tessel-JGL-006",
                                                                                           "JINGLE/You Win (5)",
                                                                                           "JINGLE/Stinger_02"};

// Indexed by `BGM` under the same rule as the effects above.
constexpr std::array<const char*, static_cast<size_t>(AppRes::BGM::Count)> BGMFiles = {
    "BGM/nuvo_loop_bgm_ethnic02", "BGM/nuvo_loop_bgm_ethnic16", "JINGLE/Tessel-STLP-002", "JINGLE/Tessel-JGL-011"};

// The arrays take their sizes from the file lists, so filling them from those lists cannot run
// past the end.
struct Clips : SingletonBase<Clips> {
    std::array<engine::AudioClip, SoundFiles.size()> audioClips;
    std::array<engine::AudioClip, BGMFiles.size()> bgmClips;
    // The frame on which each effect was last asked for, indexed like `audioClips`.
    std::array<int64_t, SoundFiles.size()> soundInFrames{};
};

} // namespace

void SoundPlayer::PlaySound(const engine::AudioClip& clip, Track track, bool loop, float startSeconds) {
    if (clip)
        track == Track::SE ? audio::PlayEffect(clip) : audio::PlayMusic(clip, loop, startSeconds);
}

void SoundPlayer::StopSound(Track track) {
    track == Track::SE ? audio::StopEffects() : audio::StopMusic();
}
void SoundPlayer::SetVolume(Track track, float volume) {
    track == Track::SE ? audio::SetEffectVolume(volume) : audio::SetMusicVolume(volume);
}
bool SoundPlayer::IsPlaying(Track track) {
    return track == Track::SE ? audio::IsEffectPlaying() : audio::IsMusicPlaying();
}
engine::AudioClip SoundPlayer::GetClip(Track track) {
    // Effects overlap, so no single clip stands for their track and the answer is an empty one.
    return track == Track::BGM ? audio::Music() : engine::AudioClip();
}

void AppRes::InitAudio() {
    // Both passes store the clip of file i at place i, which is what lets an enum value serve as
    // the index.
    const auto find = [](const char* file) { return engine::AudioClip::Find(SoundPath + file); };
    std::ranges::transform(SoundFiles, Clips::Instance().audioClips.begin(), find);
    std::ranges::transform(BGMFiles, Clips::Instance().bgmClips.begin(), find);
}

void AppRes::FreeAudio() {
    // The clips are emptied in place, so the arrays keep their size and lookups still succeed;
    // they just yield silence until `InitAudio` runs again.
    Clips::Instance().audioClips.fill({});
    Clips::Instance().bgmClips.fill({});
}

engine::AudioClip AppRes::GetClip(Sound sound) {
    // `at` throws `std::out_of_range` for a value outside the list, such as `Count`.
    return Clips::Instance().audioClips.at(static_cast<size_t>(sound));
}

std::vector<std::string> AppRes::ClipPaths() {
    std::vector<std::string> paths;
    // Effects come first, then music, with the same names that `InitAudio` looks up. No clips need
    // to be loaded.
    for (const char* file : SoundFiles)
        paths.push_back(SoundPath + file);
    for (const char* file : BGMFiles)
        paths.push_back(SoundPath + file);
    return paths;
}

void AppRes::Play(Sound sound) {
    const int64_t frame = engine::FrameCount();
    // The exchange stores the current frame and returns the one before it. On frame 500 the first
    // request gets an older number back and plays; a second gets 500 and stops here. The frame is
    // noted even when the clip turns out to be empty.
    if (std::exchange(Clips::Instance().soundInFrames.at(static_cast<size_t>(sound)), frame) == frame)
        return;
    SoundPlayer::PlaySound(GetClip(sound), SoundPlayer::Track::SE);
}

void AppRes::Play(BGM music, bool loop) {
    // Music has no once-a-frame guard, and it starts from the beginning because the start time is
    // left at 0.
    SoundPlayer::PlaySound(Clips::Instance().bgmClips.at(static_cast<size_t>(music)), SoundPlayer::Track::BGM, loop);
}
