/*
 * Provides the shared part of the debug buttons: a record goes in through `SetMaster`, and a click
 * hands it out through `onClickButton`. The derived classes add only the setter for their type of
 * record.
 */
#pragma once

#include "data/master/DBMCharacter.h"
#include "data/master/DBMMaterial.h"
#include "engine/scene/Fields.h"
#include "ui/base/UISoundButton.h"
#include "ui/panels/IconPanel.h"

/// A button of the developer screen that stands for one master record.
template <class Master>
class DebugIconButton : public UISoundButton {
public:
    void Bind(engine::Fields& fields) override {
        UISoundButton::Bind(fields);
        BIND(pnlIcon);
    }

    engine::Callback<const Master&> onClickButton;

protected:
    void OnCreated() override {
        UISoundButton::OnCreated();
        onClick.Add(this, [this] {
            // Until `SetMaster` has run there is no record, and a click does nothing.
            if (m_Master)
                onClickButton(*m_Master);
        });
    }

    void SetMaster(const Master& master, const engine::Sprite& sprite) {
        // Copied, so listeners receive the button's own record and not the caller's.
        m_Master = master;
        pnlIcon->Show();
        pnlIcon->SetIconInfo(sprite);
        // Follows `SetIconInfo`, because the native size is that of the sprite now shown.
        pnlIcon->icon()->SetNativeSize();
        SetIsInteractable(true);
    }

private:
    engine::Handle<IconPanel> pnlIcon;
    std::optional<Master> m_Master;
};

class DebugCharacterButton : public DebugIconButton<DBMCharacter> {
public:
    void SetCharacter(const DBMCharacter& character);
};

class DebugMaterialButton : public DebugIconButton<DBMMaterial> {
public:
    void SetMateial(const DBMMaterial& material);
};
