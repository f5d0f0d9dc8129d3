#pragma once

#include "rules/world/MapAreaInfo.h"
#include "ui/base/UIBasePopup.h"

namespace engine {
class Image;
}
class HintPanel;
class UIClickablePanel;
class UISoundButton;
struct DBTBoss;
struct DBTTown;

/// The menu of a tapped map cell, with its enemy level or its town's level. Reports once, after it has closed.
class MapActionPopup : public UIBaseLayoutPopup {
public:
    enum class DoneAction { None, Explore, Build, Scrap };

    static constexpr engine::Vec3 TutoOffsetLeft{-8, 0, 0};
    static constexpr engine::Vec3 TutoOffsetRight{8, 0, 0};

    /// The closed build button was tapped: its world position, and the reason.
    engine::Callback<engine::Vec3, const std::string&> onShowHint;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    /// `extendLv` is what the world adds to every enemy's level at the moment.
    void ShowMapAction(UIView* parent, engine::Vec3 posUI, const MapAreaInfo& mapAreaInfo, int extendLv,
                       bool canRoadBuild, const std::optional<DBTTown>& town, const std::optional<DBTBoss>& boss,
                       engine::Callback<DoneAction> onClose);

protected:
    void OnFirstActive() override;

private:
    void ShowTown(const DBTTown& town);
    void OnClickBuild();
    /// True when a pointer is on its way.
    bool CheckActionTutorial();

    engine::Handle<engine::Object> rtAction;
    engine::Handle<UIClickablePanel> pnlPopupArea;
    engine::Handle<UISoundButton> btnExplore, btnBuild, btnScrap;
    engine::Handle<HintPanel> pnlInfo, pnlTownLv;
    engine::Handle<engine::Image> imgTownPt;
    DoneAction doneAction = DoneAction::None;
};
