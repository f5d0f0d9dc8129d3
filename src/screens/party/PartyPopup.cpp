/*
 * Runs the party popup on two pages over the same lists: one where clicks show a character's
 * details, and one where badges turn clicks into adding or removing members. Clicks only send
 * requests through callbacks; the changed parties come back in through RefreshParty, which redraws
 * the deck and notes the change for onClose. Which character buttons are badged and enabled
 * depends on the page, on whether the deck is full and on who is in it, so SetCharacterBadge runs
 * again whenever one of these changes. Tutorial hints follow the page and the step due.
 */
#include "screens/party/PartyPopup.h"

#include "data/player/DBTParty.h"
#include "engine/scene/Fields.h"
#include "engine/widget/LayoutQueue.h"
#include "screens/character/CharaDisplay.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UITabButton.h"
#include "ui/base/UITabGroup.h"

REGISTER_COMPONENT(PartyPopup);

void PartyPopup::Bind(engine::Fields& fields) {
    PartyDeckPopup::Bind(fields);
    BIND(tabParty, btnDeck, btnSetParty, imgNowParty, lblCharaSpace, btnCharaBase, scrCharas);
}

void PartyPopup::SetupEvent() {
    PartyDeckPopup::SetupEvent();
    HideOnClick(btnClose);
    btnSetParty->onClick.Add(this, [this] { onChangeParty(PartyNo()); });
    // Updates the badges for the new page, then the tutorial hint, which also depends on the tab
    // selected.
    tabParty->onSelect.Add(this, [this](UITabGroup&, int index) {
        OnChangePage(static_cast<TabPage>(index));
        ShowTutorial_ShowParty();
    });
}

void PartyPopup::ShowParty(UIView* parent, int nowPartyNo, int shownPartyNo, std::vector<PartyInfo> parties,
                           const CharaStatusList& characters, int maxChara, engine::Callback<bool> onClose) {
    IsModifyParty = false;
    // Set before SetPartyDeck, which compares the shown deck with it to choose between the button
    // and the card.
    CurrentPartyNo = nowPartyNo;
    m_Parties = std::move(parties);
    SetPartyDeck(shownPartyNo);
    // Follows SetPartyDeck because the badges are worked out against the members of the deck on
    // show.
    RefreshCharacters(characters, maxChara);
    scrCharas->ToScrollTop();
    m_ShowTutorial = false;
    ShowModal(parent, {this, [this, onClose] {
                           // The pointer or explanation belongs to this popup, so it is taken down
                           // before the caller hears of the close.
                           TutorialManager::Instance().Hide();
                           onClose(IsModifyParty);
                       }});
}

void PartyPopup::RefreshParty(int nowPartyNo, std::vector<PartyInfo> parties) {
    m_Parties = std::move(parties);
    CurrentPartyNo = nowPartyNo;
    // Sets the same deck again, so the player stays on it even when another one has become
    // current.
    SetPartyDeck(PartyNo());
    IsModifyParty = true;
}

void PartyPopup::RefreshCharacters(const CharaStatusList& characters, int maxChara) {
    // The map holds plain pointers to the buttons, so it is emptied before the rebuild and filled
    // again with the new rows.
    m_KVCharaButtons.clear();
    RebuildRows(btnCharaBase, m_CharaButtonList, characters,
                [this](CharacterButton& button, const CharaStatusPtr& status) {
                    m_KVCharaButtons[status->CharacterUId()] = &button;
                    button.SetCharacterStatus(status);
                    button.onClick.Add(this, [this, &button] { OnClickCharacter(button); });
                });
    SetCharacterBadge(IsMemberChange());
    CharaDisplay::ShowSpace(*lblCharaSpace, int(characters.size()), maxChara);
}

void PartyPopup::RefreshStatus() {
    if (!IsVisible())
        return;
    PartyDeckPopup::RefreshStatus();
    for (CharacterButton* button : m_CharaButtonList)
        button->RefreshStatus();
}

bool PartyPopup::IsMemberChange() const {
    return tabParty->SelectedTabIndex() == int(TabPage::MemberChange);
}

bool PartyPopup::IsTargetFullMember() const {
    return std::ssize(ShownMembers()) >= DBTParty::MaxPartyMembers;
}

void PartyPopup::SetPartyDeck(int partyNo) {
    PartyDeckPopup::SetPartyDeck(partyNo);
    btnSetParty->SetIsInteractable(partyNo != CurrentPartyNo);
    // The card of the current party stands in the place of the button, which is then of no use.
    btnSetParty->GetObject().SetActive(partyNo != CurrentPartyNo);
    imgNowParty->GetObject().SetActive(partyNo == CurrentPartyNo);
    // Another deck has other members and may be full, so the character badges are worked out anew.
    // The details page has none to update.
    if (IsMemberChange())
        SetCharacterBadge(true);
}

void PartyPopup::SetPartyMembers() {
    PartyDeckPopup::SetPartyMembers();
    // The base class rebuilds the buttons without badges, so on the member page they have to be
    // put back.
    SetMemberBadge(IsMemberChange());
}

void PartyPopup::OnClickMember(const CharacterButton& button) {
    // The badge decides what a click means: with it the member is removed, without it the details
    // open.
    if (button.IsBadgeVisible())
        onDelMember(PartyNo(), button.charaStatus()->CharacterUId());
    else
        PartyDeckPopup::OnClickMember(button);
}

void PartyPopup::OnClickCharacter(const CharacterButton& button) {
    const int64_t uid = button.charaStatus()->CharacterUId();
    // On the member page a button without a badge does nothing: its character is already in the
    // deck, or the deck is full.
    if (!IsMemberChange())
        onShowChara(uid);
    else if (button.IsBadgeVisible())
        onAddMember(PartyNo(), uid);
}

void PartyPopup::OnChangePage(TabPage tabPage) {
    SetMemberBadge(tabPage == TabPage::MemberChange);
    SetCharacterBadge(tabPage == TabPage::MemberChange);
}

void PartyPopup::SetMemberBadge(bool isBadge) {
    for (CharacterButton* button : m_MemberButtonList)
        button->SetIsBadgeVisible(isBadge);
}

void PartyPopup::SetCharacterBadge(bool isBadge) {
    // A full deck blocks adding, but only on the member page; on the other page every button stays
    // enabled for its details.
    const bool isAllowed = !IsTargetFullMember() || !IsMemberChange();
    for (CharacterButton* button : m_CharaButtonList) {
        button->SetIsBadgeVisible(isBadge && isAllowed);
        button->SetIsInteractable(isAllowed);
    }
    // Has to come after the loop, which has just enabled and badged all buttons, those of the
    // deck's own members included.
    if (isBadge && isAllowed)
        UnsetMemberCharaBadge();
}

void PartyPopup::UnsetMemberCharaBadge() {
    for (const CharaStatusPtr& member : ShownMembers()) {
        // A member without a button in the list is skipped.
        if (const auto found = m_KVCharaButtons.find(member->CharacterUId()); found != m_KVCharaButtons.end()) {
            found->second->SetIsBadgeVisible(false);
            found->second->SetIsInteractable(false);
        }
    }
}

void PartyPopup::OnEndShowTransition() {
    // The exchange returns the old value and sets the flag, so the hint appears at the first end
    // of a transition after ShowParty, and not at later ones.
    if (!std::exchange(m_ShowTutorial, true))
        ShowTutorial_ShowParty();
}

void PartyPopup::ShowTutorial_ShowParty() {
    using enum TutorialStep;
    constexpr auto Center = TutorialManager::VAlign::Center;
    TutorialManager& tutorial = TutorialManager::Instance();
    // Clears the last hint, since this runs again at each change of tab and may find nothing new
    // to show.
    tutorial.Hide();
    // The selected tab is checked first because step Tuto_Organization03 has two hints: the
    // explanation on the deck page, and elsewhere a pointer to the tab that leads there.
    if (btnDeck->IsSelected())
        tutorial.ExplainIfDue(Tuto_Organization03, Center);
    else if (tutorial.IsNowStep(Tuto_Organization02))
        PointAtFirstCharacter();
    else if (tutorial.IsNowStep(Tuto_Organization03))
        tutorial.ShowPointer(btnDeck->GetObject().Position(), TutoOffsetDeck, ArrowDir::Left);
    else
        tutorial.ExplainIfDue(Tuto_Organization01, Center, {this, &PartyPopup::PointAtFirstCharacter});
}

void PartyPopup::PointAtFirstCharacter() const {
    // With no characters there is no button to point at, and front() on an empty list would be
    // undefined.
    if (m_CharaButtonList.empty())
        return;
    // The rows may have just been rebuilt, so their layout is settled before a position is read.
    engine::layout::Flush();
    TutorialManager::Instance().ShowPointer(m_CharaButtonList.front()->GetObject().Position(), TutoOffsetCharaButton,
                                            ArrowDir::Left);
}
