#pragma once

#include "rules/player/PlayerStatus.h"
#include "ui/base/ILocale.h"
#include "ui/base/LockableControls.h"
#include "ui/base/Rows.h"
#include "ui/panels/MessageHintPanel.h"

/// The player's life, level, guild points and titles, and all trade skills, the owned ones first. It only shows and
/// reports taps.
class PlayerStatusPanel : public UIPanel, public ILocale {
public:
    /// Receives the world position of the tapped hint button, and the hint.
    using OnHint = engine::Callback<engine::Vec3, const std::string&>;

    void Bind(engine::Fields& fields) override;

    /// Without a status the labels stay as they are.
    void SetPlayerStatus(PlayerStatusPtr stat, engine::Callback<> onShowTitle, OnHint onShowEnchantHint);
    void OnChangeLanguage(AppRes::Language language) override;

protected:
    void OnFirstActive() override;

private:
    void SetEnchants(const std::vector<EnchantInfo>& enchants, std::vector<EnchantInfo> allEnchants);
    void SetEnchantRow(MessageHintPanel& row, const EnchantInfo& skill, bool isOwned);

    engine::Handle<engine::Text> lblLife;
    engine::Handle<engine::Image> imgGP;
    engine::Handle<engine::Text> lblGP;
    engine::Handle<engine::Text> lblLv;
    engine::Handle<engine::Text> lblTitleCaption;
    engine::Handle<engine::Text> lblTitle;
    engine::Handle<UISoundButton> btnTitleInfo;
    engine::Handle<engine::Text> lblEnchantCaption;
    engine::Handle<UIScrollRect> scrEnchant;
    engine::Handle<MessageHintPanel> pnlEnchantBase;

    RowList<MessageHintPanel> m_EnchantPanelList;
    engine::Callback<> onClickTitleInfo;
    OnHint onClickEnchantHint;
    PlayerStatusPtr playerStatus;
};
