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
/// gives only what is on show and within reach, so a strategy never acts on what a player
/// could not see.

enum class Genre { Romance, Drama, Suspense, Comedy, Corruption, TrueEvil };
inline constexpr Genre kPlainGenres[] = {Genre::Romance, Genre::Drama, Genre::Suspense, Genre::Comedy};
inline constexpr Genre kCorruptGenres[] = {Genre::Corruption, Genre::TrueEvil};

/// The genre button of the board, when it can be pressed.
engine::Button* genreButton(const GameTable& table, Genre genre);
/// How many genre presses this script has had (the board's turns label).
int scriptPresses(const GameTable& table);

/// One card of the casting offer.
struct CastCard {
    engine::Button* button = nullptr; // null while it cannot be pressed
    int quality = 0;
    bool fits = false; // the actor fits the day's novela type, as the card's words and the hint say
};
std::vector<CastCard> castCards(const GameTable& table);

/// One production option on the board, told by its picture.
enum class OptionKind { Positive, Negative, Corruption };
struct ShownOption {
    engine::Button* button = nullptr; // its selector, which deletes it
    OptionKind kind = OptionKind::Positive;
};
/// The options still on the board that can be deleted, in selector order.
std::vector<ShownOption> shownOptions(const GameTable& table);
/// Deletions made on the board so far.
int deletions(const GameTable& table);

/// One of the two bills of the results panel.
struct Bill {
    engine::Button* pay = nullptr; // null once paid, or while it cannot be pressed
    int cost = 0;                  // what paying takes from money (the label's figure, whole)
};
/// The actors' bill, then the production's.
std::vector<Bill> bills(const GameTable& table);
/// Money on the status bar.
int money(const GameTable& table);

} // namespace sim
