#pragma once

#include "screens/party/PartyMemberPanel.h"
#include "ui/base/Rows.h"

class NoticeButton;
class UIScrollRect;

/// The party page of the town: the current party's members, and the ways to the editor and to merging.
class PartyPanel : public UIPanel, public ILocale {
public:
    /// Toward the hand, but inside the button, which is 20 units high, for all of the hand's bounce.
    /// From above and right of the caption, so that the hand hides neither it nor the guards' rows below.
    static constexpr engine::Vec3 TutoOffsetParty{28, 2, 0};

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    void SetParty(int64_t gold, const CharaStatusList& members, bool isRefreshScroll);
    void RefreshPartyStatus(int64_t gold);
    void RefreshPartyLives();
    void SetMergeable(bool isMergeable);
    /// Points at the button that the due step needs, if it needs one of this page.
    void ShowTutorial_Party() const;

    engine::Callback<> onShowMerge;
    engine::Callback<> onShowParty;
    /// With the character's uid.
    engine::Callback<int64_t> onShowDetail;
    /// With the uid, the number of levels, and a callback for the gold that is left.
    engine::Callback<int64_t, int, engine::Callback<int64_t>> onCharaEnhance;

protected:
    void OnFirstActive() override;

private:
    engine::Handle<NoticeButton> btnMerge;
    engine::Handle<UISoundButton> btnParty;
    engine::Handle<PartyMemberPanel> pnlMemberBase;
    /// Shown while the party has nobody in it.
    engine::Handle<engine::Object> pnlNoGuard;
    engine::Handle<UIScrollRect> scrParty;
    RowList<PartyMemberPanel> m_MemberPanelList;
};
