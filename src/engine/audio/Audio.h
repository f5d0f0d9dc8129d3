#pragma once

#include <string>

namespace engine {

/// A baked Ogg file. It is decoded when it is first played.
class AudioClip {
public:
    /// Empty when there is no such resource.
    static AudioClip Find(std::string_view resource);

    explicit operator bool() const { return !m_File.empty(); }
    const std::string& File() const { return m_File; }
    bool operator==(const AudioClip&) const = default;

private:
    std::string m_File;
};

/// Sound comes out while one of these exists and the machine has a sound device. Otherwise the game is silent, and the
/// music track merely keeps its clip and its place.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Holds all sound where it is, while the game is in the background.
    void SetPaused(bool paused);
};

namespace audio {

/// Plays once, over whatever else is playing.
void PlayEffect(const AudioClip& clip);
void StopEffects();
bool IsEffectPlaying();
void SetEffectVolume(float volume);

void PlayMusic(const AudioClip& clip, bool loop, float startSeconds = 0);
void StopMusic();
bool IsMusicPlaying();
/// Empty after a stop.
AudioClip Music();
bool IsMusicLooping();
float MusicPosition();
void SetMusicVolume(float volume);

} // namespace audio

} // namespace engine
