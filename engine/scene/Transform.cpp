/*
 * Places a rectangle by its pivot: in a 1920x1080 parent, default anchors and pivot with size
 * 200x100 put the pivot at (960, 540) and the corner at (860, 490).
 */
#include "engine/scene/Transform.h"

namespace engine {

Rect Transform::placeIn(const Rect& parent) const {
    const Vec2 anchorLow{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vec2 span{(anchorMax.x - anchorMin.x) * parent.width, (anchorMax.y - anchorMin.y) * parent.height};
    const Vec2 fullSize = span + size;
    const Vec2 pivotPoint{anchorLow.x + pivot.x * span.x + position.x, anchorLow.y + pivot.y * span.y + position.y};
    return {pivotPoint.x - pivot.x * fullSize.x, pivotPoint.y - pivot.y * fullSize.y, fullSize.x, fullSize.y};
}

} // namespace engine
