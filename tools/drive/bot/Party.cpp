/*
 * Carries out the errands for the party: merging spare guards, fielding a better one, filling
 * empty equipment slots and buying levels. Each asks the models first and opens tabOrganization
 * only when there is something to do. The loops for merging and levelling read the models anew on
 * every pass and end when nothing more is on offer, so a press has to show in the models before
 * the next pass.
 */
#include "rules/player/CharacterModel.h"
#include "rules/player/MaterialModel.h"
#include "screens/party/CharacterButton.h"
#include "tools/drive/Finger.h"
#include "tools/drive/bot/Errands.h"
#include "tools/drive/bot/Hands.h"

#include <fmt/format.h>

namespace bot {

namespace {

/// A price is small change when the purse holds it this many times.
constexpr int SmallChange = 12;

CharaStatusList Members() {
    return CharacterModel::Instance().GetCurrentParty().value().members();
}

// Rarity outweighs level: rarity 3 at level 1 ranks above rarity 2 at level 50.
auto Promise(const CharaStatusPtr& guard) {
    return std::pair(guard->tCharacter().rarity, guard->Level());
}

/// Those outside the party, the most promising first.
CharaStatusList Bench() {
    CharaStatusList bench = CharacterModel::Instance().GetCharaStatuses();
    std::erase_if(bench, [](const CharaStatusPtr& guard) { return guard->IsPartyMember(); });
    std::ranges::stable_sort(bench, std::greater(), Promise);
    return bench;
}

// The row is the guard's place in the party, so the third member gives pnlMemberBase[2]. The guard
// must be a member, or the index points past the last row.
std::string RowOf(const CharaStatusPtr& member) {
    const CharaStatusList members = Members();
    return fmt::format("pnlMemberBase[{}]", std::ranges::find(members, member) - members.begin());
}

// Goes by the guard that a button shows, so the order on screen does not matter. While no button
// shows that guard, Press keeps waiting, and in the end throws a Mishap.
void PressGuard(Hands& hands, const std::string& buttons, const CharaStatusPtr& guard) {
    hands.Press(buttons, [&]() -> const engine::Object* {
        for (const engine::Object* button : finger::FindAll(buttons)) {
            if (button->Get<CharacterButton>()->charaStatus() == guard)
                return button;
        }
        return nullptr;
    });
}

/// The one who stays and the one who is used up. Members have the first pick, and are never used up.
std::optional<std::pair<CharaStatusPtr, CharaStatusPtr>> NextMerge() {
    // Merging stops at the size of a full party, so it never leaves too few guards to fill one.
    if (CharacterModel::Instance().CountCharacters() <= DBTParty::MaxPartyMembers)
        return {};
    const CharaStatusList bench = Bench();
    // The bench is sorted best first and searched backwards for spares, so the best keeper takes
    // the least promising guard that fits.
    for (const CharaStatusList& keepers : {Members(), bench}) {
        for (const CharaStatusPtr& keeper : keepers) {
            for (const CharaStatusPtr& spare : std::views::reverse(bench)) {
                if (keeper->IsMergeable(*spare))
                    return std::pair(keeper, spare);
            }
        }
    }
    return {};
}

/// Whether a member who can grow no more should make way, now that the gold is there to train a rarer guard.
bool ShouldReplace(const CharaStatusPtr& member, const CharaStatusPtr& recruit) {
    // The recruit should reach three quarters of the member's level. For a member at 40 that is
    // 30, so a recruit at 10 is 20 levels behind, and the purse must cover all 20. A recruit at 30
    // or more needs no gold.
    const int levelsBehind = member->Level() * 3 / 4 - recruit->Level();
    return member->Level() == member->MaxLevel() && recruit->MaxLevel() > member->MaxLevel() &&
           (levelsBehind <= 0 || recruit->GetLevelUpCost(levelsBehind) <= Gold());
}

/// Where the equipment list of an empty slot shows the dearest piece; none when the list is empty.
std::optional<ptrdiff_t> BestEquipment(const CharaStatus& guard, DBTCharacter::EquipSlot slot) {
    // The result serves as an index into the buttons on screen, so this filter and its order have
    // to match the list the game shows.
    auto stock = MaterialModel::Instance().GetMaterialInfoByKind(DBMMaterial::MaterialKind::Equipment);
    std::erase_if(stock, [&](const MaterialInfo& piece) {
        return piece.HaveCount() <= 0 || !piece.m_material.IsEquipable(guard.mCharacter().characterKind()) ||
               !piece.m_material.IsMatchSlot(slot);
    });
    if (stock.empty())
        return {};
    return std::ranges::max_element(stock, {}, [](const MaterialInfo& piece) { return piece.m_material.sell_coin; }) -
           stock.begin();
}

} // namespace

void MergeGuards(Hands& hands) {
    if (!NextMerge())
        return;
    hands.GoTo("tabOrganization");
    hands.Press("btnMerge");
    while (const auto pair = NextMerge()) {
        // The order of the presses matters: the one who stays goes first, the one who is used up
        // second.
        PressGuard(hands, "charaMergePopup/btnCharaBase", pair->first);
        PressGuard(hands, "charaMergePopup/btnCharaBase", pair->second);
        hands.Press("charaMergePopup/btnDecide");
        hands.WaitFor("charaMergePopup");
    }
}

void FieldParty(Hands& hands) {
    const CharaStatusList bench = Bench();
    if (bench.empty())
        return;
    const bool isFull = std::ssize(Members()) == DBTParty::MaxPartyMembers;
    // No leaver means that a place is free, and the best of the bench takes it without further
    // conditions. In a full party the least promising member is the one to go. One call fields one
    // guard at most.
    const CharaStatusPtr leaver = isFull ? std::ranges::min(Members(), {}, Promise) : nullptr;
    if (leaver && !ShouldReplace(leaver, bench.front()))
        return;
    hands.GoTo("tabOrganization");
    hands.Press("pnlParty/btnParty");
    hands.Select("btnDeck");
    if (leaver)
        PressGuard(hands, "partyPopup/btnMemberBase", leaver);
    PressGuard(hands, "partyPopup/btnCharaBase", bench.front());
}

void EquipParty(Hands& hands) {
    const auto equip = [&](const CharaStatusPtr& member, DBTCharacter::EquipSlot slot, const char* button) {
        if (const auto piece = BestEquipment(*member, slot)) {
            hands.GoTo("tabOrganization");
            hands.Press({RowOf(member) + "/btnCharaDetail", button, fmt::format("btnEquipmentBase[{}]", *piece),
                         "equipmentConfirmPopup/btnOk", "charaDetailPopup/btnClose"});
        }
    };
    // Only empty slots are filled; a piece already worn is not exchanged for a dearer one. The
    // stock is read again for each slot, because the index has to fit the list at that moment.
    for (const CharaStatusPtr& member : Members()) {
        if (!member->EquipMain())
            equip(member, DBTCharacter::EquipSlot::EquipMain, "btnAddEquipMain");
        if (!member->EquipSub())
            equip(member, DBTCharacter::EquipSlot::EquipSub, "btnAddEquipSub");
    }
}

void LevelParty(Hands& hands, int wantedLv) {
    for (;;) {
        CharaStatusList pupils = Members();
        std::erase_if(pupils, [](const CharaStatusPtr& member) { return member->Level() == member->MaxLevel(); });
        if (pupils.empty())
            return;
        const CharaStatusPtr pupil = std::ranges::min(pupils, {}, &CharaStatus::Level);
        // With 1000 gold and a price of 100, a member at level 8 is trained when 10 is wanted, but
        // one at level 10 is not, as 12 times the price is 1200. The lowest member decides: if
        // that level is too dear, the errand ends without a look at the others.
        if (pupil->GetLevelUpCost(1) * (pupil->Level() < wantedLv ? 1 : SmallChange) > Gold())
            return;
        hands.GoTo("tabOrganization");
        hands.Press(RowOf(pupil) + "/btnLvUp");
    }
}

} // namespace bot
