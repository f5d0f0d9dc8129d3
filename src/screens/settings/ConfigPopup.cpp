/*
 * Keeps m_SysSetting as the working copy that the controls write to, and sends the whole copy
 * through onChangeSetting after a change. ShowConfig loads the copy, sets the controls from it and
 * then opens. The flag sent along is true for the two toggles and the close button, and false for
 * the sliders, the digit tab and the language.
 */
#include "screens/settings/ConfigPopup.h"

#include "app/AppText.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ConfigPopup);

void ConfigPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, sliderSE, sliderBGM, tglLowPower, tglLowRender, tabDigit, btnDevPage, scrLanguage, btnLangBase);
}

void ConfigPopup::OnCreated() {
    UIBasePopup::OnCreated();
    btnClose->onClick.Add(this, [this] { OnClickClose(); });
    btnDevPage->onClick.Add(this, [this] { onShowDeveloperPage(*this); });
    ConnectSlider(*sliderSE, m_SysSetting.volumeSE);
    ConnectSlider(*sliderBGM, m_SysSetting.volumeBGM);
    ConnectToggle(*tglLowPower, m_SysSetting.isLowPower);
    ConnectToggle(*tglLowRender, m_SysSetting.isLowRender);
    tabDigit->onSelect.Add(this, [this](UITabGroup&, int index) {
        m_SysSetting.digitType = index;
        onChangeSetting(m_SysSetting, false);
    });
}

// The listener keeps the reference, so it must point into a member such as m_SysSetting.
// ShowConfig assigns to that member and does not replace it, which keeps the reference valid from
// one showing to the next.
void ConfigPopup::ConnectSlider(UISlider& slider, float& volume) {
    slider.onValueChanged.Add(this, [this, &volume](float value) {
        volume = value;
        onChangeSetting(m_SysSetting, false);
    });
}

void ConfigPopup::ConnectToggle(UIToggleButton& toggle, bool& deviceOption) {
    toggle.onClick.Add(this, [this, &toggle, &deviceOption] {
        deviceOption = toggle.IsOn();
        onChangeSetting(m_SysSetting, true);
    });
}

void ConfigPopup::ShowConfig(UIView* parent, const SystemSetting& setting,
                             engine::Callback<const SystemSetting&> onClose) {
    // First, because selecting the digit tab reports the copy.
    m_SysSetting = setting;
    SetConfigInfo();
    SetLangButtons();
    // Reads the copy when the popup closes, not now, so onClose gets the edits made while it was
    // open.
    ShowModal(parent, {this, [this, onClose] { onClose(m_SysSetting); }});
}

void ConfigPopup::OnClickClose() {
    // Reports once more with the flag set, even if nothing was changed, before the popup starts to
    // hide.
    onChangeSetting(m_SysSetting, true);
    Hide();
}

void ConfigPopup::OnClickLanguage() {
    onChangeSetting(m_SysSetting, false);
}

void ConfigPopup::SetConfigInfo() {
    // Without notifying, so that filling in the sliders does not count as a change by the player.
    sliderSE->SetValueWithoutNotify(m_SysSetting.volumeSE);
    sliderBGM->SetValueWithoutNotify(m_SysSetting.volumeBGM);
    tglLowPower->SetIsOn(m_SysSetting.isLowPower);
    tglLowRender->SetIsOn(m_SysSetting.isLowRender);
    tabDigit->SelectTab(m_SysSetting.digitType, false);
}

void ConfigPopup::SetLangButtons() {
    // Buttons are made once and kept for later showings. The tag of a new one is the list's size
    // before it was added, so the tags run from 0 to LanguageCount - 1 and can be cast to a
    // language.
    while (m_LangButtons.size() < AppRes::LanguageCount) {
        const auto index = static_cast<int>(m_LangButtons.size());
        SelectIndexButton& button = AddButton(btnLangBase, m_LangButtons);
        button.SetTagIndex(index);
        button.onClick.Add(this, [this, &button] {
            SelectLangButton(button);
            m_SysSetting.SetAppLanguage(static_cast<AppRes::Language>(button.TagIndex()));
            OnClickLanguage();
        });
    }
    for (SelectIndexButton* button : m_LangButtons)
        button->caption()->SetText(AppRes::ToText(AppRes::Str::lang_english, button->TagIndex()));
    // The language serves as an index here, which works because the buttons stand in the order of
    // their tags.
    SelectLangButton(*m_LangButtons[static_cast<size_t>(AppText::Instance().language())]);
    scrLanguage->ToScrollTop();
}

void ConfigPopup::SelectLangButton(SelectIndexButton& button) {
    // Empty until the first selection. The old button is cleared before the new one is set, so
    // pressing the selected button again leaves it selected.
    if (btnPrevLang)
        btnPrevLang->SetIsSelected(false);
    btnPrevLang = &button;
    button.SetIsSelected(true);
}
