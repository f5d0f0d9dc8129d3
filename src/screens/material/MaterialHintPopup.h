#pragma once

#include "data/master/DBMArea.h"
#include "data/master/DBMMaterial.h"
#include "screens/hint/HintPopup.h"

class IconPanel;

/// The balloon that describes a material, with the areas where it is found and the kinds of guard that can wear it.
class MaterialHintPopup : public HintPopup {
public:
    /// The name in brackets above the description; empty when either text is.
    static std::string FormatMaterialInfo(const DBMMaterial& material);

    void Bind(engine::Fields& fields) override;
    /// Without a list of areas their block is left out; with an empty list it shows, empty.
    void ShowMaterialInfo(UIView* parent, engine::Vec3 posWorldUI, engine::Vec3 offsetUI, const DBMMaterial& material,
                          const std::optional<std::vector<DBMArea>>& areas, engine::Callback<> onClose);

private:
    void SetAreas(const std::optional<std::vector<DBMArea>>& areas);
    void SetEquipable(const DBMMaterial& material);
    void MakeRoomForMessage();

    engine::Handle<engine::Text> lblAreaCaption;
    engine::Handle<IconPanel> pnlAreaBase;
    engine::Handle<engine::Object> rtArea;
    engine::Handle<engine::Object> rtEquipable;
    /// By character kind, from 1 on.
    std::vector<engine::Handle<engine::Object>> equipableIcons;
    RowList<IconPanel> m_AreaPanelList;
};
