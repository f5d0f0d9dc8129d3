#pragma once

#include "rules/world/MapBuildInfo.h"
#include "ui/base/UIBasePopup.h"

namespace engine {
class Text;
}
class MapBuildingButton;
class UIClickablePanel;
class UIScrollRect;

/// Asks whether a cell's building or one of its roads is to go. Reports the choice, or none, after it has closed.
class MapScrapPopup : public UIBaseLayoutPopup {
public:
    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;
    void ShowScrapTarget(UIView* parent, engine::Vec3 posUI, const std::vector<MapBuildInfo>& buildInfos, int64_t gold,
                         engine::Callback<const std::optional<MapBuildInfo>&> onScrap);

protected:
    void OnFirstActive() override;

private:
    engine::Handle<engine::Object> rtAction;
    engine::Handle<UIScrollRect> scrScrap;
    engine::Handle<UIClickablePanel> pnlPopupArea;
    engine::Handle<engine::Text> lblCapiton;
    engine::Handle<MapBuildingButton> btnScrapBase;
    RowList<MapBuildingButton> m_ScrapButtons;
    std::optional<MapBuildInfo> selectedScrapInfo;
};
