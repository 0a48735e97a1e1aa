#pragma once
#include <cstdint>

#include "game/rules/GameRules.h"

namespace game {

/// What kind of production option an entry of `FinalListOrder` stands for.
namespace option {
constexpr std::int32_t kDeleted = 0;
constexpr std::int32_t kPositive = 1;
constexpr std::int32_t kNegative = 2;
constexpr std::int32_t kCorruption = 3;

/// How much a kept option of that kind changes the day's success percentage under RULES.
constexpr double scoreOf(std::int32_t tag, const GameRules& rules) {
    switch (tag) {
    case kPositive: return rules.positiveOptionScore;
    case kNegative: return rules.negativeOptionScore;
    case kCorruption: return rules.corruptionOptionScore;
    default: return 0.0;
    }
}
} // namespace option

} // namespace game
