#pragma once

#include "ui/base/LockableControls.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"
#include "ui/base/UITabGroup.h"
#include "ui/text/EmojiText.h"

/// Shows the help pages, one to a tab. A language's pages are read when first needed and then kept; one whose file is
/// missing stays empty.
class HelpPopup : public UIBasePopup {
public:
    enum class HelpPage { PageHelp, PageTutorial, PageCredit, Prologue, Count };

    /// The room below the text, for one row of buttons and for two.
    static constexpr float ScrollBottomNormal = 35.0f;
    static constexpr float ScrollBottomTips = 55.0f;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    void ShowHelp(UIView* parent, OnViewEvent onClose = {});

    OnViewEvent onShowPrivacyPolicy;
    OnViewEvent onShowTutoTips;

protected:
    void OnCreated() override;
    void OnPrepare() override;

private:
    using Pages = std::array<std::string, static_cast<size_t>(HelpPage::Count)>;

    void LoadHelpTexts(AppRes::Language language);
    void SetHelpPage(int page);

    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UISoundButton> btnPrivacyPolicy;
    engine::Handle<UISoundButton> btnTutoTips;
    engine::Handle<UITabGroup> tabHelpPage;
    engine::Handle<UIScrollRect> scrHelp;
    engine::Handle<EmojiText> helpText;
    std::map<AppRes::Language, Pages> m_HelpPages;
};
