#pragma once

namespace game {

class PhaseChange;

/// Where a day stands, read from which of the phase controller's panels is shown, the way a
/// player reads it from the screen. The simulator, the scenarios and the tests all read it here.
enum class GamePhase {
    TutorialIntro,
    TutorialOffice,
    PhoneOffice,
    Scripting,
    Casting,
    Production, // choosing the options
    Music,      // the options are accepted, the music is still to pick
    Results,
    DayTitle,
    Unknown,
};

/// The phase whose panel PHASES shows on top (Unknown without a controller).
GamePhase phaseShownBy(const PhaseChange* phases);

} // namespace game
