#pragma once

#include "engine/core/Event.h"
#include "rules/player/InvestmentInfo.h"
#include "screens/guild/IndustryPopup.h"

class InvestmentPanel;
class UIScrollRect;
class UISoundButton;

/// A contracted crafting industry: its level, the next investment and its recipes. It stays open while the player
/// invests and crafts; whoever answers those events calls `RefreshIndustry`.
class IndustryDetailPopup : public IndustryPopup {
public:
    /// `Modify` once the player has asked to invest or craft.
    enum class DoneAction { None, Modify };

    void Bind(engine::Fields& fields) override;
    void ShowIndustryDetail(UIView* parent, int64_t gold, const IndustryInfo& info,
                            const std::vector<InvestmentInfo>& investments, engine::Callback<DoneAction> onClose);
    /// Keeps the scroll position.
    void RefreshIndustry(int64_t gold, const IndustryInfo& info, const std::vector<InvestmentInfo>& investments);

    /// With the world position of the button that asked.
    engine::Event<const MaterialInfo&, engine::Vec3> onMaterialInfo;
    /// With the count to make.
    engine::Event<const InvestmentInfo&, int> onCraft;
    /// With the industry's id.
    engine::Event<int> onInvestment;

protected:
    void OnFirstActive() override;

private:
    void SetIndustry(int64_t gold, const IndustryInfo& info);
    void Invest();
    void Craft(const InvestmentInfo& recipe, int count);

    engine::Handle<engine::Text> lblLevel;
    engine::Handle<UIScrollRect> scrInvestment;
    engine::Handle<InvestmentPanel> pnlInvestmentBase;
    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UISoundButton> btnInvestment;
    engine::Handle<engine::Text> lblCost;
    RowList<InvestmentPanel> m_InvestmentPanelList;
    DoneAction doneAction = DoneAction::None;
};
