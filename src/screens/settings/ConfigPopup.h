#pragma once

#include "data/settings/SystemSetting.h"
#include "ui/base/LockableControls.h"
#include "ui/base/SelectIndexButton.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UITabGroup.h"
#include "ui/base/UIToggleButton.h"

/// Edits a copy of the settings. It reports each change at once, to be applied, and the final copy after it has
/// closed, to be stored.
class ConfigPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;

    void ShowConfig(UIView* parent, const SystemSetting& setting, engine::Callback<const SystemSetting&> onClose);
    void OnClickClose();
    void OnClickLanguage();

    /// The flag is set when the frame rate and the resolution are to be applied too.
    engine::Callback<const SystemSetting&, bool> onChangeSetting;
    OnViewEvent onShowDeveloperPage;

protected:
    void OnCreated() override;

private:
    void SetConfigInfo();
    void SetLangButtons();
    void SelectLangButton(SelectIndexButton& button);
    void ConnectSlider(UISlider& slider, float& volume);
    void ConnectToggle(UIToggleButton& toggle, bool& deviceOption);

    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UISlider> sliderSE;
    engine::Handle<UISlider> sliderBGM;
    engine::Handle<UIToggleButton> tglLowPower;
    engine::Handle<UIToggleButton> tglLowRender;
    engine::Handle<UITabGroup> tabDigit;
    engine::Handle<UISoundButton> btnDevPage;
    engine::Handle<UIScrollRect> scrLanguage;
    engine::Handle<SelectIndexButton> btnLangBase;
    SystemSetting m_SysSetting;
    RowList<SelectIndexButton> m_LangButtons;
    engine::Handle<SelectIndexButton> btnPrevLang;
};
