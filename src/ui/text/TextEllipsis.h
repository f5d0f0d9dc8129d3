#pragma once

#include "engine/widget/Text.h"

/// Beside a text: cuts it short, ending it with "...", whenever it does not fit its rectangle.
class TextEllipsis : public engine::Component {
public:
    void DoEllipsis();

protected:
    void OnCreated() override;

private:
    engine::Handle<engine::Text> m_Text;
};
