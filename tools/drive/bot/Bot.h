#pragma once

#include "tools/drive/bot/Hands.h"

#include <optional>

struct DBTMap;

namespace bot {

/// A plain, diligent player who watches no advert by choice and buys nothing. It prints a line for each goal reached.
class Bot {
public:
    explicit Bot(Session& session) : m_Hands(session) {}

    /// Plays world after world until that one is liberated. Fails on one liberated before, which it would pass without
    /// playing at all.
    void Liberate(int worldId);
    /// Plays on until the tower is open, and then until that floor is cleared. Fails on a floor cleared before.
    void Climb(int floor);

private:
    struct Tally {
        double startTime = 0;
        int runs = 0;
        int lost = 0;
    };

    /// Plays world after world until that one is liberated, or at once returns if it is.
    void PlayUntilFree(int worldId);
    /// Repeats `turn` until the goal is reached. Throws when mishaps pile up, or when the goal is a wall.
    void Pursue(const std::string& goal, const std::function<bool()>& isReached, const std::function<void()>& turn);
    void Report(const std::string& goal) const;
    void RunErrands(int enemyLv);
    void MoveOn();

    DBTMap ChooseCell() const;
    void Explore();
    void EnterTower(int floor);
    /// Until the result is taken. True for a victory.
    bool Fight();

    Hands m_Hands;
    Tally m_Tally;
    /// Defeats since the last new cell was won, and the easier runs to make before the next try.
    int m_Setbacks = 0;
    int m_ReplaysDue = 0;
};

} // namespace bot
