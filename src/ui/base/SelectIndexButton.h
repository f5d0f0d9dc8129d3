#pragma once

#include "ui/base/UISoundButton.h"

/// One of a set of choices: it carries its number, and shows a mark while it is the chosen one.
class SelectIndexButton : public UISoundButton {
public:
    void Bind(engine::Fields& fields) override;

    int TagIndex() const { return m_TagIndex; }
    void SetTagIndex(int index) { m_TagIndex = index; }
    bool IsSelected() const { return m_IsSelected; }
    void SetIsSelected(bool selected);

protected:
    void OnFirstActive() override;

private:
    engine::Handle<engine::Image> imgSelect;
    int m_TagIndex = 0;
    bool m_IsSelected = false;
};
