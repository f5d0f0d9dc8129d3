#pragma once

#include "tools/content/Baker.h"

/// Bakes the game's content, and the test scenes when their folder is given, next to the running program.
void Bake(const Baker::Path& source, const Baker::Path& tests);

// The steps, in order. Each may read, as resources, what those before it have baked.
void BakeSettings(Baker& baker);
void BakeTables(Baker& baker);
void BakeServerSetting(Baker& baker);
void BakeFonts(Baker& baker);
void BakeShaders(Baker& baker);
void BakePages(Baker& baker);
void BakeArt(Baker& baker);
void BakeAnimation(Baker& baker);
void BakeTexts(Baker& baker);
void BakeSounds(Baker& baker);

/// Scenes and templates may use the styles below `styleSource` as well as their own.
void BakeScenes(Baker& baker, const Baker::Path& styleSource);
