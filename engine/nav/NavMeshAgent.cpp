/*
 * Moves a scene object along a path over a navigation mesh, a step per update. A new destination
 * is only stored; the next update asks the surface's mesh for corners and keeps them with an index
 * of the next one to reach. Each update then measures the way left, picks a speed, advances along
 * the corners and writes the object's position back. The position is read from the object each
 * time, so outside moves are taken into account, but the corners are not worked out again for
 * them.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/services/Services.h"
#include "engine/time/Clock.h"
#include "engine/camera/WorldPosition.h"
#include "engine/registry/FieldChecks.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Corners nearer than this to where the agent stands count as passed.
constexpr double kOnCorner = 1e-6;

double lengthOf(Vec2 v) { return std::hypot(v.x, v.y); }

// Values that make no sense (negative, not a number; a scene cannot set them, code might) count as 0.
double atLeastZero(double v) { return v > 0 ? v : 0; }

} // namespace

void NavMeshAgent::describe(Describe<NavMeshAgent>& d) {
    d.field("speed", &NavMeshAgent::speed, notNegative)
        .field("acceleration", &NavMeshAgent::acceleration, positive)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("updateRotation", &NavMeshAgent::updateRotation)
        .field("updateUpAxis", &NavMeshAgent::updateUpAxis)
        .field("surface", &NavMeshAgent::surface)
        .property("destination", &NavMeshAgent::destination, &NavMeshAgent::setDestination)
        .property("velocity", &NavMeshAgent::velocity)
        .property("remainingDistance", &NavMeshAgent::remainingDistance)
        .property("hasPath", &NavMeshAgent::hasPath)
        .property("pathStatus", &NavMeshAgent::pathStatus)
        .property("nextPosition", &NavMeshAgent::nextPosition);
    d.op("SetDestination", &NavMeshAgent::setDestination).op("ResetPath", &NavMeshAgent::resetPath);
}

NOVELA_REGISTER(NavMeshAgent)

void NavMeshAgent::setDestination(Vec3 target) {
    destination_ = target;
    // Until the next update, the old way, status and remaining distance still read as before.
    // Several calls within a frame cost one search, for the last target.
    replan_ = true;
}

void NavMeshAgent::resetPath() {
    // Without this, a destination set earlier in the same frame would start the walk again.
    replan_ = false;
    standStill();
    remainingDistance_ = 0;
}

void NavMeshAgent::standStill() {
    corners_.clear();
    next_ = 0;
    currentSpeed_ = 0;
    velocity_ = {};
}

Vec3 NavMeshAgent::nextPosition() const {
    const Vec2 p = worldPositionOf(object());
    return {p.x, p.y, 0};
}

std::vector<Vec2> NavMeshAgent::corners() const {
    return {corners_.begin() + std::ptrdiff_t(std::min(next_, corners_.size())), corners_.end()};
}

void NavMeshAgent::plan() {
    replan_ = false;
    // Cleared before the surface is looked up, so a missing mesh leaves no old way to follow. The
    // speed is kept, so a change of destination while walking does not restart from rest.
    corners_.clear();
    next_ = 0;
    NavMeshSurface* walkOn = surface ? surface : NavMeshSurface::first(scene());
    NavMesh* mesh = walkOn ? walkOn->navMesh() : nullptr;
    if (!mesh) {
        pathStatus_ = NavPath::Status::Invalid;
        return;
    }
    const Vec2 from = worldPositionOf(object());
    const NavPath path = mesh->findPath(from, destination_.xy());
    pathStatus_ = path.status;
    corners_ = path.corners;
    while (next_ < corners_.size() && lengthOf(corners_[next_] - from) <= kOnCorner) ++next_;
}

double NavMeshAgent::remainingFrom(Vec2 p) const {
    if (next_ >= corners_.size()) return 0;
    double total = lengthOf(corners_[next_] - p);
    for (size_t i = next_ + 1; i < corners_.size(); ++i) total += lengthOf(corners_[i] - corners_[i - 1]);
    return total;
}

Vec2 NavMeshAgent::advance(Vec2 p, double step) {
    while (next_ < corners_.size()) {
        const Vec2 leg = corners_[next_] - p;
        const double length = lengthOf(leg);
        // From (0,0) with corners (3,0) and (3,4), a step of 5 uses 3 on the first leg and ends at
        // (3,2). A step below the length also means the length is not zero, so the division holds.
        if (step < length) return p + leg * (step / length);
        step -= length;
        p = corners_[next_++];
    }
    return p;
}

void NavMeshAgent::update() {
    if (updateUpAxis) object().transform().rotation.x = 90;
    if (replan_) plan();
    const Vec2 at = worldPositionOf(object());
    const double stopAt = atLeastZero(stoppingDistance);
    remainingDistance_ = remainingFrom(at);
    if (!hasPath() || remainingDistance_ <= stopAt) {
        // Arrived, or nowhere to go: the way is done with.
        standStill();
        return;
    }
    const double dt = services().clock().gameDelta();
    const double accel = atLeastZero(acceleration);
    // Speed up toward the top speed, but never faster than still lets it brake to a stop in time.
    const double braking = std::sqrt(2 * accel * (remainingDistance_ - stopAt));
    // Braking from v takes v²/(2a): at acceleration 8 with 0.25 left, the limit is sqrt(4) = 2.
    // The early return above keeps the root's argument positive.
    currentSpeed_ = std::min({currentSpeed_ + accel * dt, atLeastZero(speed), braking});
    const double step = std::min(currentSpeed_ * dt, remainingDistance_ - stopAt);
    // Taken before advance(), which may move next_ past the last corner.
    const Vec2 heading = corners_[next_] - at;
    Vec2 to = advance(at, step);
    remainingDistance_ = remainingFrom(to);
    if (remainingDistance_ <= stopAt + kOnCorner) {
        // There, give or take rounding: land exactly on the end when it walks all the way.
        if (stopAt == 0) {
            to = corners_.back();
            remainingDistance_ = 0;
        }
        // Ends the path now; velocity_ still reports this last step until the next update clears
        // it.
        next_ = corners_.size();
    }
    setWorldPositionOf(object(), to);
    const double headingLength = lengthOf(heading);
    const Vec2 direction = headingLength > 0 ? heading * (1 / headingLength) : Vec2{};
    // A paused clock reports no velocity, yet currentSpeed_ survives for when time resumes.
    velocity_ = dt > 0 ? Vec3{direction.x * currentSpeed_, direction.y * currentSpeed_, 0} : Vec3{};
    // Zero degrees faces up the y axis: direction (1,0) gives -90.
    if (updateRotation && headingLength > 0 && step > 0)
        object().transform().rotation.z = std::atan2(-direction.x, direction.y) * 180 / std::numbers::pi;
}

} // namespace engine
