/*
 * Follows the player's data through saving, damage, refusal and recovery. The fixture fills a
 * sample player and writes the database and two slots; tests then alter those files, restart and
 * load again. Two promises run through the cases: a refused file leaves memory untouched, and a
 * file that could not be loaded is renamed before a new game writes over it. Comparing the encoded
 * state before and after shows whether anything changed.
 */
#include "app/CryptData.h"
#include "app/JsonParser.h"
#include "data/DBStorage.h"
#include "tests/data/DataFixture.h"
#include "tests/support/TestTables.h"

namespace {

class Saves : public DataFixture {
protected:
    const std::string database = AppModel::DataPath() + "localdb.sav";
    const std::string slot1 = AppModel::DataPath() + "slot_001.sav";
    const std::string slot10 = AppModel::DataPath() + "slot_010.sav";

    // Tests therefore begin with three good files on the disk and the same player in memory. A
    // failure is noted without leaving the constructor, where the ASSERT macros can't be used.
    Saves() {
        FillSamplePlayer(Db().Player());
        EXPECT_TRUE(Db().Save() && Db().SaveSlot(1) && Db().SaveSlot(10));
    }

    // One string for all player tables makes "nothing changed" a single comparison.
    static std::string State() { return DBStorage::EncodeDatabase(Db().Player()); }
    // Inside a save file a table is a string member holding the Base64 form of its JSON, so
    // replacements have to be wrapped in the same way.
    static engine::Value Table(const std::string& json) { return Base64::Encode(json); }
    static engine::Value Worlds(const DBTWorld& world) { return Table(JsonParser::Encode(std::vector{world})); }

    engine::Value Contents(const std::string& file) {
        return engine::Value::Parse(CryptData::Open(AppModel::EncryptKey(), Disk().files.at(file)));
    }

    /// The file as it would be with one member changed.
    std::string Edited(const std::string& file, std::string_view member, engine::Value value) {
        // Works on a decoded copy and seals it again with the right key, so the changed member is
        // the only fault. The file on the disk stays as it is until a test stores the result
        // there.
        engine::Value contents = Contents(file);
        contents.Set(member, std::move(value));
        return CryptData::Seal(AppModel::EncryptKey(), contents.ToJson());
    }

    /// What the title scene does with the database.
    static void Launch() {
        Restart();
        // This has to follow the restart, which discards the tables, and precede StartupDB, which
        // needs a world to start in.
        FillTable("dbm_world", "world_id \n 1");
        // Only a refused load starts a new game; Save then writes the new player where the old
        // file was.
        if (!Db().Load(false)) {
            App().StartupDB();
            Db().Save();
        }
    }
};

TEST_F(Saves, RestoreEveryTableInOrderAndBothCounters) {
    // With uid 3 gone and a world key drawn without a world, the character and world tables no
    // longer show how far the counters got. The next keys, 4 and 3, can only be right if the
    // counters are saved too.
    Db().dbTCharacterCache().Delete({.character_uid = 3});
    Db().dbTWorldCache().NextKey();
    ASSERT_TRUE(Db().Save());
    const std::string saved = State();
    const auto world = Db().dbTWorldCache().Find(1);

    Restart();
    // The reference is taken before loading and used after it, so Load has to fill the existing
    // table objects and not replace them.
    DBTPartyCache& party = Db().dbTPartyCache();
    ASSERT_TRUE(Db().Load(false));
    EXPECT_EQ(State(), saved);
    EXPECT_EQ(Db().dbTWorldCache().Find(1), world);
    EXPECT_EQ(party.GetFirst()->character_uid, 3);
    EXPECT_EQ(Db().dbTCharacterCache().NextKey(), 4);
    EXPECT_EQ(Db().dbTWorldCache().NextKey(), 3);
}

TEST_F(Saves, KeepTheirFormat) {
    const auto names = [this](const std::string& file) {
        std::string list;
        const engine::Value contents = Contents(file);
        // Members come out in the order they have in the file, so the expected lists fix the order
        // as well as the names.
        for (const auto& member : contents.AsMap())
            list += member.first + ' ';
        return list;
    };
    EXPECT_EQ(names(database), "version inc_t_character inc_t_world t_user t_purchase t_present t_login_bonus t_quest "
                               "t_lootbox t_time_bonus t_ad_time t_buff_time t_avatar t_character t_character_storage "
                               "t_party t_title t_item t_material t_world_score t_world_record t_world t_industry "
                               "t_world_quest t_save_slot ");
    // A slot holds only the version and the tables of the running world; characters, items and
    // both counters stay in the database.
    EXPECT_EQ(names(slot1), "version t_world t_industry t_world_quest ");
    EXPECT_EQ(Contents(database)["version"].AsInt(), 539034899);
    EXPECT_EQ(Contents(database)["t_item"], Table(R"([{"item_id":9,"count":3}])"));
}

TEST_F(Saves, AnUnsoundDatabaseIsRefusedWholeAndKeptUnderANewName) {
    const std::string good = Disk().files[database];
    std::string flipped = good;
    // One bit in the middle is enough: the length stays right, but the contents no longer match
    // what was sealed.
    flipped[good.size() / 2] ^= 1;
    DBTWorld wrongSize = SampleWorld(1, 3), noTowns = SampleWorld(1, 3);
    wrongSize.size = 5;
    noTowns.towns = {};

    // The first four can't be opened as a save at all. The others open properly but break a rule:
    // a version newer than the game's, a repeated slot number, a user table without a user, no
    // world table, a world whose size doesn't fit, and one without towns.
    const std::string cases[] = {
        "",
        good.substr(0, good.size() / 2),
        flipped,
        CryptData::Seal(AppModel::NetEncryptKey(), Contents(database).ToJson()),
        Edited(database, "version", DBModel::DBVersion + 1),
        Edited(database, "t_save_slot", Table(R"([{"slot_no":1},{"slot_no":1}])")),
        Edited(database, "t_user", Table("[]")),
        Edited(database, "t_world", {}),
        Edited(database, "t_world", Worlds(wrongSize)),
        Edited(database, "t_world", Worlds(noTowns)),
    };
    const std::string oldSlot = Disk().files[slot10];
    for (const std::string& unsound : cases) {
        // The difference of the two addresses is the index of the case, which is then named in a
        // failure message.
        SCOPED_TRACE(&unsound - cases);
        Disk().files[database] = unsound;
        Restart();
        const std::string empty = State();
        // After a refused load the saves are refused too. Otherwise the fresh, empty player would
        // replace a file that might still be recovered.
        EXPECT_FALSE(Db().Load(false) || Db().Save() || Db().SaveSlot(1));
        EXPECT_EQ(State(), empty);
        Launch();
        EXPECT_TRUE(Db().IsLoadData());
    }
    // Backup numbers count upwards, so the file from round i ends up as .bak(i + 1) and no earlier
    // backup is overwritten.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Disk().files[fmt::format("{}.bak{}", database, i + 1)], cases[i]);
    // Slot 10 is moved in the first round, and the new games write only slot 1, so .bak1 still
    // holds the original.
    EXPECT_EQ(Disk().files[slot10 + ".bak1"], oldSlot);
}

TEST_F(Saves, NothingIsWrittenWhenTheOldFilesCannotBeSetAside) {
    const auto before = Disk().files;
    // The database can be neither read nor renamed. The new game then has nowhere to go without
    // destroying it, so nothing on the disk may change.
    Disk().unreadable = Disk().unmovable = database;
    Launch();
    EXPECT_FALSE(Db().Save());
    EXPECT_EQ(Disk().files, before);
}

TEST_F(Saves, SlotsWithoutADatabaseAreSetAsideToo) {
    const std::string oldSlot = Disk().files[slot1];
    // Only the database is lost. The new game writes slot 1 itself, so without the renaming the
    // old slot would be overwritten.
    Disk().files.erase(database);
    Launch();
    EXPECT_EQ(Disk().files[slot1 + ".bak1"], oldSlot);
}

TEST_F(Saves, AFailedWriteIsReportedAndTheNextOneGoesThrough) {
    Disk().isFull = true;
    // The || calls SaveSlot only if Save has returned false, so a pass means that both failed.
    EXPECT_FALSE(Db().Save() || Db().SaveSlot(1));
    Disk().isFull = false;
    EXPECT_TRUE(Db().Save());
}

TEST_F(Saves, CountersThatLagBehindAreRaised) {
    // No world 8 exists, only a record of one. Its uid still counts as used, so the next world key
    // has to be 9.
    Db().dbTWorldRecordCache().Upsert({.world_uid = 8});
    Db().Save();
    Disk().files[database] = Edited(database, "inc_t_character", 0);
    ASSERT_TRUE(Db().Load(true));
    EXPECT_EQ(Db().dbTCharacterCache().NextKey(), 4);
    EXPECT_EQ(Db().dbTWorldCache().NextKey(), 9);
}

TEST_F(Saves, ASlotLoadsWholeOrNotAtAll) {
    // Drop runs before the argument is evaluated, and it leaves the counter alone, so the new
    // world gets uid 2 and not 1 again.
    Db().dbTWorldCache().Drop().Upsert(SampleWorld(Db().dbTWorldCache().NextKey(), 5));
    const std::string before = State();
    EXPECT_FALSE(Db().LoadSlot(2));
    // All four are made from the intact slot 1 before the loop begins, and are stored as slot 10.
    for (const std::string& unsound : {Edited(slot1, "t_world_quest", Table("[1]")), Edited(slot1, "t_world", {}),
                                       Edited(slot1, "t_world", Table("[]")), Edited(slot1, "version", 0)}) {
        Disk().files[slot10] = unsound;
        EXPECT_FALSE(Db().LoadSlot(10));
    }
    EXPECT_EQ(State(), before);

    // A missing industry table is accepted and leaves that table empty, whereas a missing world
    // table was refused above.
    Disk().files[slot1] = Edited(slot1, "t_industry", {});
    ASSERT_TRUE(Db().LoadSlot(1));
    EXPECT_EQ(Db().dbTWorldCache().GetFirst()->world_uid, 1);
    // The loaded world has uid 1, but the counter stays at 2, or a later world could get a uid
    // that was already given out.
    EXPECT_EQ(Db().dbTWorldCache().NowKey(), 2);
    EXPECT_EQ(Db().dbTIndustryCache().RecordCount(), 0);
    EXPECT_EQ(Db().dbTWorldQuestCache().RecordCount(), 1);
}

TEST_F(Saves, ATownThatTheCurrentWorldLacksDoesNotFailASave) {
    // The map is copied out, because TownLv looks its town up in the current world of the rules,
    // not in the world the map came from.
    const DBTMap home = *Db().dbTWorldCache().GetFirst()->GetMap(1);
    rules.world = SampleWorld(2, 3);
    EXPECT_EQ(home.TownLv(), 1);
    rules.world->towns.clear();
    EXPECT_THROW(home.TownLv(), std::runtime_error);
    // Saving must cope with a town level that can't be worked out, although asking for it directly
    // throws.
    EXPECT_TRUE(Db().Save());
}

} // namespace
