#pragma once

#include "ui/base/UIComponent.h"

/// A part of a screen without transition or lock.
class UIPanel : public UIComponent<> {
public:
    virtual void Show() { SetIsVisible(true); }
    virtual void Hide() { SetIsVisible(false); }
};

/// A panel that fades as a whole, through the alpha group of its object; it gets one if it has none.
class UIAlphaPanel : public UIPanel {
public:
    float Alpha() const;
    void SetAlpha(float alpha);
};
