/*
 * Declares the popup that presents a draw in two stages: `ShowDrawResult` prepares the content,
 * and the end of the show transition starts the timed reveal. The three durations run one after
 * another, and the last covers both the fade and the rise of the result.
 */
#pragma once

#include "data/master/DBMCharacter.h"
#include "screens/reward/ChestBox.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"
#include "ui/panels/HintPanel.h"
#include "ui/panels/RewardPanel.h"

/// Opens a chest and reveals the guard inside. It cannot be closed before that has ended.
class LootBoxPopup : public UIBasePopup {
public:
    static constexpr float TimeStart = 0.8f;
    // Used twice, as the length of the chest's opening and as the wait before the result, so the
    // two stay in step.
    static constexpr float TimeOpenBox = 0.9f;
    static constexpr float TimeResultShow = 1.0f;

    void Bind(engine::Fields& fields) override;
    void ShowDrawResult(UIView* parent, const RewardInfo& reward, const DBMCharacter& character, OnViewEvent onClose);
    /// Makes the chest look like the box of that `icon_key`.
    void SetBoxImage(const std::string& iconKey) { chestBox->SetLook(iconKey); }

protected:
    void OnFirstActive() override;
    void OnEndShowTransition() override;

private:
    void SetCharacter(const DBMCharacter& character);
    void SetRarity(int rarity);
    void SetIsResultShown(bool shown);

    engine::Handle<UISoundButton> btnClose;
    engine::Handle<ChestBox> chestBox;
    engine::Handle<RewardPanel> pnlReward;
    engine::Handle<UIAlphaPanel> pnlResult;
    engine::Handle<engine::Image> imgRays;
    engine::Handle<engine::Object> pnlStars;
    engine::Handle<engine::Text> lblCharaName;
    engine::Handle<HintPanel> pnlCharaInfo;
    engine::Handle<engine::Image> imgKindBar;
    engine::Handle<engine::Image> imgKindIcon;
    engine::Handle<engine::Text> lblKind;

    // Local positions of the result at the start and end of its reveal; with these values it
    // travels 120 units along y.
    engine::Vec3 m_PosRewardFrom{0, -40, 0};
    engine::Vec3 m_PosRewardTo{0, 80, 0};
    // True from `ShowDrawResult` until the reveal starts.
    bool m_IsRevealDue = false;
};
