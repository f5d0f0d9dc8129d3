/*
 * Keeps a string that typing changes one character at a time. OnPointerClick makes this the shared
 * s_Editing field and routes typed text to Type, which sends every edit through SetText, so the
 * limit and the change event apply to typing too. EndEdit undoes both, and Refresh shows the text,
 * with a bar after it while editing.
 */
#include "engine/widget/InputField.h"

#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Text.h"

namespace engine {

REGISTER_COMPONENT(InputField);

void InputField::Bind(Fields& fields) {
    fields.Bind("label", m_Label);
    fields.Bind("value", m_Text);
    fields.Bind("limit", m_CharacterLimit);
}

void InputField::SetText(std::string_view text) {
    const std::string kept = EncodeUtf8(DecodeUtf8(text).substr(0, size_t(m_CharacterLimit)));
    if (std::exchange(m_Text, kept) == kept)
        return;
    Refresh();
    onValueChanged.Raise(kept);
}

void InputField::OnPointerClick(const PointerEvent&) {
    // The other field must finish first: its EndEdit clears the listener, which would otherwise
    // remove the one set below.
    if (s_Editing && !IsEditing())
        s_Editing->EndEdit();
    s_Editing = this;
    input::SetTextListener({this, &InputField::Type});
    Refresh();
}

void InputField::Type(const std::string& typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        if (character == U'\n')
            return EndEdit();
        std::u32string text = DecodeUtf8(m_Text);
        if (character >= U' ')
            text += character;
        else if (character == U'\b' && !text.empty())
            text.pop_back();
        SetText(EncodeUtf8(text));
    }
}

void InputField::EndEdit() {
    if (!IsEditing())
        return;
    s_Editing = nullptr;
    input::SetTextListener({});
    Refresh();
    onEndEdit.Raise(m_Text);
}

void InputField::Refresh() {
    m_Label->SetText(IsEditing() ? m_Text + "|" : m_Text);
}

} // namespace engine
