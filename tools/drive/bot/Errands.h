#pragma once

/// What the bot does in town between two runs. Each errand reads the models to decide, acts only by touch, and does not
/// stir when there is nothing to do.
namespace bot {

class Hands;

// Rewards.cpp
void TakeRewards(Hands& hands);
void DrawGuards(Hands& hands);

// Party.cpp
void MergeGuards(Hands& hands);
void FieldParty(Hands& hands);
void EquipParty(Hands& hands);
/// Spends all on guards below `wantedLv`, and small change on the others.
void LevelParty(Hands& hands, int wantedLv);

// Trade.cpp
void Harvest(Hands& hands);
void GrowIndustries(Hands& hands);
void Build(Hands& hands);
void Craft(Hands& hands);
void Sell(Hands& hands);

} // namespace bot
