/*
 * Shows one character's values and turns clicks into detail and level-up requests, passed out
 * through callbacks. SetCharaStatus supplies the status and callbacks, and RefreshStatus redraws
 * everything that depends on them or on the gold. Quick single level-ups are counted, and the
 * third starts a routine that keeps the bulk button up until a deadline, which clicks on that
 * button push back. Until a status is set, clicks and refreshes of values do nothing.
 */
#include "screens/party/PartyMemberPanel.h"

#include "app/AppDef.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "screens/character/CharaDisplay.h"
#include "ui/panels/IconPanel.h"

REGISTER_COMPONENT(PartyMemberPanel);

void PartyMemberPanel::Bind(engine::Fields& fields) {
    UIPanel::Bind(fields);
    BIND(pnlIcon, lblCharaName, lblLife, lblAtk, lblDef, lblCost, lblCostBulk, btnCharaDetail, btnLvUp, btnLvUpBulk);
}

void PartyMemberPanel::OnFirstActive() {
    btnCharaDetail->onClick.Add(this, [this] {
        if (charaStatus)
            onClickDetail(charaStatus->CharacterUId());
    });
    btnLvUp->onClick.Add(this, [this] {
        if (!charaStatus)
            return;
        onClickEnhance(charaStatus->CharacterUId(), CharaStatus::LevelUpNormal);
        // Runs after the request has gone out, since it goes by whether the bulk button is
        // interactable at that moment.
        CheckBulkEnchanceShow();
    });
    btnLvUpBulk->onClick.Add(this, [this] {
        if (!charaStatus)
            return;
        onClickEnhance(charaStatus->CharacterUId(), CharaStatus::LevelUpBulk);
        // The waiting routine compares with this field on every frame, so moving it prolongs the
        // wait without a restart.
        m_BulkEnhanceCloseTime = engine::RealTime() + EnhanceBulkCloseTime;
    });
}

void PartyMemberPanel::OnChangeLanguage(AppRes::Language) {
    RefreshTexts();
}

void PartyMemberPanel::RefreshTexts() {
    btnLvUp->caption()->SetText(AppRes::ToFormat(AppRes::Str::do_lvup, CharaStatus::LevelUpNormal));
    btnLvUpBulk->caption()->SetText(AppRes::ToFormat(AppRes::Str::do_lvup, CharaStatus::LevelUpBulk));
    if (charaStatus)
        lblCharaName->SetText(CharaDisplay::Name(*charaStatus));
}

void PartyMemberPanel::SetCharaStatus(int64_t gold, CharaStatusPtr status, engine::Callback<int64_t> onDetail,
                                      engine::Callback<int64_t, int> onEnhance) {
    charaStatus = std::move(status);
    onClickDetail = std::move(onDetail);
    onClickEnhance = std::move(onEnhance);
    RefreshStatus(gold);
}

void PartyMemberPanel::RefreshStatus(int64_t gold) {
    if (!charaStatus)
        return;
    RefreshTexts();
    CharaDisplay::ShowIcon(*pnlIcon, *charaStatus, CharaDisplay::LevelText(*charaStatus));
    CharaDisplay::ShowLevelUp(*btnLvUp, *lblCost, *charaStatus, CharaStatus::LevelUpNormal, gold);
    CharaDisplay::ShowLevelUp(*btnLvUpBulk, *lblCostBulk, *charaStatus, CharaStatus::LevelUpBulk, gold);
    // A refresh leaves the bulk button visible only while its routine is still running.
    ShowBulk(m_BulkHide.IsRunning());
    RefreshLife();
}

// Redraws just the three values that need no gold, leaving icon, costs and buttons alone.
void PartyMemberPanel::RefreshLife() {
    if (!charaStatus)
        return;
    lblLife->SetText(AppDef::FormatDigit(charaStatus->LifeMax()));
    lblAtk->SetText(AppDef::FormatDigit(charaStatus->AttackVal()));
    lblDef->SetText(AppDef::FormatDigit(charaStatus->DefenseVal()));
}

void PartyMemberPanel::CheckBulkEnchanceShow() {
    const double now = engine::RealTime();
    // Clicks at 10.0, 10.8 and 11.5 s count 1, 2, 3. One at 12.5 s or later starts again at 1, as
    // a gap of the full span no longer counts.
    m_EnhanceCombo = now < m_EnhanceLastTime + EnhanceComboSpan ? m_EnhanceCombo + 1 : 1;
    m_EnhanceLastTime = now;
    // The visibility check keeps a further click from starting a second routine while the button
    // is already up.
    if (m_EnhanceCombo >= EnhanceComboBulkOpen && btnLvUpBulk->IsInteractable() && !btnLvUpBulk->IsVisible()) {
        ShowBulk(true);
        m_BulkHide = StartRoutine(WaitForBulkHide());
    }
}

engine::Routine PartyMemberPanel::WaitForBulkHide() {
    // Opened at 20 s, the button goes at 23 s; a bulk click at 22 s moves that to 25 s.
    m_BulkEnhanceCloseTime = engine::RealTime() + EnhanceBulkCloseTime;
    while (engine::RealTime() < m_BulkEnhanceCloseTime)
        co_await engine::NextFrame();
    CloseBulk();
}

// Reached both when the wait runs out and when the panel is disabled, hence the Stop. With the
// count back at 0, it takes three new quick clicks to open the button again.
void PartyMemberPanel::CloseBulk() {
    ShowBulk(false);
    m_EnhanceCombo = 0;
    m_BulkHide.Stop();
}

void PartyMemberPanel::ShowBulk(bool visible) {
    btnLvUpBulk->SetIsVisible(visible);
}
