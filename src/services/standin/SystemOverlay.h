#pragma once

#include "ui/base/UIBasePopup.h"

/// A popup that stands for a screen of the system or of another application: it has a canvas of its own in front of
/// the game, belongs to no scene, and is destroyed once it has closed.
class SystemOverlay : public UIBasePopup {
protected:
    /// Clones a template of Prefabs/StandIns.
    template <class Overlay>
    static Overlay& Create(const std::string& name) {
        return *CloneTemplate(name).GetInChildren<Overlay>(true);
    }

    /// `onClose` learns `m_IsAccepted`.
    void Present(engine::Callback<bool> onClose);

    bool m_IsAccepted = false;

private:
    static engine::Object& CloneTemplate(const std::string& name);
};
