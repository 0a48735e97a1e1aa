#pragma once
#include <optional>
#include <string_view>

namespace game {

/// How a caller on the phone takes the player's answer, as a story says with the tag
/// `reaccion` on the line that follows the answer (docs/stories.md). What each reaction does is
/// the rules' (GameRules::applauseScore and the three after it); in Clásico, nothing.
enum class CallerReaction {
    Applause,  // "aplauso": the caller tells everyone to watch; the day's score goes up
    Boos,      // "abucheo": the caller tells everyone to switch off; the day's score goes down
    Praise,    // "elogio": the caller praises the studio in public; reputation goes up
    Complaint, // "queja": the caller complains to the channel; reputation goes down
};

/// The tag a story names a reaction with.
inline constexpr std::string_view kReactionTag = "reaccion";

/// The reaction a tag's value names, or nothing.
constexpr std::optional<CallerReaction> reactionNamed(std::string_view word) {
    if (word == "aplauso") return CallerReaction::Applause;
    if (word == "abucheo") return CallerReaction::Boos;
    if (word == "elogio") return CallerReaction::Praise;
    if (word == "queja") return CallerReaction::Complaint;
    return std::nullopt;
}

} // namespace game
