/*
 * Shows the text of the selected help tab in the current language. OnPrepare and OnChangeLanguage
 * fill the cache of pages through LoadHelpTexts, and SetHelpPage then takes the text from that
 * cache. Loading therefore has to come before a page is set.
 */
#include "screens/help/HelpPopup.h"

#include "app/AppText.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(HelpPopup);

void HelpPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, btnPrivacyPolicy, btnTutoTips, tabHelpPage, scrHelp, helpText);
}

void HelpPopup::OnCreated() {
    UIBasePopup::OnCreated();
    HideOnClick(btnClose);
    btnPrivacyPolicy->onClick.Add(this, [this] { onShowPrivacyPolicy(*this); });
    btnTutoTips->onClick.Add(this, [this] { onShowTutoTips(*this); });
    tabHelpPage->onSelect.Add(this, [this](UITabGroup&, int index) { SetHelpPage(index); });
}

void HelpPopup::OnChangeLanguage(AppRes::Language language) {
    // A hidden popup can skip this, since OnPrepare loads the pages of the current language
    // itself.
    if (!IsVisible())
        return;
    LoadHelpTexts(language);
    // A negative index, as when no tab is selected, becomes page 0, because SetHelpPage indexes an
    // array with it.
    SetHelpPage(std::max(tabHelpPage->SelectedTabIndex(), 0));
}

void HelpPopup::ShowHelp(UIView* parent, OnViewEvent onClose) {
    ShowModal(parent, std::move(onClose));
}

void HelpPopup::OnPrepare() {
    LoadHelpTexts(AppText::Instance().language());
    tabHelpPage->SelectTab(static_cast<int>(HelpPage::PageHelp), false);
}

void HelpPopup::LoadHelpTexts(AppRes::Language language) {
    const auto& paths = AppRes::PathHelpTexts.at(static_cast<size_t>(language));
    // Creates an entry of empty pages for a new language. The reference lets the loop fill the
    // cache in place.
    Pages& pages = m_HelpPages[language];
    for (size_t page = 0; page < pages.size(); ++page) {
        // Empty text stands for a page not yet read, so a file that could not be read is tried
        // again at the next load.
        if (pages[page].empty())
            pages[page] = engine::resources::Read(paths[page]).value_or("");
    }
}

void HelpPopup::SetHelpPage(int page) {
    const bool isTutorial = page == static_cast<int>(HelpPage::PageTutorial);
    engine::Object& scroll = scrHelp->GetObject();
    // Only the lower edge moves: the tutorial page leaves 55 instead of 35 for the extra button
    // row.
    scroll.SetOffsets({scroll.OffsetMin().x, isTutorial ? ScrollBottomTips : ScrollBottomNormal}, scroll.OffsetMax());
    btnTutoTips->SetIsVisible(isTutorial);
    helpText->SetText(m_HelpPages[AppText::Instance().language()].at(page));
    scrHelp->ToScrollTop();
}
