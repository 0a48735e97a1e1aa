#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

using ActorWords = std::vector<std::string>;

/// The five qualification words of an actor type (1 romance, 2 drama, 3 suspense, 4 comedy),
/// in their fixed order; empty for any other type. An actor whose words come mostly from one
/// pool usually has that actor type.
const ActorWords& wordPoolOf(std::int32_t actorType);

} // namespace game
