#pragma once
#include <string>

#include "engine/registry/Value.h"

namespace engine {

/// The value as a scenario file or a message writes it ("3", "true", "\"text\"", an object's
/// path, "Path#Type" for a component).
std::string valueText(const Value& value);

} // namespace engine
