#pragma once

#include "ui/base/UISoundButton.h"

/// A button with a second caption for screens to fill, such as a price.
class UISubCaptionButton : public UISoundButton {
public:
    void Bind(engine::Fields& fields) override;

    engine::Text* subCaption() const { return m_SubCaption; }

private:
    engine::Handle<engine::Text> m_SubCaption;
};
