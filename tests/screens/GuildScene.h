#pragma once

#include "tests/support/SceneTest.h"

/// A scene with the guild's and the tutorial's screens.
class GuildScene : public SceneTest {
protected:
    GuildScene() : SceneTest("TestGuild") {}
};
