#include "engine/input/Input.h"
#include "engine/widget/Canvas.h"
#include "screens/tutorial/TutorialManager.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

#include <optional>

namespace {

/// How far beyond the fingertip, in canvas units, a player taps.
constexpr float Reach = 5;

/// The screen point that the tutorial's hand shows, while it does.
std::optional<engine::Vec2> PointedAt() {
    const engine::Object* pointer = finger::Find("tutorialPopup/rtAction");
    if (!pointer)
        return {};
    const std::pair<const char*, engine::Vec2> hands[] = {
        {"handLeft", {-1, 0}}, {"handRight", {1, 0}}, {"handTop", {0, 1}}, {"handBottom", {0, -1}}};
    for (const auto& [name, direction] : hands) {
        if (pointer->Find(name)->IsActive())
            return engine::Canvas::LocalToScreen(*pointer, direction * Reach);
    }
    return {};
}

void FollowHand(Session& session, const std::string& name) {
    session.WaitUntil("the hand to point at " + name, [&] {
        const auto point = PointedAt();
        const engine::Object* hit = point ? engine::input::HitTest(*point) : nullptr;
        return hit && std::ranges::any_of(finger::FindAll(name), [hit](const engine::Object* control) {
                   return hit->IsInside(*control) && finger::IsReady(*control) && finger::CanPress(*control);
               });
    });
    finger::Tap(session, *PointedAt());
    session.Wait(finger::ReactionTime);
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
    script.Add("follow NAME...", "wait until the tutorial's hand points at each, and tap there",
               [&](const Words& words) {
                   for (const std::string& name : words.All())
                       FollowHand(session, name);
               });
    script.Add("read STEP...", "wait for the messages of these tutorial steps, in any order, and close them",
               [&](const Words& words) { ReadMessages(session, words); });
}
