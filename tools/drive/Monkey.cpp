#include "app/SceneLoader.h"
#include "data/DBModel.h"
#include "data/player/DBTMaterial.h"
#include "engine/core/Time.h"
#include "engine/scene/Screen.h"
#include "rules/player/UserModel.h"
#include "tools/drive/Closers.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UIBaseView.h"
#include "ui/base/UIClickable.h"
#include "ui/base/UIClickablePanel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <random>
#include <set>

using engine::Object;
using engine::Vec2;

namespace {

/// Touches the game at random, mostly where there is something to touch, and checks after each touch that it is sound.
class Monkey : public engine::Tracked {
public:
    explicit Monkey(Session& session)
        : m_Session(session), m_Random(session.options.seed + static_cast<int>(session.PlayedSeconds())) {
        // Watched on every frame: a popup that closes may be shown again at once for a request that waited.
        session.AfterEachStep([closing = std::weak_ptr(m_Closing)] {
            if (const auto watched = closing.lock())
                watched->Watch();
        });
    }
    ~Monkey() { StopListening(); }

    void Act() {
        std::vector<engine::Component*> controls;
        m_Session.WaitUntil("anything to take a tap", [&] { return !(controls = UsableControls()).empty(); });
        engine::Component& chosen = *controls[Below(controls.size())];
        const Vec2 control = finger::ScreenRect(chosen.GetObject()).Center();
        const Vec2 anywhere = Anywhere();
        const size_t choice = Below(100);
        StopListening();
        if (choice < 62) {
            Listen(chosen);
            finger::Tap(m_Session, control);
        } else if (choice < 86) {
            finger::Tap(m_Session, anywhere);
        } else if (choice < 93) {
            finger::Drag(m_Session, anywhere, Anywhere(), 0.1f, 0.2f);
        } else if (choice < 99) {
            Listen(chosen);
            finger::Hold(m_Session, control, 1.2f);
        } else {
            m_Session.Runtime().Suspend();
            m_Session.Runtime().Resume();
        }
        // Often too soon for the screen to have answered, and now and then long enough for a fight to go on.
        constexpr float Pauses[] = {0, 0.05f, 0.15f, 0.15f, 0.4f, 0.4f, 0.4f, 2};
        m_Session.Wait(Pauses[Below(std::size(Pauses))]);
        NotePopups();
        CheckPlayer();
        CheckTimeAndLocks();
        m_Closing->Check(m_Session);
    }

    /// Of all the popups that the scenes held meanwhile, those that were open after some touch, and the others.
    const std::set<std::string>& Reached() const { return m_Reached; }
    std::set<std::string> NotReached() const {
        std::set<std::string> rest;
        std::ranges::set_difference(m_Known, m_Reached, std::inserter(rest, rest.end()));
        return rest;
    }
    /// Fails unless the touches tried the game: enough of them answered by a control with a click, and some after which
    /// the player could be checked. A monkey may well spend all its touches among popups, so time and locks need not
    /// have been checked.
    void CheckTried(int touches) const {
        if (m_Answered < std::ceil(MinAnsweredShare * touches))
            throw std::runtime_error(fmt::format("controls answered only {} of {} touches", m_Answered, touches));
        if (m_PlayerChecks == 0)
            throw std::runtime_error(fmt::format("no player was there to check after any of {} touches", touches));
    }

private:
    /// Touches in a row that may find time stopped, or a screen locked, with no popup open to explain it. A choice on
    /// the map stops time without a popup until the map is tapped again, and a screen locks itself while it changes:
    /// over many seeds, neither has lasted 20 touches. It must stay well below the touches of the shortest monkey, or
    /// that monkey could never fail.
    static constexpr int MaxUnexplainedTouches = 40;
    /// Of the touches, about two in three go to a control, and most of those are answered.
    static constexpr double MinAnsweredShare = 0.1;

    size_t Below(size_t count) { return m_Random() % count; }
    Vec2 Anywhere() { return {Below(engine::screen::Width()), Below(engine::screen::Height())}; }

    static std::vector<engine::Component*> UsableControls() {
        std::vector<engine::Component*> controls;
        for (const Object* scene : engine::scenes::All()) {
            for (engine::Component* component : scene->GetAllInChildren<engine::Component>()) {
                const bool isControl =
                    dynamic_cast<const UIClickable*>(component) || dynamic_cast<const UIClickablePanel*>(component);
                if (isControl && finger::CanPress(component->GetObject()))
                    controls.push_back(component);
            }
        }
        return controls;
    }

    /// A popup that a click on one of its ways to close it should have closed.
    struct Closing {
        engine::Handle<const UIBasePopup> popup;
        std::string way;
        int64_t clickFrame = 0;
        /// Those that were open at the click: one that opens after it, over the popup, may hold it open.
        std::set<const UIBasePopup*> open;

        void Start(const UIBasePopup& closed, const engine::Object& control, int64_t frame) {
            popup = &closed;
            way = control.Path();
            clickFrame = frame;
            open = closers::OpenPopups();
        }
        void Watch() {
            if (popup && (closers::IsClosing(*popup) ||
                          std::ranges::any_of(closers::OpenPopups(),
                                              [&](const UIBasePopup* each) { return !open.contains(each); })))
                popup = nullptr;
        }
        /// A popup closes in a fraction of a second.
        void Check(const Session& session) const {
            if (popup && session.Frames() - clickFrame > std::lround(1 / Session::FrameTime))
                throw std::runtime_error(
                    fmt::format("{} stayed open for a second after a tap on {}", popup->GetObject().Name(), way));
        }
    };

    /// Counts a click of the control until the next touch: a button may answer after its blink. A click of a way to
    /// close a popup must close it.
    void Listen(engine::Component& control) {
        m_Listened = &control;
        const auto answered = [this, closed = engine::Handle<const UIBasePopup>(closers::Closes(control.GetObject())),
                               object = engine::Handle<engine::Object>(&control.GetObject())] {
            ++m_Answered;
            if (closed && object && !m_Closing->popup)
                m_Closing->Start(*closed, *object, m_Session.Frames());
        };
        if (auto* clickable = dynamic_cast<UIClickable*>(&control))
            clickable->onClick.Add(this, answered);
        else if (auto* panel = dynamic_cast<UIClickablePanel*>(&control))
            panel->onClick.Add(this, answered);
    }

    void StopListening() {
        engine::Component* control = std::exchange(m_Listened, nullptr);
        if (auto* clickable = dynamic_cast<UIClickable*>(control))
            clickable->onClick.Remove(this);
        else if (auto* panel = dynamic_cast<UIClickablePanel*>(control))
            panel->onClick.Remove(this);
    }

    void CheckPlayer() {
        if (!DBModel::Instance().IsLoadData())
            return;
        ++m_PlayerChecks;
        const DBTUser user = UserModel::Instance().GetUser();
        if (user.gold < 0 || user.free_gem < 0)
            throw std::runtime_error("gold or gems are negative");
        for (const DBTMaterial& material : DBModel::Instance().dbTMaterialCache().Records()) {
            if (material.count < 0)
                throw std::runtime_error("material " + std::to_string(material.material_id) + " is negative");
        }
    }

    void NotePopups() {
        for (const Object* scene : engine::scenes::All()) {
            for (const UIBasePopup* popup : scene->GetAllInChildren<UIBasePopup>(true)) {
                const Object& object = popup->GetObject();
                m_Known.insert(object.Name());
                if (object.IsActiveInHierarchy())
                    m_Reached.insert(object.Name());
            }
        }
    }

    /// A popup stops time and locks the screen below it; without one, neither may last. A popup that opens meanwhile
    /// excuses the touches for which it is open, but does not end the count.
    void CheckTimeAndLocks() {
        if (engine::scenes::FindComponent<UIBasePopup>())
            return;
        const bool isStopped = engine::TimeScale() <= 0;
        m_StoppedTouches = isStopped ? m_StoppedTouches + 1 : 0;
        if (m_StoppedTouches > MaxUnexplainedTouches)
            throw std::runtime_error("game time has been left stopped");
        const auto locked = LockedScreen();
        m_LockedTouches = locked.empty() || SceneLoader::IsLoading() ? 0 : m_LockedTouches + 1;
        if (m_LockedTouches > MaxUnexplainedTouches)
            throw std::runtime_error(locked + " has been left locked");
    }

    /// The path of a screen that is locked, or nothing.
    static std::string LockedScreen() {
        for (const Object* scene : engine::scenes::All()) {
            for (const UIBaseView* screen : scene->GetAllInChildren<UIBaseView>()) {
                if (screen->IsLocked())
                    return screen->GetObject().Path();
            }
        }
        return "";
    }

    Session& m_Session;
    std::mt19937 m_Random;
    int m_StoppedTouches = 0, m_LockedTouches = 0;
    engine::Handle<engine::Component> m_Listened;
    int m_Answered = 0, m_PlayerChecks = 0;
    std::shared_ptr<Closing> m_Closing = std::make_shared<Closing>();
    std::set<std::string> m_Known, m_Reached;
};

} // namespace

void AddMonkeyCommands(Script& script) {
    Session& session = script.session;
    script.Add(
        "monkey TAPS",
        "tap, drag, hold and suspend at random; fail on a dead screen or a debt, or on touches that tried nothing; "
        "list the popups reached",
        [&](const Words& words) {
            const int touches = words.Int(0);
            if (touches < 1)
                throw std::runtime_error("a monkey needs a touch at least");
            Monkey monkey(session);
            for (int touch = 1; touch <= touches; ++touch) {
                try {
                    monkey.Act();
                } catch (const std::exception& error) {
                    throw std::runtime_error("at touch " + std::to_string(touch) + ": " + error.what());
                }
            }
            std::cout << fmt::format("popups reached: {}\npopups not reached: {}\n", fmt::join(monkey.Reached(), " "),
                                     fmt::join(monkey.NotReached(), " "));
            monkey.CheckTried(touches);
        });
    script.Add("popups", "list the popups that have been open, under --audit", [&](const Words&) {
        // Without the audit's looks, none would be listed.
        if (!session.options.audit)
            throw std::runtime_error("popups are noted only under --audit");
        for (const std::string& name : session.GetAudit().PopupsSeen())
            std::cout << name << '\n';
    });
}
