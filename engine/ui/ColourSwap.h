#pragma once
#include "engine/core/Color.h"
#include "engine/registry/TypeInfo.h"

namespace engine {

/// One colour of a picture drawn as another: written in a scene as {"from": "#F5CBA7", "to":
/// "#8A5638"}. An image's swaps let one drawing serve several looks (an actor's skin, hair and
/// clothes).
struct ColourSwap {
    NOVELA_RECORD(ColourSwap)
public:
    Color from;
    Color to;

    friend bool operator==(const ColourSwap&, const ColourSwap&) = default;
};

} // namespace engine
