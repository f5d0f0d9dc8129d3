#pragma once

#include "ui/base/UIButton.h"

/// Chooses a count from 1 to a maximum with a minus and a plus button. A tap steps by one; holding a button repeats, on
/// real time, in steps that grow every second. Each button is interactable only while it can change the count.
class CountSelector : public UIComponent<> {
public:
    static constexpr int MinCount = 1;

    void Bind(engine::Fields& fields) override;

    int Count() const { return m_Count; }
    int MaxCount() const { return m_MaxCount; }
    /// Starts a new choice, without sound or event.
    void Reset(int count, int maxCount);

    /// The player has changed the count.
    engine::Event<int> onChange;

protected:
    void OnCreated() override;

private:
    void Listen(UIButton& button, int direction);
    void SetCount(int64_t count);
    void ChangeCount(int step);
    engine::Routine KeyRepeat(engine::Handle<UIButton> button, int direction);

    engine::Handle<UIButton> btnMinus;
    engine::Handle<UIButton> btnPlus;
    int m_Count = MinCount;
    int m_MaxCount = MinCount;
    engine::RoutineHandle m_KeyRepeat;
};
