#pragma once
#include <optional>
#include <vector>

namespace engine {
class Button;
}

namespace sim {

class GameTable;

/// What a scripted player reads off the screen before it presses: the genre buttons, the
/// casting cards, the production options by their pictures and the results' bills. Each reader
/// gives only what is on show, so a strategy never acts on what a player could not see. Whether
/// something on show is within reach (nothing covers it) costs a walk of the scene to find out;
/// the readers of one button ask it, and the readers of many leave it to the strategy to ask of
/// the one it picks.

enum class Genre { Romance, Drama, Suspense, Comedy, Corruption, TrueEvil };
inline constexpr Genre kPlainGenres[] = {Genre::Romance, Genre::Drama, Genre::Suspense, Genre::Comedy};
inline constexpr Genre kCorruptGenres[] = {Genre::Corruption, Genre::TrueEvil};

/// The genre button of the board, when it can be pressed.
engine::Button* genreButton(const GameTable& table, Genre genre);
/// How many genre presses this script has had (the board's turns label).
int scriptPresses(const GameTable& table);

/// One card of the casting offer.
struct CastCard {
    int slot = 0;     // the card's place in the offer, the argument its button passes
    int quality = 0;
    bool fits = false; // the actor fits the day's novela type, as the card's words and the hint say
};
/// The cards on offer, in slot order.
std::vector<CastCard> castCards(const GameTable& table);
/// The button of that card, when it can be pressed.
engine::Button* cardButton(const GameTable& table, const CastCard& card);

/// One production option on the board, told by its picture.
enum class OptionKind { Positive, Negative, Corruption };
struct ShownOption {
    engine::Button* button = nullptr; // its selector, which deletes it
    OptionKind kind = OptionKind::Positive;
};
/// The options still on the board, shown and interactable, in selector order.
std::vector<ShownOption> shownOptions(const GameTable& table);
/// Deletions made on the board so far.
int deletions(const GameTable& table);

/// One of the two bills of the results panel.
struct Bill {
    int which = 0; // 0 the actors', 1 the production's: the argument its pay button passes
    int cost = 0;  // what paying takes from money (the label's figure, whole)
};
/// The actors' bill, then the production's.
std::vector<Bill> bills(const GameTable& table);
/// The bill's pay button, when it can be pressed (not once paid).
engine::Button* payButton(const GameTable& table, const Bill& bill);
/// Money on the status bar.
int money(const GameTable& table);

} // namespace sim
