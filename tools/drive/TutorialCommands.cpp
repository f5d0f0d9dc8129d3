#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/Text.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialPopup.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/finding/Painted.h"
#include "ui/base/UIReactor.h"

#include <fmt/format.h>

#include <memory>

using engine::Object;
using engine::TracedShape;
using engine::Vec2;

namespace {

/// How long the pulse stays in one place before the hand is taken to point there for good.
constexpr float SettleTime = 1;
/// A whole bounce of the hand, out and back, over which its fingertip must stay on the control.
constexpr float BounceTime = 1;
/// How far the painted fingertip may lie from the middle of its pulse, as a part of the hand's size: a little more than
/// the hand's bounce.
constexpr float PulseReach = 0.2f;
constexpr const char* PulseReachSaid = "a fifth";
/// Fainter than this at its fingertip, the hand is not seen.
constexpr float Seen = 0.5f;
/// Fainter than this, a shape paints nothing to see.
constexpr float Faint = 0.1f;
/// A shape as opaque as this over a control hides it.
constexpr float Hiding = 0.9f;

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

/// The control under a point: the frontmost one that paints it, below the tutorial's own shapes. None when what paints
/// it frontmost is no part of a control.
const Object* ControlAt(const std::vector<TracedShape>& frame, Vec2 point, const Object& tutorial) {
    for (const TracedShape& shape : std::views::reverse(frame)) {
        if (!shape.owner || shape.owner->IsInside(tutorial) || !shape.box.Contains(point) ||
            finger::AlphaAt(shape, point) <= Faint)
            continue;
        const auto* reactor = shape.owner->GetInParents<UIReactor>();
        return reactor ? &reactor->GetObject() : nullptr;
    }
    return nullptr;
}

/// Why a player would not see the control at a point, if so: it paints nothing, or something hides it there. What the
/// tour paints, when one is given, hides nothing.
std::optional<std::string> Unseen(const std::vector<TracedShape>& frame, Vec2 point, const Object& control,
                                  const Object* tutorial) {
    bool painted = false;
    for (const TracedShape& shape : frame) {
        if (!shape.owner || (tutorial && shape.owner->IsInside(*tutorial)))
            continue;
        // A tab may paint only its icon and caption, with nothing between them where the hand points. A trace holds
        // only what shows after clipping.
        if (shape.owner->IsInside(control))
            painted |= shape.alpha > Faint;
        else if (painted && shape.box.Contains(point) && finger::AlphaAt(shape, point) >= Hiding)
            return "it lies under " + shape.owner->Path();
    }
    if (!painted)
        return "it paints nothing";
    return {};
}

/// What hides the hand's fingertip, if anything: the frontmost opaque shape that is no part of the tour painted over it
/// after the last shape of the hand that paints there.
const Object* OverHand(const finger::Pointing& hand, const std::vector<TracedShape>& frame, const Object& tutorial) {
    const auto painted = std::ranges::find_if(std::views::reverse(frame), [&](const TracedShape& shape) {
        return shape.owner == hand.hand && shape.box.Contains(hand.fingertip) &&
               finger::AlphaAt(shape, hand.fingertip) > Faint;
    });
    const Object* over = nullptr;
    for (auto shape = painted.base(); shape != frame.end(); ++shape) {
        if (shape->owner && !shape->owner->IsInside(tutorial) && shape->box.Contains(hand.fingertip) &&
            finger::AlphaAt(*shape, hand.fingertip) >= Hiding)
            over = shape->owner;
    }
    return over;
}

/// The words that the hand's ink lies over, if any: a text painted under it, and not hidden there by something opaque
/// painted between them, whose glyphs' ink and the hand's meet. Its own control's caption counts too, as the words that
/// say what a tap there does.
const Object* CoveredWords(const std::vector<TracedShape>& frame, const Object& hand, const Object& tutorial) {
    constexpr float Step = 1.5f;
    const auto seenThrough = [&](auto from, auto to, Vec2 point) {
        return std::none_of(from, to, [&](const TracedShape& shape) {
            return shape.owner && !shape.owner->IsInside(tutorial) && shape.box.Contains(point) &&
                   finger::AlphaAt(shape, point) >= Hiding;
        });
    };
    for (auto ink = frame.begin(); ink != frame.end(); ++ink) {
        if (ink->owner != &hand)
            continue;
        for (auto text = frame.begin(); text != ink; ++text) {
            if (!text->owner || text->owner->IsInside(tutorial) || !text->owner->Get<engine::Text>())
                continue;
            const Vec2 low = glm::max(text->box.Min(), ink->box.Min());
            const Vec2 high = glm::min(text->box.Max(), ink->box.Max());
            for (float y = low.y; y < high.y; y += Step) {
                for (float x = low.x; x < high.x; x += Step) {
                    if (finger::AlphaAt(*text, {x, y}) > Seen && finger::AlphaAt(*ink, {x, y}) > Seen &&
                        seenThrough(text + 1, ink, {x, y}))
                        return text->owner;
                }
            }
        }
    }
    return nullptr;
}

/// Why the hand does not show the player the control to tap, if it does not. `touched` is the one of the controls that
/// the fingertip lies on.
std::optional<std::string> Fault(const finger::Pointing& hand, const std::vector<TracedShape>& frame,
                                 const std::string& name, const std::vector<Object*>& controls, const Object* touched) {
    if (hand.size == 0)
        return fmt::format("the hand is not seen: it paints nothing, though its picture is placed with its fingertip "
                           "at {}",
                           Describe(hand.fingertip));
    if (hand.alpha < Seen)
        return fmt::format("the hand is not seen: its fingertip at {} is painted at alpha {:.2f}",
                           Describe(hand.fingertip), hand.alpha);
    if (const float off = glm::distance(hand.fingertip, hand.pulse); off > PulseReach * hand.size)
        return fmt::format("the hand's fingertip is painted at {}, {:.0f} pixels off its pulse at {}, more than {} of "
                           "the hand's size, {:.0f}",
                           Describe(hand.fingertip), off, Describe(hand.pulse), PulseReachSaid, hand.size);
    const Object& tutorial = hand.hand->GetInParents<TutorialPopup>()->GetObject();
    if (const Object* over = OverHand(hand, frame, tutorial))
        return fmt::format("the hand is not seen: its fingertip at {} lies under {}", Describe(hand.fingertip),
                           over->Path());
    if (const Object* words = CoveredWords(frame, *hand.hand, tutorial))
        return fmt::format("the hand with its fingertip at {} lies over the words of {}", Describe(hand.fingertip),
                           words->Path());
    if (const Object* under = ControlAt(frame, hand.fingertip, tutorial); under && !finger::IsUsable(*under))
        return fmt::format("the hand rests at {} on {}, which a tap cannot use", Describe(hand.fingertip),
                           under->Path());
    if (!touched)
        return fmt::format("the hand touches {}, beside {} {} (its pulse is at {})", Describe(hand.fingertip), name,
                           controls.empty() ? "" : Describe(finger::ScreenRect(*controls.back())),
                           Describe(hand.pulse));
    if (!finger::IsUsable(*touched))
        return fmt::format("the hand points at {}, which a tap cannot use", touched->Path());
    if (const auto unseen = Unseen(frame, hand.fingertip, *touched, &tutorial))
        return fmt::format("the hand points at {}, which is not seen at {}: {}", touched->Path(),
                           Describe(hand.fingertip), *unseen);
    return {};
}

/// Waits until the hand has shown the control for a whole bounce, its fingertip painted plainly on its pulse and on the
/// control, which shows there and takes taps, and, when `tap`, taps there, as a player would. Until the hand has come
/// to rest it may still show the step before; once it has, anything else, even for part of a bounce, is a fault.
void FollowHand(Session& session, const std::string& name, bool tap, HandShots& shots) {
    std::optional<engine::Vec2> pulse;
    double restingSince = 0;
    std::optional<double> touchingSince;
    session.WaitUntil("the hand to point at " + name, [&] {
        std::vector<TracedShape> frame;
        const auto hand = finger::TutorialHand(&frame);
        if (!hand || pulse != hand->pulse) {
            pulse = hand ? std::optional(hand->pulse) : std::nullopt;
            restingSince = session.PlayedSeconds();
            touchingSince.reset();
            return false;
        }
        const std::vector<Object*> controls = finger::FindAll(name);
        // Turned controls, such as the skill cards, are measured in their own space.
        const auto touched = std::ranges::find_if(controls, [&](const Object* control) {
            return control->LocalRect().Contains(engine::Canvas::ScreenToLocal(*control, hand->fingertip));
        });
        const std::optional<std::string> fault =
            Fault(*hand, frame, name, controls, touched == controls.end() ? nullptr : *touched);
        if (!fault) {
            if (!touchingSince)
                touchingSince = session.PlayedSeconds();
            const Object* hit = engine::input::HitTest(hand->fingertip);
            return session.PlayedSeconds() - *touchingSince >= BounceTime &&
                   (!tap ||
                    (hit && hit->IsInside(**touched) && finger::IsReady(**touched) && finger::CanPress(**touched)));
        }
        touchingSince.reset();
        if (controls.empty() || session.PlayedSeconds() - restingSince < SettleTime ||
            !std::ranges::all_of(controls, [](const Object* control) { return finger::IsReady(*control); }))
            return false;
        throw std::runtime_error(*fault);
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
    script.Add(
        "follow NAME...",
        "wait until the fingertip of the tutorial's hand is on each, and tap there; fail if it rests unseen, off "
        "its pulse, under something opaque that is no part of the tour, elsewhere, or on a control that is greyed or "
        "hidden",
        [&session, shots](const Words& words) {
            for (const std::string& name : words.All())
                FollowHand(session, name, true, *shots);
        });
    script.Add("pointed NAME", "the same, for one, without tapping it",
               [&session, shots](const Words& words) { FollowHand(session, words.From(0), false, *shots); });
    script.Add("hidden NAME...",
               "fail unless a player cannot see each where its middle is: it paints nothing there, or something "
               "opaque is painted over it, as over the close button of a popup behind the one opened from it",
               [&session](const Words& words) {
                   session.Runtime();
                   const std::vector<TracedShape> frame = engine::Renderer::Trace();
                   for (const std::string& name : words.All()) {
                       const Object& control = finger::Require(name);
                       const Vec2 middle = finger::ScreenRect(control).Center();
                       if (!Unseen(frame, middle, control, nullptr))
                           throw std::runtime_error(fmt::format("{} is seen at {}", name, Describe(middle)));
                   }
               });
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
