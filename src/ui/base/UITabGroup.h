#pragma once

#include "ui/base/UIReactionController.h"
#include "ui/base/UITabButton.h"

/// Keeps one of its tabs selected. Unless the settings list them, the tabs are those below the group, in their order.
class UITabGroup : public UIReactionController {
public:
    using OnTabSelectEvent = engine::Event<UITabGroup&, int>;
    static constexpr int UnSelectedTabIndex = -1;

    void Bind(engine::Fields& fields) override;

    const std::vector<engine::Handle<UITabButton>>& TabButtons() const { return m_TabButtons; }
    /// It moves as soon as a tab is pressed, ahead of `onSelect`.
    int SelectedTabIndex() const { return m_SelectedTabIndex; }
    bool IsInitialized() const { return m_IsInitialized; }

    /// Selects the tab marked as selected, or else the first, without raising the group's `onSelect`. It runs once,
    /// when the group is first active or first asked to select.
    void Initialize();
    /// False, and no change, for an index outside the list and for an action on the tab that is selected already.
    bool SelectTab(int index, bool isTabAction);
    bool SelectTab(UITabButton* tab);
    /// Shows no tab as selected; the index stays.
    void UnSelectTabs();

    void SetLockTabButtons(bool isLock);
    /// Locks all tabs but one, and answers it. For an index outside the list it does nothing and answers none.
    UITabButton* UnlockTargetButton(int index);
    void UnlockTargetButton(const UITabButton* target);

    /// The tabs keep their looks, but none can react.
    void Lock() override;
    void Unlock() override;
    bool SetReaction(UIReactor& reactor) override;

    /// Raised for selections from code as well as for taps.
    OnTabSelectEvent onSelect;

protected:
    void OnCreated() override;
    void OnFirstActive() override;

private:
    UITabButton* TabAt(int index) const;
    int IndexOf(const UITabButton* tab) const;
    UITabButton* LastTab() const;
    void Take(UITabButton& tab, bool isSelectAction);

    std::vector<engine::Handle<UITabButton>> m_TabButtons;
    int m_SelectedTabIndex = UnSelectedTabIndex;
    bool m_IsInitialized = false;
};
