#pragma once

#include "rules/player/InvestmentInfo.h"
#include "ui/base/Rows.h"
#include "ui/base/UIPanel.h"

class CountSelector;
class HintPanel;
class IconPanel;
class UISoundButton;

namespace engine {
class Image;
class Text;
} // namespace engine

/// One recipe of an industry, where the player chooses how many to craft.
class InvestmentPanel : public UIAlphaPanel {
public:
    /// The most pieces of one craft, and of one material that crafting may lead to.
    static constexpr int CraftLimit = 999;
    static constexpr int HaveLimit = 9999;

    /// What the gold, the ingredients and the two limits allow, but at least 1.
    static int MaxCraftCount(int64_t gold, const InvestmentInfo& recipe);

    void Bind(engine::Fields& fields) override;
    /// `onInfo` is given the product and the world position of the button; `onCraft` the count.
    void SetInvestmentInfo(int64_t gold, const InvestmentInfo& recipe,
                           engine::Callback<const MaterialInfo&, engine::Vec3> onInfo,
                           engine::Callback<const InvestmentInfo&, int> onCraft);

protected:
    void OnCreated() override;

private:
    void ShowCount(int count);
    void ShowLock();

    engine::Handle<IconPanel> pnlMaterialDest;
    engine::Handle<IconPanel> pnlMaterialSrcBase;
    engine::Handle<UISoundButton> btnCraft;
    engine::Handle<UISoundButton> btnInfo;
    engine::Handle<engine::Text> lblCost;
    engine::Handle<engine::Text> lblGp;
    engine::Handle<engine::Image> imgMatIcon;
    engine::Handle<engine::Text> lblHaves;
    engine::Handle<engine::Object> imgLock;
    engine::Handle<HintPanel> pnlUnlockHint;
    /// The count and the costs, in whose place the unlock hint stands.
    engine::Handle<engine::Object> order;
    engine::Handle<CountSelector> countSelector;
    engine::Handle<engine::Text> lblCraft;
    RowList<IconPanel> m_SrcMaterialPanelList;
    InvestmentInfo m_InvestmentInfo;
};
