#pragma once

#include "rules/player/MaterialInfo.h"
#include "ui/base/Rows.h"
#include "ui/base/UIPanel.h"

class IconPanel;

/// A row of material icons with the counts held.
class MaterialListPanel : public UIPanel {
public:
    void Bind(engine::Fields& fields) override;
    void SetMaterialInfos(const std::vector<MaterialInfo>& infos);

protected:
    void OnCreated() override;

private:
    engine::Handle<IconPanel> pnlMaterialBase;
    RowList<IconPanel> m_IconPanelList;
};
