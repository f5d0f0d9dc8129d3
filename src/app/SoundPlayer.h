#pragma once

#include "app/AppRes.h"
#include "engine/audio/Audio.h"

/// The two tracks: effects, which overlap, and one piece of music, which plays on through a change of scene.
namespace SoundPlayer {

enum class Track { SE, BGM };

/// A missing clip changes nothing. Only music loops or starts in the middle.
void PlaySound(const engine::AudioClip& clip, Track track, bool loop = false, float startSeconds = 0);
void StopSound(Track track);
void SetVolume(Track track, float volume);
bool IsPlaying(Track track);
/// The piece on the music track; its place and whether it loops are `engine::audio`'s to tell.
engine::AudioClip GetClip(Track track);

} // namespace SoundPlayer

namespace AppRes {

/// Finds all clips. Until then the game is silent.
void InitAudio();
void FreeAudio();
engine::AudioClip GetClip(Sound sound);
/// The resource names of all clips.
std::vector<std::string> ClipPaths();

/// Starts a sound effect, at most once a frame however often it is asked for.
void Play(Sound sound);
void Play(BGM music, bool loop);

} // namespace AppRes
