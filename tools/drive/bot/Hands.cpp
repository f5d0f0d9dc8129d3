/*
 * Finds controls by name, taps them and waits for the screen to answer. The waiting goes through
 * WaitUntil, which tests a condition, then puts away one interruption or lets a moment pass, and
 * tests again until the deadline. Such conditions may tap as well as look, and have to bear being
 * called many times. Raw pointers to screen objects are looked up afresh at each look, since an
 * object may be gone once time has passed.
 */
#include "tools/drive/bot/Hands.h"

#include "engine/scene/Scenes.h"
#include "home/map/MapCell.h"
#include "home/map/WorldMap.h"
#include "rules/player/UserModel.h"
#include "tools/drive/MapFinger.h"
#include "tools/drive/Session.h"
#include "ui/base/CountSelector.h"
#include "ui/base/UITabButton.h"

using engine::Object;

namespace bot {

namespace {

/// Between two looks at the screen, and from one tap to the next.
constexpr float GlanceTime = 0.25f;
constexpr float TapTime = 0.5f;
/// No popup reaches into this corner.
constexpr engine::Vec2 Outside{4, 4};

/// The ways out of all that opens by itself or only reports. Offers are declined; an interstitial has to be sat
/// through.
constexpr const char* Dismissals[] = {
    "confirmMessagePopup/btnDecide",
    "passDayBonusPopup/btnDecide",
    "questRewardPopup/btnClose",
    "lootBoxPopup/btnClose",
    "loginBonusRewardPopup/btnClose",
    "loginBonusPopup/btnClose",
    "presentDetailPopup/btnClose",
    "charaJoinPopup/btnClose",
    "charaDropEventPopup/btnClose",
    "timeBonusPopup/btnClose",
    "timeBonusAdConfirmPopup/btnClose",
    "worldLiberatePopup/btnDone",
    "reviewPopup/btnClose",
    "continuePopup/btnCancel",
    "btnAdFinish",
    "btnAgree",
    "pnlTitle",
};

// Goes from the last match to the first, so of several controls with one name the latest that can
// be reached wins. Null when there is none.
const Object* FindPressable(const std::string& name) {
    for (const Object* candidate : std::views::reverse(finger::FindAll(name))) {
        if (finger::Reach(*candidate))
            return candidate;
    }
    return nullptr;
}

bool IsReady(const std::string& name) {
    const Object* object = finger::Find(name);
    return object && finger::IsReady(*object);
}

} // namespace

int64_t Gold() {
    return UserModel::Instance().GetUser().gold;
}

void Hands::Tap(const Object& control) {
    finger::Tap(session, finger::ScreenRect(control).Center());
    session.Wait(TapTime);
}

bool Hands::TryPress(const std::string& name) {
    const Object* control = FindPressable(name);
    if (control)
        Tap(*control);
    return control != nullptr;
}

void Hands::Press(const std::string& name) {
    Press(name, [&] { return FindPressable(name); });
}

void Hands::Press(std::initializer_list<std::string> names) {
    // Each name has a wait and a time limit of its own, so a list can lead through popups that
    // open only after the press before.
    for (const std::string& name : names)
        Press(name);
}

void Hands::Press(const std::string& what, const Finder& find) {
    const Object* control = nullptr;
    // Assigned inside the condition, so the tap goes to the very object that the last look found,
    // with no waiting in between.
    WaitUntil(what, [&] { return (control = find()) && finger::Reach(*control); });
    Tap(*control);
}

bool Hands::TrySelect(const std::string& tab) {
    const Object* button = finger::Find(tab);
    if (button && button->Get<UITabButton>()->IsSelected())
        return true;
    // A press does not count as success yet: only a later look that finds the tab selected returns
    // true.
    TryPress(tab);
    return false;
}

void Hands::Select(const std::string& tab) {
    WaitUntil(tab, [&] { return TrySelect(tab); });
}

void Hands::RaiseCount(const std::string& name, int most) {
    constexpr float HoldTime = 1.5f;
    const std::string plus = name + "/btnPlus";
    WaitFor(name);
    // A handle, because the popup may go away while the button is held; the wait then ends.
    const engine::Handle<CountSelector> selector = finger::Require(name).GetInChildren<CountSelector>();
    WaitUntil(plus, [&] {
        // With `most` at 30 and a maximum of 12 this stops at 12. A count already above `most` is
        // not lowered.
        if (!selector || selector->Count() >= std::min(most, selector->MaxCount()))
            return true;
        if (const Object* button = FindPressable(plus))
            finger::Hold(session, finger::ScreenRect(*button).Center(), HoldTime);
        return false;
    });
}

void Hands::TapCell(int mapNo) {
    GoTo("tabExplore");
    std::optional<engine::Vec2> point;
    WaitUntil("cell " + std::to_string(mapNo), [&] {
        const auto* map = engine::scenes::FindComponent<WorldMap>();
        // The map has to be there and ready before RevealCell may work on it. Without a point the
        // next look tries again. The number must belong to a cell of this map.
        return map && IsReady(finger::MapWindow) && (point = finger::RevealCell(session, *map, *map->FindCell(mapNo)));
    });
    finger::Tap(session, *point);
    session.Wait(TapTime);
}

bool Hands::DismissInterruption() {
    // Stops at the first that can be pressed, so one call makes one tap at most, and the caller
    // can look again before the next.
    return std::ranges::any_of(Dismissals, [this](const char* name) { return TryPress(name); });
}

void Hands::WaitUntil(const std::string& what, const std::function<bool()>& condition, float seconds) {
    session.Runtime();
    // The condition is tested before the deadline, so one that holds already costs no time and no
    // tap. A dismissal needs no extra glance, since its tap has waited already, but it does use up
    // the time allowed.
    for (const double deadline = session.PlayedSeconds() + seconds; !condition();) {
        if (session.PlayedSeconds() > deadline)
            throw Mishap("gave up on " + what);
        if (!DismissInterruption())
            session.Wait(GlanceTime);
    }
}

void Hands::WaitFor(const std::string& name) {
    WaitUntil(name, [&] { return IsReady(name); });
}

// Takes one step at a time: a known dismissal, else a common closing button, else a tap beside the
// popup. GoTo calls it again until the town is clear.
void Hands::BackOut() {
    if (DismissInterruption() || TryPress("btnClose") || TryPress("btnCancel") || TryPress("btnObtain"))
        return;
    if (std::ranges::any_of(finger::FindAll("pnlPopupArea"), [](const Object* area) { return finger::IsReady(*area); }))
        finger::Tap(session, Outside);
}

void Hands::GoTo(const std::string& tab) {
    constexpr float Seconds = 90;
    const auto isOpen = [&] {
        if (!IsReady("homeView") || finger::Find("pnlTitle")) {
            BackOut();
            return false;
        }
        return TrySelect(tab);
    };
    WaitUntil(tab, isOpen, Seconds);
}

} // namespace bot
