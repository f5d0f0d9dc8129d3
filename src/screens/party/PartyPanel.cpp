/*
 * Lists the party's members as rows and passes their clicks on to the page's public callbacks.
 * SetParty rebuilds the rows and wires them, while the refresh methods redraw the existing ones.
 * The tutorial pointer goes to the party or the merge button, depending on the step that is due.
 */
#include "screens/party/PartyPanel.h"

#include "engine/scene/Fields.h"
#include "engine/widget/LayoutQueue.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/LockableControls.h"
#include "ui/base/NoticeButton.h"

REGISTER_COMPONENT(PartyPanel);

void PartyPanel::Bind(engine::Fields& fields) {
    UIPanel::Bind(fields);
    BIND(btnMerge, btnParty, pnlMemberBase, pnlNoGuard, scrParty);
}

void PartyPanel::OnFirstActive() {
    btnMerge->onClick.Add(this, [this] { onShowMerge(); });
    btnParty->onClick.Add(this, [this] { onShowParty(); });
}

void PartyPanel::OnChangeLanguage(AppRes::Language language) {
    for (PartyMemberPanel* row : m_MemberPanelList)
        row->OnChangeLanguage(language);
}

void PartyPanel::SetParty(int64_t gold, const CharaStatusList& members, bool isRefreshScroll) {
    RebuildRows(pnlMemberBase, m_MemberPanelList, members, [&](PartyMemberPanel& row, const CharaStatusPtr& member) {
        // The lambdas read the page's callbacks at the click, so one that is assigned or replaced
        // after SetParty still takes effect.
        const auto showDetail = [this](int64_t uid) { onShowDetail(uid); };
        const auto enhance = [this, &row](int64_t uid, int levels) {
            // Hands over the clicked row's own refresh, through which the receiver can return the
            // remaining gold.
            onCharaEnhance(uid, levels, {&row, &PartyMemberPanel::RefreshStatus});
        };
        row.SetCharaStatus(gold, member, {this, showDetail}, {this, enhance});
    });
    pnlNoGuard->SetActive(members.empty());
    // Scrolling is left to the caller, so that an update of the same party need not send the
    // player back to the top.
    if (isRefreshScroll)
        scrParty->ToScrollTop();
}

// The callback given out by SetParty redraws a single row. This redraws all of them, as a change
// in gold can alter which level-ups the others can afford.
void PartyPanel::RefreshPartyStatus(int64_t gold) {
    for (PartyMemberPanel* row : m_MemberPanelList)
        row->RefreshStatus(gold);
}

void PartyPanel::RefreshPartyLives() {
    for (PartyMemberPanel* row : m_MemberPanelList)
        row->RefreshLife();
}

void PartyPanel::SetMergeable(bool isMergeable) {
    btnMerge->SetIsNoticeVisible(isMergeable);
}

void PartyPanel::ShowTutorial_Party() const {
    using enum TutorialStep;
    TutorialManager& tutorial = TutorialManager::Instance();
    const auto pointAt = [&](const UIButton& button) {
        // Applies pending layout first; otherwise the position read below could be from before the
        // last change.
        engine::layout::Flush();
        tutorial.ShowPointer(button.GetObject().Position(), TutoOffsetParty, ArrowDir::Bottom);
    };
    const TutorialStep step = tutorial.NowNeedStep();
    // The first three steps lead to the party button and the fourth to merging. At other steps no
    // pointer is shown from here.
    if (step == Tuto_Organization01 || step == Tuto_Organization02 || step == Tuto_Organization03)
        pointAt(*btnParty);
    else if (step == Tuto_Organization04)
        pointAt(*btnMerge);
}
