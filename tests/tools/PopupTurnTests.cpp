#include "engine/scene/ComponentType.h"
#include "engine/scene/Scenes.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Shipped.h"
#include "ui/base/UIBasePopup.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

/// The classes of the popups that the game's scenes hold. A popup made from a template for each showing, as the
/// stand-ins of the system's screens are, is never asked twice.
std::set<std::string> PopupClasses() {
    std::set<std::string> popups;
    for (const std::string& name : shipped::SceneViewClasses()) {
        if (dynamic_cast<UIBasePopup*>(engine::ComponentType::Find(name)->create().get()))
            popups.insert(name);
    }
    return popups;
}

/// The game on a device of its own.
struct Player {
    Session session{{}};
    Script script{session};
};

/// Each popup of the game, asked to show again while it shows, as a late event of the system may ask it.
class EveryPopup : public testing::Test {
protected:
    /// On a new device.
    void Start() {
        player.reset();
        player.emplace();
    }

    void Play(const std::string& lines) {
        std::istringstream stream(lines);
        player->script.Run(stream, "test");
    }

    /// Tries one closed popup of each class on hand that has not been tried yet.
    void TryThoseOnHand() {
        std::vector<engine::Handle<UIBasePopup>> popups;
        for (const engine::Object* scene : engine::scenes::All()) {
            for (UIBasePopup* popup : scene->GetAllInChildren<UIBasePopup>(true))
                popups.emplace_back(popup);
        }
        for (const engine::Handle<UIBasePopup>& popup : popups) {
            if (popup && !popup->IsVisible() &&
                tried.insert(std::string(engine::ComponentType::Of(*popup).name)).second)
                Try(*popup);
        }
    }

    /// Two requests over two parents, the second made while the first is still coming into view, and two closes.
    void Try(UIBasePopup& popup) {
        const std::string name(engine::ComponentType::Of(popup).name);
        Session& session = player->session;
        engine::Object& holder = engine::Object::Create("parents");
        UIView* parents[] = {&engine::Object::Create("first", &holder).Add<UIView>(),
                             &engine::Object::Create("second", &holder).Add<UIView>()};
        int closes[] = {0, 0};
        for (int i : {0, 1}) {
            popup.ShowModal(parents[i], {parents[i], [&closes, i] { ++closes[i]; }});
            session.Step();
        }
        for (int close = 0; close < 2; ++close) {
            session.Wait(1);
            popup.Hide();
        }
        session.Wait(1);
        for (int i : {0, 1}) {
            EXPECT_FALSE(parents[i]->IsLocked()) << name << " left parent " << i << " locked";
            EXPECT_EQ(closes[i], 1) << name << " closed the showing over parent " << i << " so often";
        }
        EXPECT_FALSE(popup.IsVisible()) << name;
        holder.Destroy();
        session.Step();
    }

    std::optional<Player> player;
    std::set<std::string> tried;
};

TEST_F(EveryPopup, ServesARequestMadeWhileItShowsOnceItHasClosed) {
    // The terms wait for the first start's agreement, and the title's other popups are closed meanwhile.
    Start();
    Play("until btnAgree");
    TryThoseOnHand();
    Start();
    Play("options --scene Home\nskip-tutorial\ninclude " SOURCE_DIR "/tests/scripts/steps/enter-town.drive\n"
         "gone pnlPassDay");
    TryThoseOnHand();
    Play("explore hardest\nuntil playView\nwait 1");
    TryThoseOnHand();

    std::vector<std::string> untried;
    std::ranges::set_difference(PopupClasses(), tried, std::back_inserter(untried));
    EXPECT_GT(tried.size(), 1) << "no popup was on hand";
    EXPECT_THAT(untried, testing::IsEmpty()) << "popups of the game's scenes that no scene tried had on hand";
}

} // namespace
