#pragma once

#include "rules/player/MaterialInfo.h"
#include "ui/base/IconPanelButton.h"

/// A material's icon with the count held; a silhouette if it has never been owned.
class MaterialButton : public IconPanelButton {
public:
    const std::optional<MaterialInfo>& materialInfo() const { return m_MaterialInfo; }
    void SetMaterialInfo(const MaterialInfo& info);

private:
    std::optional<MaterialInfo> m_MaterialInfo;
};
