#pragma once

#include "engine/scene/Runtime.h"

#include <string>

/// The whole game, wired together, on the current platform. Whoever makes it steps its runtime and draws, if at all.
/// Nothing of it is left afterwards, so another can start as a new process would.
class Game {
public:
    explicit Game(const std::string& bootScene = "Title");
    ~Game();

    engine::Runtime& Runtime() { return *m_Runtime; }

private:
    std::unique_ptr<engine::Runtime> m_Runtime;
};
