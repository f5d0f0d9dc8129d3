#pragma once

/// What the first scene of a process does before anything else: finds the sounds, reads the settings or makes new ones,
/// and applies them to numbers, sound, language, picture and the tutorial.
void LoadAndApplySettings();
