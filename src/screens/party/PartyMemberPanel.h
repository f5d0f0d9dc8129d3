#pragma once

#include "rules/player/CharaStatus.h"
#include "ui/base/ILocale.h"
#include "ui/base/UIPanel.h"
#include "ui/base/UISoundButton.h"

class IconPanel;

/// One member on the party page, with a level-up button. Three quick level-ups bring out a second button for five
/// levels, which goes again when it is left alone. All of it runs on real time.
class PartyMemberPanel : public UIPanel, public ILocale {
public:
    static constexpr float EnhanceComboSpan = 1.0f;
    static constexpr int EnhanceComboBulkOpen = 3;
    static constexpr float EnhanceBulkCloseTime = 3.0f;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    /// Both callbacks receive the character's uid, `onEnhance` also the number of levels.
    void SetCharaStatus(int64_t gold, CharaStatusPtr status, engine::Callback<int64_t> onDetail,
                        engine::Callback<int64_t, int> onEnhance);
    void RefreshStatus(int64_t gold);
    void RefreshLife();

protected:
    void OnFirstActive() override;
    void OnDisabled() override { CloseBulk(); }

private:
    void RefreshTexts();
    void CheckBulkEnchanceShow();
    engine::Routine WaitForBulkHide();
    void CloseBulk();
    void ShowBulk(bool visible);

    engine::Handle<IconPanel> pnlIcon;
    engine::Handle<engine::Text> lblCharaName, lblLife, lblAtk, lblDef, lblCost, lblCostBulk;
    engine::Handle<UISoundButton> btnCharaDetail, btnLvUp, btnLvUpBulk;

    CharaStatusPtr charaStatus;
    engine::Callback<int64_t> onClickDetail;
    engine::Callback<int64_t, int> onClickEnhance;
    double m_EnhanceLastTime = 0;
    int m_EnhanceCombo = 0;
    double m_BulkEnhanceCloseTime = 0;
    engine::RoutineHandle m_BulkHide;
};
