/*
 * Replaces six-digit hex colours in an SVG's text in one pass, without parsing the document. Both
 * the swaps and the digits found are brought to the same upper-case form, so that they can be
 * compared as strings.
 */
#include "platform/sdl/SvgRecolour.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

namespace sdlfront {
namespace {

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string SvgRecolour::hex(const engine::Color& colour) {
    // Clamping keeps each channel to two digits, so the text fits its buffer; 0.5 becomes 127.5,
    // rounds to 128 and prints as 80.
    auto step = [](float f) { return unsigned(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", step(colour.r), step(colour.g), step(colour.b));
    return text;
}

std::string SvgRecolour::recoloured(std::string_view document, const std::vector<engine::ColourSwap>& swaps) {
    std::map<std::string, std::string> to;
    // emplace leaves an existing key alone, which is how the first swap of a colour wins.
    for (std::size_t i = 0; i < swaps.size() && i < kMaxSwaps; ++i) to.emplace(hex(swaps[i].from), hex(swaps[i].to));
    std::string out;
    out.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        out += document[i];
        if (document[i] != '#' || i + 7 > document.size()) continue;
        const std::string_view digits = document.substr(i + 1, 6);
        if (!std::all_of(digits.begin(), digits.end(), isHexDigit)) continue;
        if (i + 7 < document.size() && isHexDigit(document[i + 7])) continue; // "#F5CBA7AA" is another colour
        if (auto it = to.find(upper(digits)); it != to.end()) {
            out += it->second;
            // Skips the digits just replaced. New colours are not looked up again, so two swaps
            // can exchange a pair of colours.
            i += 6;
        }
    }
    return out;
}

} // namespace sdlfront
