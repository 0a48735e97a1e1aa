#include "engine/core/NumberText.h"

#include <cmath>

#include "base/DoubleText.h"

namespace engine {
namespace {

std::string withDigits(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Exactly as printf's %.*g writes it (the standard defines it so), at a fraction of the cost.
    std::string text = base::formatDouble(value, {std::chars_format::general, digits});
    if (text == "-0") text = "0";
    return text;
}

} // namespace

std::string numberText(std::int64_t value) { return std::to_string(value); }
std::string numberText(int value) { return std::to_string(value); }
std::string numberText(double value) { return withDigits(value, 15); }
std::string numberText(float value) { return withDigits(double(value), 7); }

} // namespace engine
