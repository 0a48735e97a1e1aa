#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// Marks the top of a UI tree: its rectangle is the 1920x1080 reference canvas, which front ends
/// scale to the window with letterboxing.
class Canvas : public Component {
    NOVELA_COMPONENT(Canvas)
public:
    static constexpr double kWidth = 1920;
    static constexpr double kHeight = 1080;
};

} // namespace engine
