#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

class Text;
class Toggle;

/// Chooses one of a few texts. A click opens the list, which is filled with clones of a hidden item; choosing an item,
/// another click or being disabled closes it.
class Dropdown : public Component, public IClickHandler {
public:
    void Bind(Fields& fields) override;

    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    int GetValue() const { return m_Value; }
    /// Raises `onValueChanged` when that is a change.
    void SetValue(int index);

    void OnPointerClick(const PointerEvent& event) override;

    Event<int> onValueChanged;

protected:
    void OnCreated() override { SetValue(m_Value); }
    void OnDisabled() override { Close(); }

private:
    void Open();
    void Close();

    Handle<Text> m_Caption;
    Handle<Object> m_List;
    Handle<Toggle> m_Item;
    std::vector<std::string> m_Options;
    int m_Value = 0;
    std::vector<Handle<Object>> m_Items;
};

} // namespace engine
