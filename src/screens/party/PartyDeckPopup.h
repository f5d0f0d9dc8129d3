#pragma once

#include "rules/player/PartyInfo.h"
#include "screens/party/CharacterButton.h"
#include "ui/base/UIBasePopup.h"

/// What the party choice and the party editor share: they show the members of one deck and flip through the four.
class PartyDeckPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    /// The deck on show, from 1.
    int PartyNo() const { return m_PartyNo; }
    /// Redraws the character buttons, if the popup is visible.
    virtual void RefreshStatus();

    /// With the character's uid.
    engine::Callback<int64_t> onShowChara;

protected:
    void OnFirstActive() override { SetupEvent(); }
    /// Attaches the button handlers. An override calls this one first.
    virtual void SetupEvent();
    virtual void SetPartyDeck(int partyNo);
    virtual void OnClickMember(const CharacterButton& button);
    /// Rebuilds the member buttons of the deck on show, without badges.
    virtual void SetPartyMembers();
    const CharaStatusList& ShownMembers() const;

    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UISoundButton> btnPrev;
    engine::Handle<UISoundButton> btnNext;
    RowList<CharacterButton> m_MemberButtonList;
    std::vector<PartyInfo> m_Parties;

private:
    void Flip(int step);
    void ShowDeckName();

    engine::Handle<engine::Text> lblDeck;
    engine::Handle<CharacterButton> btnMemberBase;
    int m_PartyNo = 1;
};
