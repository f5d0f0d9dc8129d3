/*
 * Plays sound effects and a single music track through SDL_mixer, with all state in s_Mixer.
 * AudioDevice opens the mixer and on destruction frees what was loaded; if it cannot be opened,
 * the calls stay silent. Effects are loaded on first play and kept by file name, while music is
 * loaded for each play and freed by StopMusic. The music's clip and start time are recorded even
 * without sound, so questions about the track still have an answer.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int EffectChannels = 16;
constexpr int AnyChannel = -1;

struct Mixer {
    bool isOpen = false;
    std::map<std::string, Mix_Chunk*> effects;
    Mix_Music* stream = nullptr;

    AudioClip music;
    bool musicLoops = false;
    double musicStartedAt = 0;
} s_Mixer;

int MixerVolume(float volume) {
    // A volume of 0.5 becomes 64 of 128, and values outside 0 to 1 are clamped.
    return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME);
}

} // namespace

AudioClip AudioClip::Find(std::string_view resource) {
    AudioClip clip;
    clip.m_File = resources::Locate(resource).value_or("");
    return clip;
}

AudioDevice::AudioDevice() {
    s_Mixer.isOpen =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) == 0;
    if (s_Mixer.isOpen)
        Mix_AllocateChannels(EffectChannels);
}

AudioDevice::~AudioDevice() {
    // Music and effects have to be freed while the mixer is still open.
    audio::StopMusic();
    for (const auto& [file, chunk] : s_Mixer.effects)
        Mix_FreeChunk(chunk);
    if (s_Mixer.isOpen)
        Mix_CloseAudio();
    // Forgets the freed effects, so that a later device loads them anew.
    s_Mixer = {};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    if (!s_Mixer.isOpen)
        return;
    paused ? Mix_Pause(AnyChannel) : Mix_Resume(AnyChannel);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void audio::PlayEffect(const AudioClip& clip) {
    if (!s_Mixer.isOpen)
        return;
    // A failed load stays in the map as null, so that file is silent from then on and is not tried
    // again.
    const auto [effect, isNew] = s_Mixer.effects.try_emplace(clip.File());
    if (isNew)
        effect->second = Mix_LoadWAV(clip.File().c_str());
    // With every channel busy, the oldest sound gives way.
    if (effect->second && Mix_PlayChannel(AnyChannel, effect->second, 0) < 0)
        Mix_PlayChannel(Mix_GroupOldest(AnyChannel), effect->second, 0);
}

void audio::StopEffects() {
    if (s_Mixer.isOpen)
        Mix_HaltChannel(AnyChannel);
}

bool audio::IsEffectPlaying() {
    return s_Mixer.isOpen && Mix_Playing(AnyChannel) > 0;
}

void audio::SetEffectVolume(float volume) {
    if (s_Mixer.isOpen)
        Mix_Volume(AnyChannel, MixerVolume(volume));
}

void audio::PlayMusic(const AudioClip& clip, bool loop, float startSeconds) {
    // The clip may be the track's own.
    AudioClip next = clip;
    StopMusic();
    s_Mixer.music = std::move(next);
    s_Mixer.musicLoops = loop;
    // The start is moved back by the offset: beginning at 10 seconds makes the silent position
    // read 10 at once.
    s_Mixer.musicStartedAt = RealTime() - startSeconds;
    if (s_Mixer.isOpen)
        s_Mixer.stream = Mix_LoadMUS(s_Mixer.music.File().c_str());
    // The fade takes 0 milliseconds, so the music starts at full volume; -1 repeats it without
    // end.
    if (s_Mixer.stream)
        Mix_FadeInMusicPos(s_Mixer.stream, loop ? -1 : 1, 0, startSeconds);
}

void audio::StopMusic() {
    // Freeing also halts the music, and the exchange leaves no pointer to it behind.
    if (s_Mixer.stream)
        Mix_FreeMusic(std::exchange(s_Mixer.stream, nullptr));
    s_Mixer.music = {};
}

bool audio::IsMusicPlaying() {
    // Without a stream, a track counts as playing for as long as its clip is held, so until
    // StopMusic.
    return s_Mixer.stream ? Mix_PlayingMusic() != 0 : static_cast<bool>(s_Mixer.music);
}
AudioClip audio::Music() {
    return s_Mixer.music;
}
bool audio::IsMusicLooping() {
    return s_Mixer.musicLoops;
}

float audio::MusicPosition() {
    // The silent position is the time since the start and does not wrap when the track loops.
    return static_cast<float>(s_Mixer.stream ? Mix_GetMusicPosition(s_Mixer.stream)
                                             : RealTime() - s_Mixer.musicStartedAt);
}

void audio::SetMusicVolume(float volume) {
    if (s_Mixer.isOpen)
        Mix_VolumeMusic(MixerVolume(volume));
}

} // namespace engine
