#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/scene/Component.h"
#include "engine/ui/ColourSwap.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture, or a plain colour when it has none, filling its rectangle.
class Image : public Graphic {
    NOVELA_COMPONENT(Image)
public:
    std::shared_ptr<Picture> sprite;
    /// Keep the picture's proportions inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// On a screen wider than the canvas, reach out sideways to the screen's edges (backdrops and
    /// bars): a plain colour fills out to them from each side of the canvas its rectangle touches;
    /// a picture keeps its proportions at the rectangle's height, centred on it, so one drawn wider
    /// than the canvas shows its sides there. Layout and the pointer stay on the canvas.
    bool bleed = false;
    /// With `bleed`, a picture whose two ends, this many canvas pixels wide each, move out to the
    /// screen's edges as they are while the part between them stretches (a bar with a flat middle).
    double fixedEnds = 0;
    /// Colours of an SVG picture drawn as others: each `from` that its source writes as a six-digit
    /// hex colour becomes `to` (opacity is the picture's own). A PNG is drawn as it is.
    std::vector<ColourSwap> recolor;
};

} // namespace engine
