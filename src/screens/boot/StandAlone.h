#pragma once

/// Does for a scene that was opened directly what the title scene would have done: loads the settings, the master
/// tables and the player's database, which is made if there is none.
void BootStandAlone();
