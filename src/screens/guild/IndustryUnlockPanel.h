#pragma once

#include "ui/panels/MessageIconPanel.h"

/// One condition of a contract, marked as reached or not.
class IndustryUnlockPanel : public MessageIconPanel {
public:
    void Bind(engine::Fields& fields) override;

    bool IsAchieved() const { return imgCheck->IsActive(); }
    void SetIsAchieved(bool achieved);

private:
    engine::Handle<engine::Object> imgCheck;
    engine::Handle<engine::Object> imgLock;
};
