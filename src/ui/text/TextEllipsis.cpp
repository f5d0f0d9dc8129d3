#include "ui/text/TextEllipsis.h"

#include "engine/core/Utf8.h"
#include "engine/scene/ComponentType.h"
#include "ui/text/TextExtentions.h"

namespace {

constexpr const char* ELLIPSIS = "...";

} // namespace

REGISTER_COMPONENT(TextEllipsis);

void TextEllipsis::OnCreated() {
    m_Text = Get<engine::Text>();
    if (m_Text)
        m_Text->onLayoutDirty.Add(this, &TextEllipsis::DoEllipsis);
    DoEllipsis();
}

void TextEllipsis::DoEllipsis() {
    if (!m_Text || TextExtentions::CanShowTextWithinRange(*m_Text))
        return;
    std::string kept;
    for (const char32_t character : engine::DecodeUtf8(m_Text->GetText())) {
        const std::string longer = kept + engine::EncodeUtf8({&character, 1});
        if (!TextExtentions::CanShowTextWithinRange(*m_Text, longer + ELLIPSIS))
            break;
        kept = longer;
    }
    // Setting a text comes back here; when not even the dots fit, the unchanged text ends that.
    m_Text->SetText(kept + ELLIPSIS);
}
