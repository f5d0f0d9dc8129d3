/*
 * Runs a drop-down list: a click opens or closes it, and `Open` makes one toggle for each option.
 * Choosing a toggle closes the list and passes its index to `SetValue`, which updates the caption
 * and raises the event.
 */
#include "engine/widget/Dropdown.h"

#include "engine/scene/Fields.h"
#include "engine/widget/Text.h"
#include "engine/widget/Toggle.h"

namespace engine {

REGISTER_COMPONENT(Dropdown);

void Dropdown::Bind(Fields& fields) {
    fields.Bind("caption", m_Caption);
    fields.Bind("list", m_List);
    fields.Bind("option", m_Item);
    fields.Bind("options", m_Options);
    fields.Bind("value", m_Value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    m_Options = std::move(options);
    // Fits the old index to the new options and refreshes the caption.
    SetValue(m_Value);
}

void Dropdown::SetValue(int index) {
    // With no options the upper bound is -1, and the outer `max` still gives 0.
    index = std::max(0, std::min(index, int(m_Options.size()) - 1));
    m_Caption->SetText(m_Options.empty() ? "" : m_Options[size_t(index)]);
    if (std::exchange(m_Value, index) != index)
        onValueChanged.Raise(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (m_List->IsActive())
        Close();
    else
        Open();
}

void Dropdown::Open() {
    for (int i = 0; i < int(m_Options.size()); ++i) {
        Toggle& item = Clone(*m_Item, m_Item->GetObject().Parent());
        item.GetObject().SetActive(true);
        if (Text* label = item.GetObject().GetInChildren<Text>())
            label->SetText(m_Options[size_t(i)]);
        // Set before the handler is added, so that marking the present choice doesn't count as
        // choosing it.
        item.SetOn(i == m_Value);
        item.onValueChanged.Add(this, [this, i] {
            Close();
            SetValue(i);
        });
        m_Items.emplace_back(&item.GetObject());
    }
    m_List->SetActive(true);
}

void Dropdown::Close() {
    for (Object* item : std::exchange(m_Items, {})) {
        if (item)
            item->Destroy();
    }
    m_List->SetActive(false);
}

} // namespace engine
