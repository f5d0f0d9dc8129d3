#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

class Text;

/// One line of typed text. A click begins the editing, which adds and erases at the end; confirming, editing another
/// field or being disabled ends it.
class InputField : public Component, public IClickHandler {
public:
    void Bind(Fields& fields) override;

    const std::string& GetText() const { return m_Text; }
    /// Cuts the text to the limit, and raises `onValueChanged` when that is a change.
    void SetText(std::string_view text);
    bool IsEditing() const { return s_Editing.Get() == this; }

    void OnPointerClick(const PointerEvent& event) override;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

protected:
    void OnCreated() override { Refresh(); }
    void OnDisabled() override { EndEdit(); }

private:
    void Type(const std::string& typed);
    void EndEdit();
    void Refresh();

    static inline Handle<InputField> s_Editing;

    Handle<Text> m_Label;
    std::string m_Text;
    int m_CharacterLimit = 32;
};

} // namespace engine
