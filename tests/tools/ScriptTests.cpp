/*
 * Plays short scripts in the town and checks that a line which would have tested nothing fails
 * with a message saying why, while a true count of 0 still passes.
 */
#include "tests/tools/TownScript.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

using Scripts = TownScript;

TEST_F(Scripts, FailWhereTheyWouldHaveLookedAtNothing) {
    const struct {
        const char* lines;
        const char* fault;
    } cases[] = {
        {"# only a comment\n", "the script holds no command"},
        {"read", "too few arguments: read STEP..."},
        {"shows lblGold >", "too few arguments: shows NAME"},
        {"repeat 0 tree", "never played"},
        {"gone pnlPasDay", "nothing in the game is called pnlPasDay"},
        {"count pnlGuildAction/lgo 0", "nothing in the game is called lgo"},
        {"give material 201 1\nsaved t_material.materal_id=201.count == 0", "no member materal_id in the rows"},
        {"give material 201 1\nsaved t_material.material_id=999.cuont == 0", "no member cuont in the rows"},
    };
    // The cases share one game, so what one of them gives the player is still there for the next.
    for (const auto& [lines, fault] : cases) {
        SCOPED_TRACE(lines);
        try {
            Play(lines);
            // Reached when Play did not throw; it records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "passed";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(fault));
        }
    }
}

// Twins of lines refused above, log for lgo and count for cuont, with the same expected 0.
TEST_F(Scripts, StillPassOnNamesAndRowsThatTheGameGives) {
    // A material's button is named after its icon, and a row that is not there reads 0.
    Play("count pnlGuildAction/log 0\ncount loginBonusPopup 0\ngive material 201 1\n"
         "saved t_material.material_id=999.count == 0");
}

} // namespace
