#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// The text a label shows for a number: integers in plain decimal, 64-bit floats with at most
/// 15 significant digits, 32-bit floats with at most 7, never with trailing zeros.
std::string numberText(std::int64_t value);
std::string numberText(int value);
std::string numberText(double value);
std::string numberText(float value);

} // namespace engine
