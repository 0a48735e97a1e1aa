#pragma once

namespace sim {

/// Where a day stands, read from which of the phase controller's panels is shown, the way a
/// player reads it from the screen.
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

} // namespace sim
