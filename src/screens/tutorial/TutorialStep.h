#pragma once

/// The steps of the tutorial. The numbers are saved in the settings, and choose each step's texts.
enum class TutorialStep {
    None,
    Tuto_Introduction,
    Tuto_Explore01,
    Tuto_Explore02,
    Tuto_Explore03,
    Tuto_Explore04,
    Tuto_Explore05,
    Tuto_Explore06,
    Tuto_Explore07,
    Tuto_Organization01,
    Tuto_Organization02,
    Tuto_Organization03,
    Tuto_Organization04,
    Tuto_Shop01,
    Tuto_Guild01,
    Tuto_Guild02,
    Tuto_Guild03,
    Tuto_Guild04,
    Tuto_Build01,
    Tuto_Result01,
    Tuto_Result02,
    Tuto_Result03,
    Tuto_Share
};
