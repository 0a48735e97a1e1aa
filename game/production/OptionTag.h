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

/// How much a kept option of that kind changes the day's success percentage.
constexpr double scoreOf(std::int32_t tag) {
    switch (tag) {
    case kPositive: return kClasico.positiveOptionScore;
    case kNegative: return kClasico.negativeOptionScore;
    case kCorruption: return kClasico.corruptionOptionScore;
    default: return 0.0;
    }
}
} // namespace option

} // namespace game
