#include "ui/base/UITabGroup.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(UITabGroup);

void UITabGroup::Bind(engine::Fields& fields) {
    UIReactionController::Bind(fields);
    BIND_OPTIONAL(m_TabButtons);
}

void UITabGroup::OnCreated() {
    UIReactionController::OnCreated();
    if (m_TabButtons.empty())
        std::ranges::copy(GetObject().GetAllInChildren<UITabButton>(true), std::back_inserter(m_TabButtons));
}

void UITabGroup::OnFirstActive() {
    Initialize();
    UIReactionController::OnFirstActive();
}

void UITabGroup::Initialize() {
    if (std::exchange(m_IsInitialized, true))
        return;
    m_SelectedTabIndex = UnSelectedTabIndex;
    UITabButton* first = nullptr;
    for (UITabButton* tab : m_TabButtons) {
        if (!tab)
            continue;
        first = first ? first : tab;
        if (!m_LastReactor && tab->IsSelected())
            Take(*tab, true);
        else
            tab->Deselect();
    }
    if (!m_LastReactor && first)
        Take(*first, true);
}

bool UITabGroup::SelectTab(int index, bool isTabAction) {
    Initialize();
    UITabButton* tab = TabAt(index);
    if (!tab || (isTabAction && tab->IsSelected()))
        return false;
    if (UITabButton* last = LastTab())
        last->Deselect();
    else
        UnSelectTabs();
    Take(*tab, isTabAction);
    onSelect.Raise(*this, index);
    return true;
}

bool UITabGroup::SelectTab(UITabButton* tab) {
    return tab && SelectTab(IndexOf(tab), true);
}

void UITabGroup::Take(UITabButton& tab, bool isSelectAction) {
    tab.Select(isSelectAction);
    m_SelectedTabIndex = IndexOf(&tab);
    m_LastReactor = &tab;
}

bool UITabGroup::SetReaction(UIReactor& reactor) {
    UITabButton* previous = LastTab();
    if (!UIReactionController::SetReaction(reactor))
        return false;
    if (previous && IndexOf(previous) != UnSelectedTabIndex)
        previous->Deselect();
    if (const UITabButton* tab = LastTab())
        m_SelectedTabIndex = IndexOf(tab);
    return true;
}

void UITabGroup::UnSelectTabs() {
    for (UITabButton* tab : m_TabButtons) {
        if (tab)
            tab->Deselect();
    }
}

void UITabGroup::SetLockTabButtons(bool isLock) {
    for (UITabButton* tab : m_TabButtons) {
        if (tab)
            isLock ? tab->Lock() : tab->Unlock();
    }
}

UITabButton* UITabGroup::UnlockTargetButton(int index) {
    UITabButton* tab = TabAt(index);
    if (tab)
        UnlockTargetButton(tab);
    return tab;
}

void UITabGroup::UnlockTargetButton(const UITabButton* target) {
    for (UITabButton* tab : m_TabButtons) {
        if (tab)
            tab == target ? tab->Unlock() : tab->Lock();
    }
}

void UITabGroup::Lock() {
    SetEnabled(false);
    SetIsLocked(true);
}

void UITabGroup::Unlock() {
    SetEnabled(true);
    SetIsLocked(false);
}

UITabButton* UITabGroup::TabAt(int index) const {
    return index >= 0 && index < std::ssize(m_TabButtons) ? m_TabButtons[size_t(index)].Get() : nullptr;
}

int UITabGroup::IndexOf(const UITabButton* tab) const {
    const auto found = std::ranges::find(m_TabButtons, tab, &engine::Handle<UITabButton>::Get);
    return found == m_TabButtons.end() ? UnSelectedTabIndex : int(found - m_TabButtons.begin());
}

UITabButton* UITabGroup::LastTab() const {
    return dynamic_cast<UITabButton*>(m_LastReactor.Get());
}
