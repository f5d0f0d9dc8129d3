/*
 * Opens the popups for merging, for a character's details and for the wanderer, taps their
 * buttons, and checks what they list, lock and answer. Guards are made in memory from a kind and a
 * rarity, go into the merge popup as a list, and come back as the buttons that it offers. The
 * helpers for showing and choosing settle the scene, so that the next check sees a finished state.
 */
#include "app/AppText.h"
#include "engine/core/Errors.h"
#include "rules/progress/DropCharaInfo.h"
#include "screens/character/CharaDetailPopup.h"
#include "screens/character/CharaDropEventPopup.h"
#include "screens/character/CharaMergePopup.h"
#include "tests/support/Finding.h"
#include "tests/support/SceneTest.h"

namespace {

class CharacterScreens : public SceneTest {
protected:
    CharacterScreens() : SceneTest("TestCharacters") {}

    CharaStatusPtr Guard(int kind, int rarity) {
        DBMCharacter master;
        master.character_kind = kind;
        auto status = std::make_shared<CharaStatus>(master);
        // Uids count up from 1 in the order of the calls. A braced list evaluates its elements
        // from left to right, so the fourth Guard() in one has uid 4.
        status->SetCharacter({.character_uid = ++m_LastUId, .rarity = rarity, .lv = 1});
        return status;
    }

    /// Opens the merge popup, and answers the buttons that it lists.
    std::vector<CharacterButton*> ShowMerge(const CharaStatusList& guards) {
        The<CharaMergePopup>().ShowMerge(nullptr, guards, {});
        Settle();
        return At("charaMergePopup").GetAllInChildren<CharacterButton>(false);
    }

    void Choose(const CharacterButton* button) {
        Tap(button->GetObject());
        Settle();
    }

private:
    int64_t m_LastUId = 0;
};

TEST_F(CharacterScreens, MergingOffersPairsBelowTheTopRarityAndLocksOutTheOtherPairs) {
    // Rarity 5 is the top, and the guard of rarity 2 has no partner. That leaves uids 4 to 7: a
    // pair of kind 1, then a pair of kind 2.
    const auto buttons =
        ShowMerge({Guard(1, 5), Guard(1, 5), Guard(1, 2), Guard(1, 1), Guard(1, 1), Guard(2, 1), Guard(2, 1)});
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[0]->charaStatus()->CharacterUId(), 4);

    Choose(buttons[0]);
    EXPECT_TRUE(buttons[2]->IsSelectLock());
    Choose(buttons[1]);
    EXPECT_TRUE(IsShown("charaMergePopup/btnDecide"));
    EXPECT_FALSE(buttons[0]->IsInteractable());
    // The choices come undone in reverse: the first button is fixed while the second is chosen,
    // and only giving up both unlocks the other kind.
    Choose(buttons[1]);
    EXPECT_FALSE(IsShown("charaMergePopup/btnDecide"));
    Choose(buttons[0]);
    EXPECT_FALSE(buttons[0]->IsBadgeVisible());
    EXPECT_FALSE(buttons[2]->IsSelectLock());
}

TEST_F(CharacterScreens, ARejectedMergeLeavesThePopupUsable) {
    The<CharaMergePopup>().onMerge = {this, [] { throw std::runtime_error("rejected"); }};
    for (const CharacterButton* button : ShowMerge({Guard(1, 1), Guard(1, 1)}))
        Choose(button);
    Press(runtime, "charaMergePopup/btnDecide");
    // The error is collected instead of escaping from the press, and the merge's effect does not
    // start.
    EXPECT_EQ(engine::errors::Take().size(), 1u);
    EXPECT_FALSE(IsShown("starEffect"));
    Press(runtime, "charaMergePopup/btnClose");
    EXPECT_FALSE(IsShown("charaMergePopup"));
}

TEST_F(CharacterScreens, ACharacterWhoIsGoneOpensNoDetailsButStillAnswers) {
    int answers = 0;
    // The null status is the character who is gone. The callback runs within the call, before the
    // scene is settled.
    The<CharaDetailPopup>().ShowCharaDetail(nullptr, 0, nullptr, {this, [&] { ++answers; }});
    EXPECT_FALSE(IsShown("charaDetailPopup"));
    EXPECT_EQ(answers, 1);
}

TEST_F(CharacterScreens, TheWandererCostsAnAdvertUnlessThoseAreFree) {
    using enum CharaDropEventPopup::DoneAction;
    for (const bool isFree : {true, false}) {
        // None remains if the press reports nothing, and equals neither expected answer.
        auto answer = None;
        The<CharaDropEventPopup>().ShowCharaDrop(nullptr, {}, isFree, {this, [&](auto given) { answer = given; }});
        Settle();
        EXPECT_EQ(TextOf(The<CharaDropEventPopup>(), "lblDoneHint"),
                  AppText::GetStr(isFree ? "msg_ad_free_chara_drop" : "msg_ad_use_chara_drop"));
        EXPECT_NE(IsShown("btnAdPlay"), isFree);
        Press(runtime, isFree ? "charaDropEventPopup/btnDecide" : "btnAdPlay");
        EXPECT_EQ(answer, isFree ? Decide : AdPlay);
    }
}

} // namespace
