/*
 * Fills a list with one row for each world offered and holds the choice until the popup has
 * closed. A row's button leads to OnDecide, which stores the id and the seed and hides the popup;
 * the callback given to ShowModal then reports both.
 */
#include "screens/world/NewWorldPopup.h"

#include "data/master/DBMWorld.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Layout.h"

REGISTER_COMPONENT(NewWorldPopup);

void NewWorldPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(pnlPopupArea, btnClose, scrNewworld, pnlNewworldBase);
}

void NewWorldPopup::OnFirstActive() {
    HideOnClick(pnlPopupArea, m_SelectedWorldId, 0);
    HideOnClick(btnClose, m_SelectedWorldId, 0);
}

void NewWorldPopup::ShowNewworlds(UIView* parent, const std::vector<DBMWorld>& worlds,
                                  engine::Callback<int, int> onClose) {
    // Clears the choice of an earlier showing. The seed is not cleared, so it means something only
    // with an id other than 0.
    m_SelectedWorldId = 0;
    RebuildRows(pnlNewworldBase, m_NewworldPanels, worlds, [this](NewWorldPanel& row, const DBMWorld& world) {
        row.SetNewworld(world, {this, &NewWorldPopup::OnDecide});
    });
    FitContent();
    scrNewworld->ToScrollLeft();
    ShowModal(parent, {this, [this, onClose] { onClose(m_SelectedWorldId, m_GenSeed); }});
}

void NewWorldPopup::OnDecide(int worldId, int seed) {
    m_SelectedWorldId = worldId;
    m_GenSeed = seed;
    Hide();
}

// A few candidates stand in the middle of the list; only more than it holds widen the content, so that it scrolls.
void NewWorldPopup::FitContent() {
    engine::Object& content = scrNewworld->Content();
    engine::Layout& layout = *content.Get<engine::Layout>();
    const float pitch = pnlNewworldBase->GetObject().Size().x + layout.Spacing();
    // The last row has no spacing after it. Three rows of 200 with a spacing of 20 take 220 * 3 -
    // 20 = 640, which scrolls in a list 600 wide; two rows take 420 and stay centred.
    const float rowsWidth = pitch * float(m_NewworldPanels.size()) - layout.Spacing();
    const float listWidth = content.Parent()->Size().x;
    layout.SetFit(rowsWidth > listWidth ? engine::Fit::Width : engine::Fit::None);
    content.SetSize({listWidth, content.Size().y});
}
