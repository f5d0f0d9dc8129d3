#pragma once

#include "screens/guild/IndustryPopup.h"

class IndustryUnlockPanel;
class UIScrollRect;
class UISoundButton;

/// Offers an industry that is not contracted yet, with its price and conditions. The contract's click raises
/// `onContract`; the answer is reported once, either way, after the popup has closed.
class IndustryContractPopup : public IndustryPopup {
public:
    enum class DoneAciton { None, Contract };

    /// "Bakery Lv.3"
    static std::string GetUnlockCondition(const IndustryUnlockInfo& condition);

    void Bind(engine::Fields& fields) override;
    void ShowContract(UIView* parent, int64_t gold, const IndustryInfo& info, engine::Callback<> onContract,
                      engine::Callback<DoneAciton> onClose);

protected:
    void OnFirstActive() override;
    void RefreshTexts() override;

private:
    engine::Handle<UIScrollRect> scrCondition;
    engine::Handle<engine::Object> lblNoCondition;
    engine::Handle<IndustryUnlockPanel> pnlConditionBase;
    engine::Handle<engine::Text> lblCost;
    engine::Handle<engine::Text> lblGp;
    engine::Handle<UISoundButton> btnContract;
    engine::Handle<UISoundButton> btnClose;
    RowList<IndustryUnlockPanel> m_ConditionPanelList;
    DoneAciton doneAction = DoneAciton::None;
    Decision<> decision;
};
