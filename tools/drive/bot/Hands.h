#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <stdexcept>

class Session;

namespace bot {

/// The screen did not offer what the bot was after, as when a day ends just under its finger.
struct Mishap : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Touches the game at a brisk player's pace, and puts away whatever comes up unasked. What waits throws `Mishap` when
/// it has waited too long.
class Hands {
public:
    using Finder = std::function<const engine::Object*()>;

    explicit Hands(Session& session) : session(session) {}

    void Press(const std::string& name);
    void Press(std::initializer_list<std::string> names);
    void Press(const std::string& what, const Finder& find);
    /// Without waiting: false when it cannot be pressed now.
    bool TryPress(const std::string& name);
    /// Does nothing when the tab is selected already.
    void Select(const std::string& tab);
    /// Holds the plus button inside `name` until its count rises no more, or reaches `most`.
    void RaiseCount(const std::string& name, int most);
    void TapCell(int mapNo);

    void WaitUntil(const std::string& what, const std::function<bool()>& condition, float seconds = Patience);
    /// Until it is on screen and not locked.
    void WaitFor(const std::string& name);
    /// Closes every popup, and opens that page of the town.
    void GoTo(const std::string& tab);

    Session& session;

private:
    static constexpr float Patience = 12;

    void Tap(const engine::Object& control);
    /// True once it is selected.
    bool TrySelect(const std::string& tab);
    bool DismissInterruption();
    void BackOut();
};

int64_t Gold();

} // namespace bot
