/*
 * Sets a message and fits the box's height to it.
 */
#include "ui/panels/HintPanel.h"

#include "engine/scene/Fields.h"
#include "ui/text/EmojiText.h"
#include "ui/text/TextExtentions.h"

REGISTER_COMPONENT(HintPanel);

void HintPanel::Bind(engine::Fields& fields) {
    BIND(lblHint);
}

void HintPanel::SetHintMessage(std::string msg, engine::Vec3 offsetUI) {
    // The width is left alone: it may be a layout's to set.
    engine::Object& box = GetObject();
    // The first call records the height before any growth. Later calls start from it, so a short
    // message after a long one gets a small box again.
    m_DefaultHeight = m_DefaultHeight.value_or(box.SizeDelta().y);
    box.SetSizeDelta({box.SizeDelta().x, *m_DefaultHeight});

    // Only an emoji label has pictures to shift; a plain text ignores the offset.
    if (auto* emojiText = dynamic_cast<EmojiText*>(lblHint.Get()))
        emojiText->OffsetImage = offsetUI;
    lblHint->SetText(std::move(msg));
    TextExtentions::GrowToFit(box, *lblHint);
}
