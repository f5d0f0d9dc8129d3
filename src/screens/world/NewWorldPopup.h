#pragma once

#include "screens/world/NewWorldPanel.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UIClickablePanel.h"

/// Offers one candidate for each world that the player may make. Reports once, after the popup has closed.
class NewWorldPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;

    /// `onClose` receives a world id, 0 when nothing was chosen, and a seed.
    void ShowNewworlds(UIView* parent, const std::vector<DBMWorld>& worlds, engine::Callback<int, int> onClose);

    int SelectedWorldId() const { return m_SelectedWorldId; }
    int GenSeed() const { return m_GenSeed; }

protected:
    void OnFirstActive() override;

private:
    void OnDecide(int worldId, int seed);
    void FitContent();

    engine::Handle<UIClickablePanel> pnlPopupArea;
    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UIScrollRect> scrNewworld;
    engine::Handle<NewWorldPanel> pnlNewworldBase;
    RowList<NewWorldPanel> m_NewworldPanels;
    int m_SelectedWorldId = 0;
    int m_GenSeed = 0;
};
