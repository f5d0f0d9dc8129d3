#include "ui/base/UIText.h"

#include "app/AppText.h"
#include "engine/scene/Fields.h"
#include "ui/text/TextExtentions.h"

REGISTER_COMPONENT(UIText);

void UIText::Bind(engine::Fields& fields) {
    Text::Bind(fields);
    fields.Bind("key", m_Key);
    fields.Bind("words", m_Words);
    BIND(m_UseJapaneseHyphenation, m_WrapsLatinByWords, m_Source);
}

void UIText::OnCreated() {
    if (m_Key.empty())
        Show(m_Source.empty() ? GetText() : m_Source);
    else
        SetKey(std::exchange(m_Key, {}));
    Text::OnCreated();
}

void UIText::SetText(std::string text) {
    m_Key.clear();
    if (text != m_Source || !m_BrokenWidth)
        Show(std::move(text));
}

void UIText::SetKey(std::string key) {
    if (m_Key.empty()) {
        AppText::Instance().onLanguageChanged.Remove(this);
        AppText::Instance().onLanguageChanged.Add(this, &UIText::ShowKey);
    }
    m_Key = std::move(key);
    ShowKey();
}

void UIText::ShowKey() {
    if (!m_Key.empty())
        Show(AppText::GetStr(m_Key));
}

void UIText::Show(std::string source) {
    m_Source = std::move(source);
    m_BrokenWidth = GetObject().Size().x;
    Text::SetText(ParserText(m_Source));
}

void UIText::OnRectChanged() {
    if (m_BrokenWidth && m_BrokenWidth != GetObject().Size().x)
        Show(m_Source);
    Text::OnRectChanged();
}

std::string UIText::ParserText(const std::string& content) {
    const bool wraps = Style().wrap && !FitsAxis(GetFit(), 0);
    if (!wraps || !m_UseJapaneseHyphenation || (m_WrapsLatinByWords && !TextExtentions::HasEastAsianText(content)))
        return content;
    return TextExtentions::GetHyphenationJpn(*this, content);
}
