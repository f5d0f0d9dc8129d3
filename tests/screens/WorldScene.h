#pragma once

#include "tests/support/SceneTest.h"

/// A scene with the world, settings and help screens.
class WorldScene : public SceneTest {
protected:
    WorldScene() : SceneTest("TestWorlds") {}
};
