#pragma once

#include "ui/base/UISoundButton.h"

struct IndustryInfo;
struct MaterialInfo;

/// A plain icon button for an industry or a material, which is a nameless silhouette until the player has it. With
/// `isNativeSize` the icon takes its sprite's own size.
class InventoryButton : public UISoundButton {
public:
    void SetIndustry(const IndustryInfo& info, bool isNativeSize);
    void SetMaterial(const MaterialInfo& info, bool isNativeSize);
    void SetIcon(const engine::Sprite& sprite, std::string text, bool isUnlocked, bool isNativeSize);
};
