/*
 * Offers buildings for a cell and reports the choice twice. `ShowBuilding` makes the buttons,
 * shows the stock and opens the popup; a click on an unlocked button stores the choice, raises
 * `decision` and hides the popup, and the close callback then hands the choice over again. A
 * locked button only raises a hint and leaves the popup open.
 */
#include "screens/map/MapBuildingPopup.h"

#include "app/AppDef.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Layout.h"
#include "screens/map/MapBuildingButton.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/panels/IconPanel.h"

REGISTER_COMPONENT(MapBuildingPopup);

void MapBuildingPopup::Bind(engine::Fields& fields) {
    UIBaseLayoutPopup::Bind(fields);
    BIND(rtAction, scrBuilding, sizeFitter, pnlPopupArea, btnBuildBase, pnlMaterialBase);
}

void MapBuildingPopup::OnFirstActive() {
    HideOnClick(pnlPopupArea, selectedBuildInfo, {});
}

void MapBuildingPopup::ShowBuilding(UIView* parent, engine::Vec3 posUI, const std::vector<MapBuildInfo>& buildInfos,
                                    int64_t gold, const std::vector<MaterialInfo>& materials,
                                    engine::Callback<const MapBuildInfo&> onBuild,
                                    engine::Callback<const std::optional<MapBuildInfo>&> onClose) {
    LayoutVertical(*rtAction, posUI);
    RebuildRows(btnBuildBase, m_BuildButtons, buildInfos, [&](MapBuildingButton& button, const MapBuildInfo& info) {
        button.SetMapBuilding(info, gold, false);
        // The handler keeps a reference to its button and reads the building from it at the click,
        // so the row must live as long as the handler.
        button.onClick.Add(this, [this, &button] { OnClickBuilding(button); });
    });
    scrBuilding->ToScrollLeft();
    ShowStock(materials);
    decision.Hold(std::move(onBuild));
    // Takes the choice out as it reports it, so the next showing starts with none. A tap outside
    // reports an empty choice.
    ShowModal(parent, {this, [this, onClose] { onClose(std::exchange(selectedBuildInfo, std::nullopt)); }});
    TutorialManager::Instance().ExplainIfDue(TutorialStep::Tuto_Build01, TutorialInfo::VAlign::Center);
}

void MapBuildingPopup::ShowStock(const std::vector<MaterialInfo>& materials) {
    float width = 0;
    RebuildRows(pnlMaterialBase, m_MaterialPanelList, materials, [&](IconPanel& panel, const MaterialInfo& material) {
        panel.SetIconInfo(ResManager::GetMatIcon(material.m_material.icon_key),
                          AppDef::FormatDigit(material.HaveCount()));
        // Adds up each panel's width and one gap per panel, the last included: five panels of 60
        // with gaps of 10 make 350.
        width += panel.GetObject().Size().x + sizeFitter->Spacing();
    });

    engine::Object& strip = sizeFitter->GetObject();
    const float room = strip.Parent()->Size().x;
    // The strip grows with its content only when that is wider than the parent: 350 in a room of
    // 320 fits to the content, while a room of 350 or more keeps the fixed width.
    sizeFitter->SetFit(room < width ? engine::Fit::Width : engine::Fit::None);
    // Sets the width back to the room, so a strip widened for an earlier, longer stock does not
    // keep that size.
    strip.SetSize({room, strip.Size().y});
}

void MapBuildingPopup::OnClickBuilding(const MapBuildingButton& button) {
    if (button.IsCloseFunction()) {
        onShowHint(button.GetObject().Position(),
                   AppRes::ToFormat(AppRes::Str::msg_lock_building, button.BuildInfo()->GetIndustryName()));
        return;
    }
    // Copied before `Hide`, because the close callback takes the choice from this field.
    selectedBuildInfo = button.BuildInfo();
    if (selectedBuildInfo)
        decision.Raise(*selectedBuildInfo);
    Hide();
}
