#pragma once

/// Writes what the models hold in memory back to the player tables: the user, the guards, the current world and the
/// quest progress not yet counted.
void WritePlayerBack();
/// That, then saves the database. False when the save fails or is refused.
bool SavePlayer();
