#pragma once
#include "engine/registry/TypeInfo.h"
#include "engine/ui/Text.h"

namespace game {

/// A figure of the results panel and the label that counts up to it in its place while the
/// panel opens. The figure keeps its text throughout (what the day's rules wrote), so whatever
/// reads it (a payment, the simulator) reads the real number.
struct CountingFigure {
    NOVELA_RECORD(CountingFigure)
public:
    engine::Text* figure = nullptr;
    engine::Text* counter = nullptr;
};

} // namespace game
