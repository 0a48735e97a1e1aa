#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ColourSwap.h"

namespace sdlfront {

/// Rewrites the colours of an SVG document: every six-digit hex colour ("#F5CBA7", in any case)
/// that a swap names as `from` becomes its `to`, wherever the document writes it (fills,
/// strokes, gradient stops). Other text, and longer or shorter hex runs, stay as they are; the
/// first swap of a colour wins.
class SvgRecolour {
public:
    /// At most this many swaps are applied to one picture; more are a scene's mistake.
    static constexpr std::size_t kMaxSwaps = 64;

    /// DOCUMENT with SWAPS applied (the first kMaxSwaps of them).
    static std::string recoloured(std::string_view document, const std::vector<engine::ColourSwap>& swaps);
    /// "RRGGBB" for COLOUR's red, green and blue, each rounded to the nearest of 256 steps.
    static std::string hex(const engine::Color& colour);
};

} // namespace sdlfront
