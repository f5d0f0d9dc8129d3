/*
 * Runs the guild's economy on the home screen: contracting industries, investing, crafting,
 * selling and looking into the inventory. Each transaction asks its model first and stops if that
 * refuses, then books gold, guild points or quest progress, saves, and refreshes the displays from
 * the models. AddGuildPoints is shared by contracting, crafting and selling, and tells them
 * whether to show a level-up. The industry and material lists are cached in members that the
 * inventory popup reads.
 */
#include "app/Saturate.h"
#include "data/DBModel.h"
#include "engine/core/Errors.h"
#include "home/HomePresenter.h"
#include "home/town/HomeStage.h"
#include "rules/player/IndustryModel.h"
#include "rules/player/MaterialModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"
#include "screens/guild/IndustryContractPopup.h"
#include "screens/guild/IndustryDetailPopup.h"
#include "screens/inventory/InventoryPopup.h"
#include "screens/map/BuildingHintPopup.h"
#include "screens/material/MaterialHintPopup.h"
#include "screens/material/MaterialSellPopup.h"
#include "ui/base/PausedOpen.h"

namespace {

constexpr float TimeFadeShop = 0.5f;

/// True when the level that the player sees rose. The quests hear of every rise, also of a new guild's first points,
/// which lift its record from level 0 to the level 1 that it has been shown at all along.
bool AddGuildPoints(int points) {
    UserModel& user = UserModel::Instance();
    // Read before the points are added, as the comparison needs the old level. For a new guild
    // shown at level 1, points that lift its record from 0 to 1 reach the quests but return false,
    // since 1 isn't above 1; a rise to 2 returns true.
    const int shownLevel = user.GetPlayerStatus()->Level();
    const bool isLvUp = user.AddGulidPoint(points);
    if (isLvUp)
        QuestModel::Instance().OnPlayerLvUp(user.GetPlayerStatus()->Level());
    return isLvUp && user.GetPlayerStatus()->Level() > shownLevel;
}

} // namespace

void HomePresenter::SetupEventGuild() {
    homeView->onShowIndustryDetail = {this, &HomePresenter::OnCheckIndustryContract};
    industryDetailPopup->onInvestment.Add(this, &HomePresenter::OnInvestment);
    industryDetailPopup->onCraft.Add(this, &HomePresenter::OnCraft);
    industryDetailPopup->onMaterialInfo.Add(this, [this](const MaterialInfo& product, engine::Vec3 position) {
        materialHintPopup->ShowMaterialInfo(industryDetailPopup, position, engine::Vec3(0), product.m_material,
                                            std::nullopt, {});
    });

    homeView->onShowSellMaterial = {this, &HomePresenter::OnShowSellMaterial};

    homeView->onShowInventory = {this, &HomePresenter::OnShowInventory};
    inventoryPopup->onShowMaterialInfo.Add(this, &HomePresenter::OnShowMaterialInfo);
    inventoryPopup->onShowInfo.Add(this, [this](const std::string& text, engine::Vec3 position, engine::Vec3 offset) {
        ShowHint(inventoryPopup, position, text, offset);
    });
}

// A contracted industry goes straight to its details, another one to the contract popup. Both
// lambdas keep a copy of the master record, because the reference passed in need not last until
// the player answers.
void HomePresenter::OnCheckIndustryContract(engine::Vec3 position, const IndustryInfo& industry) {
    if (industry.IsContracted())
        return OnShowIndustryDetail(position, UserGold(), industry);

    using Answer = IndustryContractPopup::DoneAciton;
    // Contracted at the click, so that a game ended while the popup closes keeps it; the workshop opens after that.
    const auto onContract = [this, master = industry.m_industry] { engine::Guarded([&] { OnContract(master); }); };
    const auto onClose = [this, position, master = industry.m_industry](Answer answer) {
        if (answer == Answer::Contract)
            ShowContracted(position, master);
    };
    industryContractPopup->ShowContract(homeView, UserGold(), industry, {this, onContract}, PausedOpen(this, onClose));
}

// Contract comes first and decides: when it refuses, no gold is taken and no points or quest
// progress are given.
void HomePresenter::OnContract(const DBMIndustry& industry) {
    if (!IndustryModel::Instance().Contract(industry.industry_id))
        return;
    UserModel::Instance().ConsumeGold(industry.unlock_cost);
    const bool isLvUp = AddGuildPoints(industry.contract_gp);
    QuestModel::Instance().OnContract();
    DBModel::Instance().Save();

    RefreshPlayerStatus();
    if (isLvUp)
        homeView->ShowGuildEnhance(true, {}, {}, {});
}

void HomePresenter::ShowContracted(engine::Vec3 position, const DBMIndustry& industry) {
    // Here, with the town no longer locked by the popup, the list's new state can lead the tutorial on.
    RefreshIndustries();
    // Read again instead of trusting the popup's answer, which says what was pressed and not
    // whether the contract came about. Building kinds also stop here, having neither a workshop to
    // open nor a shop to add.
    const IndustryInfo contracted = IndustryModel::Instance().GetIndustryInfo(industry.industry_id);
    if (industry.IsBuildingKind() || !contracted.IsContracted())
        return;
    OnShowIndustryDetail(position, UserGold(), contracted);
    AddIndustryShop(contracted);
}

void HomePresenter::OnShowIndustryDetail(engine::Vec3 position, int64_t gold, const IndustryInfo& industry) {
    const IndustryModel& model = IndustryModel::Instance();
    const int industryId = industry.m_industry.industry_id;
    // Buildings get a hint balloon with their map data in place of the workshop popup, and need no
    // refresh on closing.
    if (industry.m_industry.IsBuildingKind())
        return buildingHintPopup->ShowBuildingInfo(homeView, position, industry, model.GetMapBuildInfo(industryId), {});

    using Result = IndustryDetailPopup::DoneAction;
    const auto onClose = [this](Result result) {
        if (result == Result::Modify)
            RefreshIndustries();
    };
    industryDetailPopup->ShowIndustryDetail(homeView, gold, industry, model.GetInvestmentInfos(industryId),
                                            PausedOpen(this, onClose));
}

void HomePresenter::OnInvestment(int industryId) {
    // Does the investment and returns its price in one step; 0 means that nothing was invested, so
    // nothing is charged or saved.
    const int cost = IndustryModel::Instance().Investment(industryId);
    if (cost == 0)
        return;
    const int64_t gold = UserModel::Instance().ConsumeGold(cost);
    QuestModel::Instance().OnInvest(industryId);
    DBModel::Instance().Save();

    // Fetched after the investment, so the popup, the announcement and the shop on the stage are
    // given the new state.
    const IndustryInfo industry = RefreshIndustryDetail(industryId);
    homeView->ShowGuildEnhance(false, industry, {}, {});
    homeView->SetGold(gold);
    AddIndustryShop(industry);
}

void HomePresenter::OnCraft(const InvestmentInfo& recipe, int count) {
    const DBMMaterial& product = recipe.m_material;
    // Widened before multiplying: 50,000 pieces at 60,000 gold cost 3,000,000,000, which is beyond
    // a 32-bit int.
    const int64_t cost = int64_t{count} * product.cost;
    // The gold is checked before Craft is called, because Craft already makes the product; if
    // either says no, nothing is charged. Quests then hear of the work twice, as a craft and as
    // materials obtained.
    if (UserGold() < cost || !IndustryModel::Instance().Craft(product.material_id, count))
        return;
    QuestModel::Instance().OnCraft(product.material_id, count);
    QuestModel::Instance().OnObtainMaterialAny(product.material_id, count);
    WorldModel::Instance().AddInvestCount(count);
    const int64_t gold = UserModel::Instance().ConsumeGold(cost);
    // The points go on as an int, so this product is saturated where the cost above is widened.
    const bool isLvUp = AddGuildPoints(SaturateMul(count, product.craft_gp));
    DBModel::Instance().Save();

    const std::vector<EnchantInfo> newSkills = UserModel::Instance().RefreshEnchants();
    RefreshPlayerStatus();
    RefreshIndustryDetail(recipe.industryId);
    RefreshInventory(true);
    homeView->SetGold(gold);
    // A craft that brings neither a level nor a new skill is not announced.
    if (isLvUp || !newSkills.empty())
        homeView->ShowGuildEnhance(isLvUp, {}, newSkills, {});
}

void HomePresenter::OnShowSellMaterial(const MaterialInfo& material, engine::Vec3 position) {
    // Sold at the click of decide, so that a game ended while the balloon closes keeps the sale.
    const auto onSell = [this, material](int count) {
        if (count > 0)
            OnSellMaterial(material, count);
    };
    materialSellPopup->ShowSellCount(homeView, position, material, {this, onSell});
}

void HomePresenter::OnSellMaterial(const MaterialInfo& material, int count) {
    const DBMMaterial& master = material.m_material;
    // The stock is checked for the whole count, so a sale is made in full or not at all. Selling 3
    // pieces with a sell_coin of 20 and a sell_gp of 5 brings 60 gold and 15 guild points.
    if (!MaterialModel::Instance().HasMaterial(master.material_id, count))
        return;
    MaterialModel::Instance().ConsumeMaterial(master.material_id, count);
    UserModel::Instance().AddGold(int64_t{count} * master.sell_coin);
    const bool isLvUp = AddGuildPoints(SaturateMul(count, master.sell_gp));
    DBModel::Instance().Save();

    RefreshPlayerStatus();
    RefreshInventory(false);
    if (isLvUp)
        homeView->ShowGuildEnhance(true, {}, {}, {});
}

void HomePresenter::OnShowInventory() {
    // Shows the cached lists and doesn't ask the models, so whatever changes materials or
    // industries has to refresh these members first.
    inventoryPopup->ShowInventory(homeView, m_MaterialInfos, m_IndustryInfos, PausedOpen(this));
}

void HomePresenter::OnShowMaterialInfo(const DBMMaterial& material, engine::Vec3 position, engine::Vec3 offset) {
    materialHintPopup->ShowMaterialInfo(inventoryPopup, position, offset, material,
                                        WorldModel::Instance().GetMaterialDropArea(material.material_id), {});
}

// Updates the cache and the home view together, so that the inventory popup and the town's list
// work from the same data.
void HomePresenter::RefreshIndustries() {
    m_IndustryInfos = IndustryModel::Instance().GetIndustryInfos();
    homeView->SetIndustry(m_IndustryInfos, false);
}

// Returns the fresh info, which lets the caller go on with the state after its change without a
// second lookup.
IndustryInfo HomePresenter::RefreshIndustryDetail(int industryId) {
    const IndustryModel& model = IndustryModel::Instance();
    IndustryInfo industry = model.GetIndustryInfo(industryId);
    industryDetailPopup->RefreshIndustry(UserGold(), industry, model.GetInvestmentInfos(industryId));
    return industry;
}

void HomePresenter::AddIndustryShop(const IndustryInfo& industry) {
    // There may be no town stage to build on, and just crafting kinds get a shop there. t_industry
    // is dereferenced, so the industry must come with its record; the callers therefore pass info
    // read after the contract or investment.
    if (homeStage && industry.m_industry.IsCraftingKind())
        homeStage->AddStageBuilding(*industry.t_industry, TimeFadeShop);
}
