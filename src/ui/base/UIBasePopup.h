#pragma once

#include "ui/base/Decision.h"
#include "ui/base/ILocale.h"
#include "ui/base/Rows.h"
#include "ui/base/UIView.h"

/// Base of every popup: a view that fades and settles into place. It must be authored at its rest scale, which it
/// takes in `OnCreated`; an override of that calls this one.
class UIBasePopup : public UIView, public ILocale {
public:
    static constexpr float TimeFadePopup = 0.4f;

    void OnChangeLanguage(AppRes::Language) override {}

    // Single steps of `RebuildRows`.
    template <class Row>
    static Row& AddButton(const std::type_identity_t<Row>* rowTemplate, RowList<Row>& rows) {
        return AddRow(rowTemplate, rows);
    }
    template <class Row>
    static Row& AddPanel(const std::type_identity_t<Row>* rowTemplate, RowList<Row>& rows) {
        return AddRow(rowTemplate, rows);
    }
    template <class Row>
    static void RemoveButtons(RowList<Row>& rows) {
        RemoveRows(rows);
    }
    template <class Row>
    static void RemovePanels(RowList<Row>& rows) {
        RemoveRows(rows);
    }

protected:
    void OnCreated() override { scaleBackup = GetObject().LocalScale(); }
    /// A popup answers one request at a time: one asked for while it is open is shown after it has closed.
    bool WaitsForClose() const override { return true; }
    void OnShowTransition(float t) override;
    void OnHideTransition(float t) override;
    /// Runs twice at the end of each show; a popup that must act once keeps a flag.
    virtual void OnEndShowTransition() {}

    /// Makes a click of `control`, a button or a clickable panel that may be absent, hide the popup.
    template <class Control>
    void HideOnClick(const engine::Handle<Control>& control) {
        if (control)
            control->onClick.Add(this, [this] { Hide(); });
    }
    /// The same, first storing `answer` in a member.
    template <class Control, class Answer>
    void HideOnClick(const engine::Handle<Control>& control, Answer& member, Answer answer) {
        if (control)
            control->onClick.Add(this, [&member, answer] { member = answer; });
        HideOnClick(control);
    }
    /// The same, raising `decision` at the click, before the close begins, which may end the show at once.
    template <class Control, class Answer>
    void HideOnClick(const engine::Handle<Control>& control, Answer& member, Answer answer, Decision<>& decision) {
        if (control)
            control->onClick.Add(this, [&decision] { decision.Raise(); });
        HideOnClick(control, member, answer);
    }

    engine::Vec3 scaleBackup{1};
};

/// A popup whose action box is placed at a point, given from the popup's centre, and held inside the popup. The box
/// must have a centre pivot.
class UIBaseLayoutPopup : public UIBasePopup {
protected:
    /// Holds the box within the sides, of which the left wins, and above the bottom. It may stick out at the top.
    virtual void LayoutBoth(engine::Object& layout, engine::Vec3 position);
    /// Sets and holds only its y.
    virtual void LayoutVertical(engine::Object& layout, engine::Vec3 position);
};
