#include "engine/core/NumberText.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

std::string withDigits(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    std::string text(buffer);
    if (text == "-0") text = "0";
    return text;
}

} // namespace

std::string numberText(std::int64_t value) { return std::to_string(value); }
std::string numberText(int value) { return std::to_string(value); }
std::string numberText(double value) { return withDigits(value, 15); }
std::string numberText(float value) { return withDigits(double(value), 7); }

} // namespace engine
