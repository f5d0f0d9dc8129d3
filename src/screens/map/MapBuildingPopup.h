#pragma once

#include "rules/player/MaterialInfo.h"
#include "rules/world/MapBuildInfo.h"
#include "ui/base/UIBasePopup.h"

namespace engine {
class Layout;
}
class IconPanel;
class MapBuildingButton;
class UIClickablePanel;
class UIScrollRect;

/// Offers what can be built on a cell, above the player's stock of building materials. The click that chooses raises
/// `onBuild` with the choice; the choice, or none, is reported once more after the popup has closed.
class MapBuildingPopup : public UIBaseLayoutPopup {
public:
    /// A locked building was tapped: its button's world position, and what unlocks it.
    engine::Callback<engine::Vec3, const std::string&> onShowHint;

    void Bind(engine::Fields& fields) override;
    void ShowBuilding(UIView* parent, engine::Vec3 posUI, const std::vector<MapBuildInfo>& buildInfos, int64_t gold,
                      const std::vector<MaterialInfo>& materials, engine::Callback<const MapBuildInfo&> onBuild,
                      engine::Callback<const std::optional<MapBuildInfo>&> onClose);

protected:
    void OnFirstActive() override;

private:
    void ShowStock(const std::vector<MaterialInfo>& materials);
    void OnClickBuilding(const MapBuildingButton& button);

    engine::Handle<engine::Object> rtAction;
    engine::Handle<UIScrollRect> scrBuilding;
    /// Lays out the stock, which scrolls only when it is wider than the balloon.
    engine::Handle<engine::Layout> sizeFitter;
    engine::Handle<UIClickablePanel> pnlPopupArea;
    engine::Handle<MapBuildingButton> btnBuildBase;
    engine::Handle<IconPanel> pnlMaterialBase;
    RowList<MapBuildingButton> m_BuildButtons;
    RowList<IconPanel> m_MaterialPanelList;
    std::optional<MapBuildInfo> selectedBuildInfo;
    Decision<const MapBuildInfo&> decision;
};
