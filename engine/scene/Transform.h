#pragma once
#include "engine/core/Vec3.h"

namespace engine {

/// A screen rectangle in reference pixels, y growing downwards from the top left.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Where an object sits. A UI object has a rectangle placed in its parent's rectangle by anchors
/// (fractions of the parent, from its top left), a pivot (a fraction of its own size), a
/// position (the pivot's offset from the anchor point) and a size (added to the anchors' span).
/// An object the camera draws has a world position instead, and a rotation in degrees about the
/// three axes: about z (the axis out of the screen) it turns in the screen plane, counterclockwise;
/// about x or y it tips the object away from the viewer, which shows it foreshortened (at 90
/// degrees edge-on). A rotation is the object's own: its children are not turned with it.
struct Transform {
    bool isRect = false;
    Vec2 anchorMin{0.5, 0.5};
    Vec2 anchorMax{0.5, 0.5};
    Vec2 pivot{0.5, 0.5};
    Vec2 position;
    Vec2 size;
    Vec3 rotation;

    /// This rectangle placed inside the parent's rectangle. Defined here so that the pointer's
    /// hit test, which places every shown rectangle at every pointer event, does the sums in place.
    Rect placeIn(const Rect& parent) const {
        const Vec2 anchorLow{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
        const Vec2 span{(anchorMax.x - anchorMin.x) * parent.width, (anchorMax.y - anchorMin.y) * parent.height};
        const Vec2 fullSize = span + size;
        const Vec2 pivotPoint{anchorLow.x + pivot.x * span.x + position.x, anchorLow.y + pivot.y * span.y + position.y};
        return {pivotPoint.x - pivot.x * fullSize.x, pivotPoint.y - pivot.y * fullSize.y, fullSize.x, fullSize.y};
    }
};

} // namespace engine
