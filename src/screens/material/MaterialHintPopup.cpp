/*
 * Fills a hint balloon for one material and fits its size to the optional blocks under the
 * message. ShowMaterialInfo first switches the area and equipment blocks on or off, then measures
 * by what remains, and leaves the showing to the base class.
 */
#include "screens/material/MaterialHintPopup.h"

#include "app/AppRes.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "ui/panels/IconPanel.h"

#include <span>

namespace {

constexpr size_t MaxAreaCount = 5;
constexpr float MessageHeightDefault = 16;
/// With both blocks below the message.
constexpr float MessageBottomDefault = 48;

} // namespace

REGISTER_COMPONENT(MaterialHintPopup);

std::string MaterialHintPopup::FormatMaterialInfo(const DBMMaterial& material) {
    return FormatNameAndInfo(material.name_key, material.info_key);
}

void MaterialHintPopup::Bind(engine::Fields& fields) {
    HintPopup::Bind(fields);
    BIND(lblAreaCaption, pnlAreaBase, rtArea, rtEquipable, equipableIcons);
}

void MaterialHintPopup::ShowMaterialInfo(UIView* parent, engine::Vec3 posWorldUI, engine::Vec3 offsetUI,
                                         const DBMMaterial& material, const std::optional<std::vector<DBMArea>>& areas,
                                         engine::Callback<> onClose) {
    SetAreas(areas);
    SetEquipable(material);
    // Reads the active flags that the two calls above set, so it has to follow them.
    MakeRoomForMessage();
    ShowHint(parent, posWorldUI, offsetUI, FormatMaterialInfo(material), std::move(onClose));
}

void MaterialHintPopup::SetAreas(const std::optional<std::vector<DBMArea>>& areas) {
    lblAreaCaption->SetText(FormatText("【{0}】", AppRes::ToText(AppRes::Str::caption_drop_area)));
    rtArea->SetActive(areas.has_value());
    std::span<const DBMArea> shown;
    // Of 7 areas the first 5 are shown. Without a list the span stays empty and no rows are asked
    // for.
    if (areas)
        shown = std::span(*areas).first(std::min(areas->size(), MaxAreaCount));
    RebuildRows(pnlAreaBase, m_AreaPanelList, shown, [](IconPanel& panel, const DBMArea& area) {
        panel.SetIconInfo(ResManager::GetHexImage(area.asset_hex));
    });
}

void MaterialHintPopup::SetEquipable(const DBMMaterial& material) {
    rtEquipable->SetActive(material.IsGuardEquipment());
    // Index 0 stands for kind 1, hence the i + 1.
    for (size_t i = 0; i < equipableIcons.size(); ++i)
        equipableIcons[i]->SetActive(material.IsEquipable(DBMCharacter::CharacterKind(i + 1)));
}

void MaterialHintPopup::MakeRoomForMessage() {
    float bottom = MessageBottomDefault;
    // A hidden block gives its height back: with an area block 20 high switched off, bottom drops
    // from 48 to 28.
    for (const engine::Object* block : {rtArea.Get(), rtEquipable.Get()}) {
        if (!block->IsActive())
            bottom -= block->Size().y;
    }
    engine::Object& message = lblMesasge->GetObject();
    message.SetOffsets({message.OffsetMin().x, bottom}, message.OffsetMax());
    engine::Object& body = imgHintTop->GetObject();
    // With OffsetMax().y at -10 and bottom at 28, the body becomes 10 + 16 + 28 = 54 high.
    body.SetSize({body.Size().x, -message.OffsetMax().y + MessageHeightDefault + bottom});
}
