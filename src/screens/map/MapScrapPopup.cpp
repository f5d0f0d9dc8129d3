/*
 * Offers the buildings that can be scrapped and reports the chosen one, or none, after closing.
 * `ShowScrapTarget` fills a button for each and ties its click to `selectedScrapInfo`; the close
 * callback passes that on and empties it.
 */
#include "screens/map/MapScrapPopup.h"

#include "engine/scene/Fields.h"
#include "engine/widget/Text.h"
#include "screens/map/MapBuildingButton.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UIClickablePanel.h"

REGISTER_COMPONENT(MapScrapPopup);

void MapScrapPopup::Bind(engine::Fields& fields) {
    UIBaseLayoutPopup::Bind(fields);
    BIND(rtAction, scrScrap, pnlPopupArea, lblCapiton, btnScrapBase);
}

void MapScrapPopup::OnFirstActive() {
    HideOnClick(pnlPopupArea, selectedScrapInfo, {});
}

void MapScrapPopup::OnChangeLanguage(AppRes::Language) {
    lblCapiton->SetText(AppRes::ToTextNoBreak(AppRes::Str::map_scrap));
}

void MapScrapPopup::ShowScrapTarget(UIView* parent, engine::Vec3 posUI, const std::vector<MapBuildInfo>& buildInfos,
                                    int64_t gold, engine::Callback<const std::optional<MapBuildInfo>&> onScrap) {
    LayoutVertical(*rtAction, posUI);
    RebuildRows(btnScrapBase, m_ScrapButtons, buildInfos, [&](MapBuildingButton& button, const MapBuildInfo& info) {
        button.SetMapBuilding(info, gold, true);
        // Has to follow `SetMapBuilding`, which stores the info that `BuildInfo` returns; the
        // other way round, the click would be tied to no building or to an earlier one.
        HideOnClick(engine::Handle<MapBuildingButton>(&button), selectedScrapInfo, button.BuildInfo());
    });
    scrScrap->ToScrollLeft();
    // The exchange leaves no choice behind, so a later showing that is cancelled cannot report
    // this one again.
    ShowModal(parent, {this, [this, onScrap] { onScrap(std::exchange(selectedScrapInfo, std::nullopt)); }});
}
