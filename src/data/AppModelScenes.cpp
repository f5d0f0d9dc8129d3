/*
 * Keeps the parameters of the coming play and answers questions about them. SetPlayTowerParams
 * replaces the whole set, while SetUnlockAreaParams changes three flags of the present one.
 */
#include "data/AppModel.h"

void AppModel::SetPlayTowerParams(int towerLv, int partyNo) {
    m_PlayAreaParams = {.partyNo = partyNo, .towerLv = towerLv, .startLv = towerLv};
}

void AppModel::SetUnlockAreaParams(bool isLiberate, bool isFirstLiberate) {
    m_PlayAreaParams.isUnlockNow = true;
    m_PlayAreaParams.isLiberateNow = isLiberate;
    m_PlayAreaParams.isFirstLiberate = isFirstLiberate;
}

bool AppModel::IsPlayFirst() const {
    return m_LoadWorldParam.slotNo == 0 && m_PlayAreaParams.mapNo == 0 && m_PlayAreaParams.towerLv == 0;
}

bool AppModel::IsTowerNextFloor() const {
    // Start and current level are set equal, so entering at 5 gives false until towerLv reaches 6.
    return IsExploreInTower() && m_PlayAreaParams.startLv < m_PlayAreaParams.towerLv;
}
