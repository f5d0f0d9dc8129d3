/*
 * Shows exactly one of two marks for a condition: the check once it is achieved, the lock until
 * then.
 */
#include "screens/guild/IndustryUnlockPanel.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(IndustryUnlockPanel);

void IndustryUnlockPanel::Bind(engine::Fields& fields) {
    MessageIconPanel::Bind(fields);
    BIND(imgCheck, imgLock);
}

void IndustryUnlockPanel::SetIsAchieved(bool achieved) {
    imgCheck->SetActive(achieved);
    imgLock->SetActive(!achieved);
}
