#pragma once

#include "ui/base/IconPanelButton.h"

struct DBMMaterial;

/// A piece of equipment in a list, marked as one to put on or the one to take off.
class EquipmentButton : public IconPanelButton {
public:
    enum class IconKind { Plus, Minus };

    void Bind(engine::Fields& fields) override;
    void SetMaterialInfo(const DBMMaterial& material);
    void SetIconKind(IconKind kind);

private:
    engine::Handle<engine::Image> imgPlus, imgMinus;
};
