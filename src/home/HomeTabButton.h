#pragma once

#include "ui/base/NoticeButton.h"

/// A tab of a `HomeTabGroup`. While selected it is wider, lifts its icon and shows its caption.
class HomeTabButton : public NoticeTabButton {
public:
    void Select(bool isSelectAction) override;
    void Deselect() override;

private:
    void ShowCaption(bool isVisible) const;
    /// Lifts the icon of a selected tab, and sets the width, by the measures of its group.
    void TakeShape(bool isSelected);
};
