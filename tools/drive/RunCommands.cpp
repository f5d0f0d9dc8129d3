/*
 * Gives the drive script its commands for starting a run, acting in it, and setting up the world
 * and guards beforehand. `explore` and `climb` go through `StartRun`, which gets the game going,
 * sets what is to be played and brings up the play scene. The token, strike and marks commands
 * then act on the stage that is live in the session. `place-boss`, `party` and `level-guards` are
 * registered with `AddPlayerChange` instead, so they also work without a running game and end in a
 * save. `explore` and `place-boss` name a cell in the same way, through `ChooseCell`.
 */
#include "app/CameraManager.h"
#include "app/SceneLoader.h"
#include "data/AppModel.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/UserModel.h"
#include "rules/world/EnemyModel.h"
#include "rules/world/WorldModel.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/GuardAction.h"
#include "stage/chara/HitAttacker.h"
#include "stage/driver/GameMaster.h"
#include "stage/driver/TimeBonusAction.h"
#include "stage/scenery/PostEffectRoundHorizon.h"
#include "tools/drive/Finger.h"
#include "tools/drive/MarkProbe.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

#include <fmt/format.h>

#include <iostream>

namespace {

/// Loads the play scene for the run that `setParams` names; a game that is not running starts with it.
void StartRun(Session& session, const std::function<void(int partyNo)>& setParams) {
    // Asked before `Runtime()`, which may start the game: one that starts here already opens on
    // the play scene and must not load it a second time.
    const bool wasRunning = session.IsRunning();
    // The scene option is swapped just for the start and put back after it, so that the script's
    // own choice holds for later.
    const std::string firstScene = std::exchange(session.options.scene, "Play");
    session.Runtime();
    session.options.scene = firstScene;

    // Runs once the game is up, since it reads the user and, for `explore`, the world, and before
    // the load below, so that the scene finds its parameters set.
    setParams(UserModel::Instance().GetUser().party_no);
    if (wasRunning && !SceneLoader::Load("Play"))
        throw std::runtime_error("another scene is loading");
}

// A number is returned as it stands, without a look at the world. A word picks among the cells
// that fit it, by the level of their enemies.
int ChooseCell(const Words& words) {
    if (words.IsNumber(0))
        return words.Int(0);
    const std::string& kind = words[0];
    std::vector<DBTMap> cells;
    std::ranges::copy_if(WorldModel::Instance().GetWorldInfo().t_world.maps, std::back_inserter(cells),
                         [&](const DBTMap& map) {
                             if (kind == "boss")
                                 return map.IsBoss();
                             // `easiest` and `hardest` choose among the locked cells that are not
                             // hives, `hive` among those that are. A boss cell is taken above
                             // whether locked or not.
                             return map.IsExist() && map.IsLocked() && map.IsEnemyHive() == (kind == "hive");
                         });
    // `minmax` must not be given an empty range.
    if (cells.empty())
        throw std::runtime_error("the world has no such cell");
    // With cells of levels 3, 7 and 5, `hardest` gives the cell of level 7 and the other words,
    // `hive` and `boss` included, the one of level 3.
    const auto [easiest, hardest] = std::ranges::minmax(cells, {}, &DBTMap::enemy_lv);
    return kind == "hardest" ? hardest.no : easiest.no;
}

void LevelGuards(const Words& words) {
    CharacterModel& model = CharacterModel::Instance();
    if (model.GetCharaStatuses().empty())
        throw std::runtime_error("the guild has no guard to level");
    for (const CharaStatusPtr& guard : model.GetCharaStatuses()) {
        DBTCharacter row = guard->tCharacter();
        row.lv = words.Int(0);
        if (words.Count() > 1)
            row.rarity = words.Int(1);
        // Both the table's row and the guard in memory take the new values: a save of the player
        // writes the guards in memory back into the table, and an old one would undo the change.
        model.UpsertCharacter(row);
        guard->SetCharacter(row);
    }
}

void SetParty(const Words& characterIds) {
    CharacterModel& model = CharacterModel::Instance();
    const int partyNo = UserModel::Instance().GetUser().party_no;
    // Empties the current party first, so that it ends up holding just the guards named; with no
    // ids it stays empty.
    for (const CharaStatusPtr& guard : model.GetCharaStatuses())
        model.UnsetPartyMember(partyNo, guard->CharacterUId());
    // The ids are those of characters, while a party holds guards by their own uid, so each id
    // first joins as a guard and the uid that comes of it is placed.
    for (size_t i = 0; i < characterIds.Count(); ++i)
        model.SetPartyMember(partyNo, model.JoinCharacter(characterIds.Int(i), 1)->CharacterUId());
}

void PlaceBoss(const Words& words) {
    WorldModel& model = WorldModel::Instance();
    DBTWorld world = model.GetWorldInfo().t_world;
    // An unknown cell or enemy throws at these two lookups, before the world is touched.
    const DBTMap cell = model.GetMap(ChooseCell(words)).value();
    const DBMEnemy boss = EnemyModel::Instance().GetMasterEnemy(words.Int(1)).value();
    const int lv = words.Int(2);
    // The boss's life is worked out from the same level that is stored beside it, so that the two
    // agree.
    world.SetBoss({.enemy_id = boss.enemy_id, .no = cell.no, .lv = lv, .life = boss.GetLife(lv)});
    // The copy taken above replaces the current world whole, so the cell is marked after it;
    // marked earlier, it would be overwritten by the older copy.
    model.SetCurrentWorld(std::move(world));
    model.SetBossInMap(cell.no, boss.enemy_id);
}

void TapToken(Session& session) {
    // Looked up anew at each use, since the token may appear or go while the script waits.
    const auto token = [] { return engine::scenes::FindComponent<TimeBonusAction>(); };
    session.WaitUntil("the time bonus", [&] { return token() && token()->IsReady(); });
    const engine::Camera& camera = *CameraManager::Instance().mainCamera();
    const engine::Vec2 flat = camera.WorldToViewport(token()->GetObject().Position());
    // The horizon effect bends the picture after the camera has drawn it, so the flat position is
    // carried through the same bend to tap where the token is seen.
    const engine::Vec2 seen =
        PostEffectRoundHorizon::Instance().ViewportToDestUV(flat, camera.Aspect() / camera.Overscan());
    finger::Tap(session, camera.ViewportToScreen({seen, 0}));
}

/// Plays on with the probe watching the fight's marks, prints every figure, and fails on each that misses its target,
/// or when fewer showed at once than the script says.
void WatchMarks(Session& session, const Words& words, MarkProbe::Field field = MarkProbe::Field::AsItIs) {
    const int least = words.Int(1);
    if (least < 2)
        throw std::runtime_error("a gap is measured between two marks: ask for at least 2 on show");
    // The picture is optional, and a third word with `<=` in it is already a target. In `marks 20
    // 2 a.png marks_late<=5` the targets start at word 3, without the picture at word 2.
    const bool hasPicture = words.Count() > 2 && words[2].find("<=") == std::string::npos;
    const MarkProbe::Targets targets = MarkProbe::Targets::Read(words, hasPicture ? 3 : 2);
    std::optional<std::filesystem::path> shot;
    // An audit without a shot folder takes no picture, though its name is still skipped when the
    // targets are read. Otherwise the folder defaults to the current one.
    if (hasPicture && !(session.options.audit && !session.options.shotFolder))
        shot = std::filesystem::path(session.options.shotFolder.value_or(".")) / words[2];
    const MarkProbe::Figures measured = MarkProbe::Watch(session, words.Seconds(0), field, shot);
    std::cout << "marks:";
    // Printed before the verdict, so that a failing run shows its figures too.
    for (const auto& [name, value] : measured.Named())
        std::cout << fmt::format(" {} {:.4g}", name, value);
    std::cout << '\n';
    if (const std::optional<std::string> fault = measured.Fault(least, targets))
        throw std::runtime_error(*fault);
}

/// Lands a blow on every guard standing on the stage, as a shot that outlived its foe would, and prints how many it
/// wore. A blow takes about half of a guard's life, more than a short rest cures, and an evasion turns one aside, so
/// each is tried a few times.
void StrikeGuards(Session& session) {
    constexpr int Tries = 10;
    session.Runtime();
    const engine::Handle<GameMaster> master = engine::scenes::FindComponent<GameMaster>();
    if (!master)
        throw std::runtime_error("there is no stage to strike on");
    engine::Object& shot = engine::Object::Create("lateShot", &master->GetObject());
    auto& attacker = shot.Add<HitAttacker>();
    int struck = 0, worn = 0;
    for (const engine::Handle<CharaCore>& chara : master->PlayerSides()) {
        auto* guard = dynamic_cast<GuardAction*>(chara.Get());
        if (!guard || !guard->IsAlive())
            continue;
        ++struck;
        // The blow is sized for each guard in turn: one with 200 life at most and a defence of 30
        // is struck with 215.
        attacker.SetAttack(*guard, guard->charaHealth()->LifeMax() + guard->DefenseVal() / 2, 0, 1);
        const int before = guard->charaHealth()->Life();
        // Stops at the first blow that changes the guard's life, and gives up after ten.
        for (int i = 0; i < Tries && guard->charaHealth()->Life() == before; ++i)
            guard->OnHitDamage(attacker, guard->GetObject().Position(), DamageState::None);
        worn += guard->charaHealth()->Life() < before ? 1 : 0;
    }
    // Destroyed before the check below can throw, so that the shot does not stay on the stage.
    shot.Destroy();
    // Having nobody to strike is a failure, but guards that were struck and not worn are just
    // reported in the printed line.
    if (struck == 0)
        throw std::runtime_error("no guard stands on the stage to strike");
    std::cout << fmt::format("strike: {} of {} guards worn\n", worn, struck);
}

} // namespace

void AddRunCommands(Script& script) {
    script.Add("explore CELL", "start a run without the map: a cell's number, or easiest, hardest, hive or boss",
               [&script](const Words& words) {
                   // The cell is chosen inside the callback, because the world it is looked up in
                   // may not be loaded until `StartRun` has started the game.
                   StartRun(script.session,
                            [&](int partyNo) { AppModel::Instance().SetPlayAreaParams(ChooseCell(words), partyNo); });
               });
    script.Add("climb FLOOR", "start a climb of the tower there", [&script](const Words& words) {
        StartRun(script.session, [&](int partyNo) { AppModel::Instance().SetPlayTowerParams(words.Int(0), partyNo); });
    });
    script.Add("tap-token", "tap the flying time bonus", [&script](const Words&) { TapToken(script.session); });
    script.Add("strike",
               "land a blow on every guard on the stage, as a shot that outlived its foe would; print how many it wore",
               [&script](const Words&) { StrikeGuards(script.session); });
    script.Add("marks SECONDS LEAST [FILE.png] [FIGURE<=TARGET...]",
               "play on and print the figures of a fight's numbers and marks; fail when one shows after the frame of "
               "its blow or never, when its first ink lies further than three digits from its hit (or from the "
               "nearest place with room), when two come closer than a third of a digit's height, when one stands out "
               "less than 3:1, stands frozen at the run's end, leaves the screen or lies under a control drawn over "
               "the stage, or when never LEAST of them show at once; a target lets so many by (marks_late<=5). The "
               "picture is of the first frame with the most of them",
               [&script](const Words& words) { WatchMarks(script.session, words); });
    // Registers `marks-left` and then `marks-right`. Each command keeps its own copy of `right`,
    // as the loop's variable is gone by the time it is played.
    for (const bool right : {false, true})
        script.Add(
            fmt::format("marks-{} SECONDS LEAST [FILE.png] [FIGURE<=TARGET...]", right ? "right" : "left"),
            fmt::format(
                "the same, with the field kept full of foes held just within the {} edge of the screen, the guards "
                "within their reach and the party alive, once the camera has come to rest",
                right ? "right" : "left"),
            [&script, right](const Words& words) {
                WatchMarks(script.session, words, right ? MarkProbe::Field::AtRight : MarkProbe::Field::AtLeft);
            });
    script.Add("marks-leaving SECONDS LEAST [FILE.png] [FIGURE<=TARGET...]",
               "the same as marks-left, with the leader walking on away from that edge and the camera following, so "
               "that the numbers rise as the stage moves towards the edge",
               [&script](const Words& words) { WatchMarks(script.session, words, MarkProbe::Field::LeavingLeft); });
    AddPlayerChange(script, "place-boss CELL ENEMY LEVEL", "put a boss on a cell named as for explore", PlaceBoss);
    AddPlayerChange(script, "party [GUARD...]", "replace the current party by new guards of these ids", SetParty);
    AddPlayerChange(script, "level-guards LEVEL [RARITY]", "set every guard to that", LevelGuards);
}
