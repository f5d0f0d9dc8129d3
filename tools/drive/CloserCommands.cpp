#include "app/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "tools/drive/Closers.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "ui/base/UIBasePopup.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <iostream>
#include <map>
#include <memory>

using engine::Object;

namespace {

std::vector<UIBasePopup*> AllPopups() {
    std::vector<UIBasePopup*> popups;
    for (const Object* scene : engine::scenes::All())
        std::ranges::copy(scene->GetAllInChildren<UIBasePopup>(true), std::back_inserter(popups));
    return popups;
}

/// Shows the popup as `show CLASS` does, and waits until it takes taps.
void Open(Session& session, UIBasePopup& popup) {
    popup.Show();
    session.WaitUntil(popup.GetObject().Name() + " to open", [&] { return finger::IsReady(popup.GetObject()); }, 2);
}

/// Hides at once every popup that has opened since, this one among them, and lets the screen settle.
void CloseAllBut(Session& session, const std::set<const UIBasePopup*>& before) {
    session.WaitUntil("the scene loader", [] { return !SceneLoader::IsLoading(); });
    for (UIBasePopup* popup : AllPopups()) {
        if (!before.contains(popup) && popup->IsVisible())
            popup->SetIsVisible(false);
    }
    session.Wait(0.1f);
}

std::string Describe(engine::Vec2 point) {
    return fmt::format("({:.0f}, {:.0f})", point.x, engine::screen::Size().y - point.y);
}

/// One that is open now and was not before.
const UIBasePopup* Opened(const std::set<const UIBasePopup*>& before) {
    for (const UIBasePopup* popup : closers::OpenPopups()) {
        if (!before.contains(popup))
            return popup;
    }
    return nullptr;
}

/// What a tap did to the popup within a second, if anything: it closed it, opened another over it, or changed it.
std::optional<std::string> AnswerTo(Session& session, const UIBasePopup& popup, engine::Vec2 point) {
    const std::string shown = closers::Showing(popup);
    const std::set<const UIBasePopup*> open = closers::OpenPopups();
    finger::Tap(session, point);
    std::optional<std::string> answer;
    try {
        session.WaitUntil(
            popup.GetObject().Name() + " to answer",
            [&] {
                if (closers::IsClosing(popup))
                    answer = "closes";
                else if (const UIBasePopup* opened = Opened(open))
                    answer = "opens " + opened->GetObject().Name();
                else if (closers::Showing(popup) != shown)
                    answer = "changes";
                return answer.has_value();
            },
            1);
    } catch (const std::runtime_error&) {
    }
    return answer;
}

/// What a scenario excuses, by "popup/control", with why: a popup that offers no way out, a button that answers
/// elsewhere than in the popup (a page, the purse) or only with what a popup shown bare lacks, and one not to tap.
struct Excuses {
    std::map<std::string, std::string> noWayOut, holds, untapped;
    /// Those found as excused.
    std::set<std::string> seen;
};

/// Opens the popup once for each way that it shows to leave it, and taps that way. Answers the faults: a button that a
/// tap leaves as it was, a backdrop that something listens to and yet does not answer, and a popup that none of its
/// ways closes or leads on from, unless the scenario says why.
std::vector<std::string> TryWays(Session& session, UIBasePopup& popup, const std::set<const UIBasePopup*>& before,
                                 Excuses& excuses, int& tapped) {
    const std::string name = popup.GetObject().Name();
    Open(session, popup);
    std::vector<closers::Way> ways = closers::Of(popup);
    CloseAllBut(session, before);
    std::vector<std::string> faults, tried;
    bool leaves = false;
    for (const closers::Way& way : ways) {
        const std::string key = way.control ? name + "/" + way.control->Name() : "";
        if (excuses.untapped.contains(key)) {
            excuses.seen.insert(key);
            continue;
        }
        Open(session, popup);
        const std::vector<closers::Way> now = closers::Of(popup);
        const auto same = std::ranges::find_if(now, [&](const closers::Way& each) {
            return each.control == way.control && each.isBackdrop == way.isBackdrop;
        });
        // A tab that an earlier tap chose may have put the control out of reach, as a player would find it.
        if (!way.control || same == now.end()) {
            CloseAllBut(session, before);
            continue;
        }
        const std::string wayName = way.control->Path();
        const std::optional<std::string> answer = AnswerTo(session, popup, same->point);
        ++tapped;
        leaves |= answer && *answer != "changes";
        tried.push_back(
            fmt::format("{} {}", way.isBackdrop ? "backdrop" : way.control->Name(), answer.value_or("holds")));
        const bool isPromised = !way.isBackdrop || (way.control && closers::Answers(*way.control));
        if (!answer && isPromised && excuses.holds.contains(key))
            excuses.seen.insert(key);
        else if (!answer && isPromised)
            faults.push_back(
                fmt::format("a tap on {} at {} leaves {} as it was", wayName, Describe(same->point), name));
        CloseAllBut(session, before);
    }
    std::cout << name << ": " << (tried.empty() ? "nothing to tap" : fmt::format("{}", fmt::join(tried, ", "))) << '\n';
    if (const auto reason = excuses.noWayOut.find(name); reason != excuses.noWayOut.end()) {
        if (leaves)
            faults.push_back(
                fmt::format("{} is said to offer no way out ({}), but one leads from it", name, reason->second));
        excuses.seen.insert(name);
    } else if (!leaves) {
        faults.push_back(fmt::format("{} offers no way out: {}", name,
                                     tried.empty() ? "nothing to tap" : fmt::format("{}", fmt::join(tried, ", "))));
    }
    return faults;
}

} // namespace

void AddCloserCommands(Script& script) {
    Session& session = script.session;
    auto excuses = std::make_shared<Excuses>();
    const auto excuse = [&script, excuses](const std::string& usage, const std::string& help,
                                           std::map<std::string, std::string> Excuses::* list) {
        script.Add(usage, help,
                   [&script, excuses, list, command = usage.substr(0, usage.find(' '))](const Words& words) {
                       if (words.Count() < 2)
                           throw std::runtime_error(command + " needs a name and the reason");
                       ((*excuses).*list)[words[0]] = words.From(1);
                       script.AtEnd([excuses, what = command + " " + words[0]] {
                           if (!excuses->seen.contains(what.substr(what.find(' ') + 1)))
                               throw std::runtime_error(what + ": no closes-all found it so");
                       });
                   });
    };
    excuse("no-way-out POPUP REASON...", "let closes-all pass the popup, which offers no way to leave it",
           &Excuses::noWayOut);
    excuse("holds POPUP/BUTTON REASON...",
           "let closes-all pass the button, which answers elsewhere than in the popup, or only with what a popup shown "
           "bare lacks",
           &Excuses::holds);
    excuse("untapped POPUP/BUTTON REASON...", "keep closes-all from tapping the button", &Excuses::untapped);
    script.Add("closes-all",
               "open each popup of the scenes in turn and tap each way it shows to leave it: its buttons and its "
               "backdrop; fail on a button that a tap leaves as it was, on a popup that no way closes or leads on "
               "from, or when no popup offered a way",
               [&session, excuses](const Words&) {
                   session.WaitUntil("the scene loader", [] { return !SceneLoader::IsLoading(); });
                   const std::set<const UIBasePopup*> before = closers::OpenPopups();
                   std::vector<std::string> faults;
                   int tapped = 0;
                   // A way to leave one may change the scene, and its popups with it.
                   const std::vector<UIBasePopup*> all = AllPopups();
                   const std::vector<engine::Handle<UIBasePopup>> popups(all.begin(), all.end());
                   for (UIBasePopup* popup : popups) {
                       if (popup && !before.contains(popup))
                           std::ranges::move(TryWays(session, *popup, before, *excuses, tapped),
                                             std::back_inserter(faults));
                   }
                   if (tapped == 0)
                       throw std::runtime_error("no popup of the scenes offered a way to leave it");
                   if (!faults.empty())
                       throw std::runtime_error(fmt::format("{}", fmt::join(faults, "; ")));
               });
}
