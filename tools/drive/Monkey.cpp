#include "app/SceneLoader.h"
#include "data/DBModel.h"
#include "data/player/DBTMaterial.h"
#include "engine/core/Time.h"
#include "engine/scene/Screen.h"
#include "rules/player/UserModel.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UIClickable.h"
#include "ui/base/UIClickablePanel.h"

#include <iostream>
#include <random>

using engine::Object;
using engine::Vec2;

namespace {

/// Touches the game at random, mostly where there is something to touch, and checks after each touch that it is sound.
class Monkey {
public:
    explicit Monkey(Session& session)
        : m_Session(session), m_Random(session.options.seed + static_cast<int>(session.PlayedSeconds())) {}

    void Act() {
        std::vector<Vec2> controls;
        m_Session.WaitUntil("anything to take a tap", [&] { return !(controls = UsableControls()).empty(); });
        const Vec2 control = controls[Below(controls.size())];
        const Vec2 anywhere = Anywhere();
        const size_t choice = Below(100);
        if (choice < 62) {
            finger::Tap(m_Session, control);
        } else if (choice < 86) {
            finger::Tap(m_Session, anywhere);
        } else if (choice < 93) {
            finger::Drag(m_Session, anywhere, Anywhere(), 0.1f, 0.2f);
        } else if (choice < 99) {
            finger::Hold(m_Session, control, 1.2f);
        } else {
            m_Session.Runtime().Suspend();
            m_Session.Runtime().Resume();
        }
        // Often too soon for the screen to have answered, and now and then long enough for a fight to go on.
        constexpr float Pauses[] = {0, 0.05f, 0.15f, 0.15f, 0.4f, 0.4f, 0.4f, 2};
        m_Session.Wait(Pauses[Below(std::size(Pauses))]);
        CheckPlayer();
        CheckTime();
    }

private:
    /// A choice on the map stops time without a popup, until the map is tapped again.
    static constexpr int MaxTouchesInStoppedTime = 100;

    size_t Below(size_t count) { return m_Random() % count; }
    Vec2 Anywhere() { return {Below(engine::screen::Width()), Below(engine::screen::Height())}; }

    static std::vector<Vec2> UsableControls() {
        std::vector<Vec2> points;
        for (const Object* scene : engine::scenes::All()) {
            for (const engine::Component* component : scene->GetAllInChildren<engine::Component>()) {
                const bool isControl =
                    dynamic_cast<const UIClickable*>(component) || dynamic_cast<const UIClickablePanel*>(component);
                if (isControl && finger::CanPress(component->GetObject()))
                    points.push_back(finger::ScreenRect(component->GetObject()).Center());
            }
        }
        return points;
    }

    static void CheckPlayer() {
        if (!DBModel::Instance().IsLoadData())
            return;
        const DBTUser user = UserModel::Instance().GetUser();
        if (user.gold < 0 || user.free_gem < 0)
            throw std::runtime_error("gold or gems are negative");
        for (const DBTMaterial& material : DBModel::Instance().dbTMaterialCache().Records()) {
            if (material.count < 0)
                throw std::runtime_error("material " + std::to_string(material.material_id) + " is negative");
        }
    }

    void CheckTime() {
        const bool isExcused = engine::TimeScale() > 0 || engine::scenes::FindComponent<UIBasePopup>();
        m_TouchesInStoppedTime = isExcused ? 0 : m_TouchesInStoppedTime + 1;
        if (m_TouchesInStoppedTime > MaxTouchesInStoppedTime)
            throw std::runtime_error("game time has been left stopped");
    }

    Session& m_Session;
    std::mt19937 m_Random;
    int m_TouchesInStoppedTime = 0;
};

} // namespace

void AddMonkeyCommands(Script& script) {
    Session& session = script.session;
    script.Add("monkey TAPS", "tap, drag, hold and suspend at random; fail on a dead screen or a debt",
               [&](const Words& words) {
                   Monkey monkey(session);
                   for (int touch = 1; touch <= words.Int(0); ++touch) {
                       try {
                           monkey.Act();
                       } catch (const std::exception& error) {
                           throw std::runtime_error("at touch " + std::to_string(touch) + ": " + error.what());
                       }
                   }
               });
    script.Add("popups", "list the popups that have been open, under --audit", [&](const Words&) {
        for (const std::string& name : session.GetAudit().PopupsSeen())
            std::cout << name << '\n';
    });
}
