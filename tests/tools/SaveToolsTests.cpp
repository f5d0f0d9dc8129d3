/*
 * Seals a sample player's tables, opens the save to text, seals that text again and compares the
 * encodings at both ends.
 */
#include "app/CryptData.h"
#include "data/AppModel.h"
#include "data/DBStorage.h"
#include "tests/support/SamplePlayer.h"
#include "tools/content/SaveTools.h"

#include <gtest/gtest.h>

TEST(SaveTools, AnOpenedSaveSealsBackToTheSameGame) {
    PlayerTables before, after;
    FillSamplePlayer(before);
    const std::string opened = OpenSave(CryptData::Seal(AppModel::EncryptKey(), DBStorage::EncodeDatabase(before)));
    // This is 2^53 + 1: had the gold passed through a double, it would read 9007199254740992.
    EXPECT_NE(opened.find(R"("gold": 9007199254740993)"), std::string::npos);

    DBStorage::DecodeDatabase(CryptData::Open(AppModel::EncryptKey(), SealSave(opened)), after);
    EXPECT_EQ(DBStorage::EncodeDatabase(after), DBStorage::EncodeDatabase(before));
}
