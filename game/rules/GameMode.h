#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/i18n/Marks.h"
#include "game/rules/GameRules.h"

namespace game {

/// The ways to play. Clásico, the game's own rules, is the default.
enum class GameMode { Clasico, Desafio };

/// One way to play: the word that names it in the mode file and on the command line, its name
/// and its one-line summary as the player reads them (catalog texts), and the table of rules it
/// plays by.
struct ModeEntry {
    GameMode mode;
    std::string_view word;
    std::string_view title;
    std::string_view summary;
    const GameRules* rules;
};

/// Every mode, in the order of GameMode.
inline constexpr ModeEntry kModes[] = {
    {GameMode::Clasico, "clasico", N_("Clásico"), N_("Las reglas de siempre: pague sus cuentas y la novela sale adelante."),
     &kClasico},
    {GameMode::Desafio, "desafio", N_("Desafío"),
     N_("Cada día cuesta más, la corrupción acaba en escándalo, y la música y sus respuestas al teléfono cuentan."),
     &kDesafio},
};

/// The entry of a mode.
constexpr const ModeEntry& entryOf(GameMode mode) { return kModes[std::size_t(mode)]; }
static_assert(entryOf(GameMode::Clasico).mode == GameMode::Clasico && entryOf(GameMode::Desafio).mode == GameMode::Desafio);

/// The words of the modes, as scenes, scenarios, the mode file and the command line write them;
/// a scene's field of modes takes these and refuses any other.
constexpr std::array<std::string_view, std::size(kModes)> enumWords(GameMode) {
    std::array<std::string_view, std::size(kModes)> words{};
    for (std::size_t k = 0; k < words.size(); ++k) words[k] = kModes[k].word;
    return words;
}

/// The rules a mode plays by.
constexpr const GameRules& rulesOf(GameMode mode) { return *entryOf(mode).rules; }

/// The mode a word names ("clasico", "desafio"), or nothing.
constexpr std::optional<GameMode> modeNamed(std::string_view word) {
    for (const ModeEntry& m : kModes)
        if (m.word == word) return m.mode;
    return std::nullopt;
}

/// The words of every mode, "clasico or desafio", for a message that says what is taken.
inline std::string modeWords() {
    std::string words;
    for (std::size_t k = 0; k < std::size(kModes); ++k) {
        if (k > 0) words += k + 1 == std::size(kModes) ? " or " : ", ";
        words += kModes[k].word;
    }
    return words;
}

/// The mode the engine's next game scene plays by: chosen on the main menu, or by the last save
/// loaded, or by the simulator. The engine carries it over scene loads (Services::carried).
struct ChosenMode {
    GameMode mode = GameMode::Clasico;
};

} // namespace game
