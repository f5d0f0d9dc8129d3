#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/widget/Canvas.h"
#include "screens/tutorial/TutorialManager.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

#include <fmt/format.h>

#include <memory>

namespace {

/// How long the pulse stays in one place before the hand is taken to point there for good.
constexpr float SettleTime = 1;
/// A whole bounce of the hand, out and back, over which its fingertip must stay on the control.
constexpr float BounceTime = 1;

/// Pictures of the hand, one each time it is found on its control.
struct HandShots {
    std::optional<std::string> prefix;
    int taken = 0;
};

std::string Describe(engine::Vec2 point) {
    return fmt::format("({:.0f}, {:.0f})", point.x, engine::screen::Size().y - point.y);
}

std::string Describe(const engine::Rect& rect) {
    return fmt::format("[{:.0f} {:.0f} {:.0f}x{:.0f}]", rect.x, engine::screen::Size().y - rect.Max().y, rect.width,
                       rect.height);
}

/// Waits until the fingertip of the tutorial's hand has stayed on the control for a whole bounce and, when `tap`, taps
/// there, as a player would. Until the hand has come to rest it may still show the step before; once it has, pointing
/// anywhere else, even for part of a bounce, is a fault.
void FollowHand(Session& session, const std::string& name, bool tap, HandShots& shots) {
    std::optional<engine::Vec2> pulse;
    double restingSince = 0;
    std::optional<double> touchingSince;
    session.WaitUntil("the hand to point at " + name, [&] {
        const auto hand = finger::TutorialHand();
        if (!hand || pulse != hand->pulse) {
            pulse = hand ? std::optional(hand->pulse) : std::nullopt;
            restingSince = session.PlayedSeconds();
            touchingSince.reset();
            return false;
        }
        const std::vector<engine::Object*> controls = finger::FindAll(name);
        // Turned controls, such as the skill cards, are measured in their own space.
        const auto touched = std::ranges::find_if(controls, [&](const engine::Object* control) {
            return control->LocalRect().Contains(engine::Canvas::ScreenToLocal(*control, hand->fingertip));
        });
        if (touched != controls.end()) {
            if (!touchingSince)
                touchingSince = session.PlayedSeconds();
            const engine::Object* hit = engine::input::HitTest(hand->fingertip);
            return session.PlayedSeconds() - *touchingSince >= BounceTime &&
                   (!tap ||
                    (hit && hit->IsInside(**touched) && finger::IsReady(**touched) && finger::CanPress(**touched)));
        }
        touchingSince.reset();
        if (controls.empty() || session.PlayedSeconds() - restingSince < SettleTime ||
            !std::ranges::all_of(controls, [](const engine::Object* control) { return finger::IsReady(*control); }))
            return false;
        throw std::runtime_error(fmt::format("the hand touches {}, beside {} {} (its pulse is at {})",
                                             Describe(hand->fingertip), name,
                                             Describe(finger::ScreenRect(*controls.back())), Describe(hand->pulse)));
    });
    if (shots.prefix)
        session.Shot(fmt::format("{}-{:02}.png", *shots.prefix, ++shots.taken));
    if (tap) {
        finger::Tap(session, finger::TutorialHand()->fingertip);
        session.Wait(finger::ReactionTime);
    }
}

void ReadMessages(Session& session, const Words& words) {
    std::set<TutorialStep> unread;
    for (size_t i = 0; i < words.Count(); ++i)
        unread.insert(TutorialStep(words.Int(i)));
    while (!unread.empty()) {
        session.WaitUntil("the message of step " + words.From(0), [&] {
            return finger::Find("confirmMessagePopup") && unread.contains(TutorialManager::Instance().tutorialStep());
        });
        const TutorialStep step = TutorialManager::Instance().tutorialStep();
        finger::Press(session, "confirmMessagePopup/btnDecide");
        session.WaitUntil("the step to be done", [step] { return TutorialManager::Instance().IsDoneStep(step); });
        unread.erase(step);
    }
}

} // namespace

void AddTutorialCommands(Script& script) {
    Session& session = script.session;
    auto shots = std::make_shared<HandShots>();
    script.Add("follow NAME...",
               "wait until the fingertip of the tutorial's hand is on each, and tap there; fail if it rests elsewhere",
               [&session, shots](const Words& words) {
                   for (const std::string& name : words.All())
                       FollowHand(session, name, true, *shots);
               });
    script.Add("pointed NAME", "the same, for one, without tapping it",
               [&session, shots](const Words& words) { FollowHand(session, words.From(0), false, *shots); });
    script.Add("hand-shots PREFIX",
               "from now on, draw PREFIX-01.png and on each time the hand is on its control; fail if none is drawn",
               [&script, shots](const Words& words) {
                   *shots = {words[0]};
                   script.AtEnd([shots, prefix = words[0]] {
                       if (shots->prefix == prefix && shots->taken == 0)
                           throw std::runtime_error("hand-shots " + prefix + " found the hand on no control");
                   });
               });
    script.Add("read STEP...", "wait for the messages of these tutorial steps, in any order, and close them",
               [&](const Words& words) { ReadMessages(session, words); });
}
