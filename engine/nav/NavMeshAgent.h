#pragma once
#include <string>
#include <vector>

#include "engine/core/Vec3.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/Component.h"

namespace engine {

/// Walks its object over a navigation surface to a destination, on game time (it stands still
/// while the time scale is 0). It follows the shortest way along the surface, speeding up and
/// slowing down by `acceleration` up to `speed`, and stops `stoppingDistance` short of the end.
/// A destination off the surface, or on a piece of it that cannot be reached, brings it to the
/// nearest point it can reach, and `pathStatus` says "PathPartial".
///
/// Like the usual agent it was made for a ground lying flat under a 3D character, so by default
/// it turns its object to face where it walks (`updateRotation`: about the screen's normal) and
/// lays the object's up axis along the surface's normal (`updateUpAxis`: the surface here is the
/// screen plane, so the object tips 90 degrees about x and is seen edge-on). A 2D character
/// switches both off to stay upright.
class NavMeshAgent : public Component {
    NOVELA_COMPONENT(NavMeshAgent)
public:
    /// The fastest it walks, world units per second.
    double speed = 3.5;
    /// How quickly it speeds up and slows down, world units per second per second.
    double acceleration = 8;
    /// How far from the destination it stops.
    double stoppingDistance = 0;
    /// Turn the object to face where it walks.
    bool updateRotation = true;
    /// Turn the object's up axis toward the surface's normal.
    bool updateUpAxis = true;
    /// The surface it walks on; the scene's first visible one when none is set.
    NavMeshSurface* surface = nullptr;

    /// Where it is going; the way there is worked out on its next frame.
    void setDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    /// Forgets the way and stands still where it is.
    void resetPath();

    /// Its velocity in world units per second.
    Vec3 velocity() const { return velocity_; }
    /// How far it still has to walk along its way.
    double remainingDistance() const { return remainingDistance_; }
    /// Whether it is walking a way it has not finished.
    bool hasPath() const { return next_ < corners_.size(); }
    /// Complete, Partial (it ends short of the destination) or Invalid (no surface to walk on, or
    /// no destination set yet); a scene or a scenario reads "PathComplete" and so on.
    NavPath::Status pathStatus() const { return pathStatus_; }
    /// Where the agent is: its object's world position.
    Vec3 nextPosition() const;
    /// The corners of its way still ahead, the last one being where it stops.
    std::vector<Vec2> corners() const;

    void update() override;

private:
    /// Works out the way from where the object is to the destination.
    void plan();
    /// The rest of the way from P: to the next corner, then along the corners after it.
    double remainingFrom(Vec2 p) const;
    /// Moves along the way by STEP world units from P; gives the new point.
    Vec2 advance(Vec2 p, double step);
    /// Drops the way and the speed; the remaining distance says how far short it stopped.
    void standStill();

    Vec3 destination_;
    bool replan_ = false;
    std::vector<Vec2> corners_;
    size_t next_ = 0;
    double currentSpeed_ = 0;
    Vec3 velocity_;
    double remainingDistance_ = 0;
    NavPath::Status pathStatus_ = NavPath::Status::Invalid;
};

} // namespace engine
