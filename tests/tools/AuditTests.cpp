#include "engine/tween/Tweens.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "tests/tools/TownScript.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Shipped.h"
#include "ui/base/UIText.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;

namespace {

/// The town on screen, looked over by the audit.
class Audit : public TownScript {
protected:
    Audit() : TownScript(true) {}

    static void SetText(std::string_view name, std::string text) {
        finger::Require(name).Get<engine::Text>()->SetText(std::move(text));
    }

    std::string FaultOf(const engine::Object& object) const {
        const auto found = session.GetAudit().Findings().find(object.Path());
        return found != session.GetAudit().Findings().end() ? found->second : "";
    }
};

TEST_F(Audit, FindsEachKindOfFaultThatStaysOnScreen) {
    ASSERT_THAT(session.GetAudit().Findings(), IsEmpty());
    EXPECT_THAT(session.GetAudit().ViewsSeen(), testing::IsSupersetOf({"HomeView", "LoginBonusPopup"}));

    SetText("txtQuestName", "A quest whose name goes on and on, far beyond the room that the panel has");
    SetText("btnQuest/caption", "");
    SetText("btnWorldSlot/caption", "\uE000");
    // A count of one, which its scene leaves to the code, is shown as nothing.
    SetText("pnlPickupQuest/pnlReward/caption", "");
    // A white picture without a sprite is a blank square, and so is a coloured one whose scene gave it a sprite. Other
    // coloured ones are patches of colour, of which the screen already has many.
    engine::Image *white = nullptr, *coloured = nullptr;
    for (engine::Image* each : finger::Require("homeView").GetAllInChildren<engine::Image>()) {
        if (each->GetSprite() && each->IsActiveAndEnabled())
            (each->Tint() == engine::White ? white : coloured) = each;
    }
    ASSERT_TRUE(white && coloured && shipped::IsGiven(coloured->GetObject().Path()));
    for (engine::Image* each : {white, coloured})
        each->SetSprite({});
    finger::Require("btnLoginBonus").SetAnchoredPosition({1000, 0});
    Play("wait 0.2");

    EXPECT_THAT(FaultOf(finger::Require("txtQuestName")), HasSubstr("overflows"));
    EXPECT_EQ(FaultOf(finger::Require("btnQuest/caption")), "blank");
    EXPECT_THAT(FaultOf(finger::Require("btnWorldSlot/caption")), HasSubstr("no glyph"));
    EXPECT_EQ(FaultOf(finger::Require("pnlPickupQuest/pnlReward/caption")), "");
    EXPECT_EQ(FaultOf(white->GetObject()), "no sprite");
    EXPECT_EQ(FaultOf(coloured->GetObject()), "no sprite");
    EXPECT_THAT(FaultOf(finger::Require("btnLoginBonus")), HasSubstr("off the screen"));
    // The edge of the screen cuts as a mask does.
    EXPECT_THAT(FaultOf(finger::Require("btnLoginBonus/caption")), HasSubstr("clipped"));
}

TEST_F(Audit, FindsATextThatAMaskCutsUnlessItsRowIsScrolledPartlyOut) {
    Play("press btnQuest\nwait 0.5");
    const engine::Object& rows = finger::Require("scrQuest/content");
    const engine::Rect view = finger::ScreenRect(*rows.Parent());
    engine::Object *whole = nullptr, *partial = nullptr;
    for (engine::Object* row : rows.Children()) {
        if (!row->IsActive())
            continue;
        const engine::Rect rect = finger::ScreenRect(*row);
        if (rect.Min().y >= view.Min().y && rect.Max().y <= view.Max().y)
            whole = row;
        else if (rect.Max().y > view.Min().y && rect.Min().y < view.Max().y)
            partial = row;
    }
    ASSERT_TRUE(whole && partial);
    // Rows share their paths, by which the audit keeps what it finds.
    partial->SetName("partlyShown");
    // Moved sideways with its rectangle, partly out of the list's viewport, so it does not overflow.
    for (const engine::Object* row : {whole, partial})
        row->Find("txtQuestName")->SetAnchoredPosition({120, 0});
    Play("wait 0.2");

    EXPECT_THAT(FaultOf(*whole->Find("txtQuestName")), HasSubstr("clipped"));
    EXPECT_EQ(FaultOf(*partial->Find("txtQuestName")), "");
}

TEST_F(Audit, TriesInATextThatShowsARowOfATableEveryOtherRowAndPutsItsOwnBack) {
    engine::Object& name = finger::Require("pnlPickupQuest/txtQuestName");
    auto& label = *name.Get<engine::Text>();
    const std::string shown = label.GetText();
    // Room for the name on show once shrunk, not for the longer names of other quests.
    const float width = label.PreferredWidth() * 0.8f;
    name.SetSizeDelta(name.SizeDelta() - engine::Vec2(name.Size().x - width, 0));
    Play("wait 0.2");

    const auto& findings = session.GetAudit().Findings();
    const auto tried = findings.lower_bound(name.Path() + " as quest.name_key");
    ASSERT_NE(tried, findings.end());
    EXPECT_THAT(tried->first, testing::StartsWith(name.Path() + " as quest.name_key"));
    EXPECT_THAT(tried->second, HasSubstr("overflows by"));
    EXPECT_EQ(FaultOf(name), "");
    EXPECT_EQ(label.GetText(), shown);
}

TEST_F(Audit, NamesALabelThatShowsATablesWordsWithoutDeclaringThem) {
    const auto& name = *finger::Require("pnlPickupQuest/txtQuestName").Get<UIText>();
    SetText("btnQuest/caption", name.Source());
    Play("wait 0.2");

    const auto& findings = session.GetAudit().Findings();
    const auto found = findings.find(finger::Require("btnQuest/caption").Path() + " words");
    ASSERT_NE(found, findings.end());
    EXPECT_THAT(found->second, HasSubstr("shows the words of quest.name_key"));
    EXPECT_THAT(found->second, HasSubstr("but declares none"));
    EXPECT_FALSE(findings.contains(name.GetObject().Path() + " words"));
}

TEST_F(Audit, FindsAStillTextThatFadesIntoWhatIsAroundIt) {
    // Outlined white words over the sea, faint enough to be lost in it, and others as they are.
    finger::Require("btnQuest/caption").Get<engine::Text>()->SetAlpha(0.2f);
    // Frames are drawn for it at most about twice a second.
    Play("wait 1");
    EXPECT_THAT(session.GetAudit().Findings(),
                testing::Contains(testing::Pair(finger::Require("btnQuest/caption").Path() + " fades",
                                                HasSubstr("less than 3:1, with \"Quests\""))));
    EXPECT_THAT(session.GetAudit().Findings(),
                Not(testing::Contains(Key(finger::Require("btnWorldSlot/caption").Path() + " fades"))));
}

TEST_F(Audit, FindsATextThatLeavesTheScreenOnlyAtTheHeightOfItsShake) {
    // A button near the left edge tips over and back, then rests: at rest its caption is whole, and not at the top of a
    // swing, which lasts less than a look.
    engine::Object& button = finger::Require("btnQuest");
    engine::tween::Sequence(&button)
        .Append(engine::tween::LocalRotate(button, {0, 0, -50}, 0.1f))
        .Append(engine::tween::LocalRotate(button, {0, 0, 0}, 0.1f))
        .AppendInterval(0.3f)
        .SetLoops(engine::Tween::Endless);
    Play("wait 2");
    const std::string caption = finger::Require("btnQuest/caption").Path();
    EXPECT_THAT(session.GetAudit().Findings(),
                testing::Contains(testing::Pair(caption + " off the screen", HasSubstr("with \"Quests\""))));
    EXPECT_THAT(session.GetAudit().Findings(), Not(testing::Contains(Key(caption))));
}

TEST_F(Audit, LetsPassWhatIsOnlyInMotion) {
    // Gone again by the next look, as a text that is being typed or a control that flies in.
    SetText("btnQuest/caption", "");
    Play("wait 0.05");
    SetText("btnQuest/caption", "Quests");
    Play("wait 0.2");
    EXPECT_THAT(session.GetAudit().Findings(), Not(testing::Contains(Key(finger::Require("btnQuest/caption").Path()))));
}

} // namespace
