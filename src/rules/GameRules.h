#pragma once

/// Connects the data layer to the models. A program calls it once, before it touches the player's data.
void InstallGameRules();
