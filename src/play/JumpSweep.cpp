#include "play/JumpSweep.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Curve.h"
#include "platform/core/MathUtil.h"
#include "play/Character.h"

namespace to {
namespace {

bool Overlapping(const JumpSweep::Mover& box, glm::vec3 boxAt, glm::vec3 feet) {
    // Measured from the box: high up the stack a float carries a ten-thousandth of a unit at
    // best, and feet exactly on the top would miss it by a rounding of the query's centre.
    const OrientedBox query{(feet - boxAt) + glm::vec3(0.0f, Character::kQueryLift, 0.0f),
                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f), Character::kQueryHalfExtents};
    return query.Overlaps(box.collider);
}

}  // namespace

float JumpSweep::Jumper::JumpTime(double t) const {
    // A scene without a jump length gets jumps that end at once rather than NaN heights.
    if (!(length > 0.0f)) return 1.0f;
    return static_cast<float>(std::clamp((t - startedAt) / static_cast<double>(length), 0.0, 1.0));
}

float JumpSweep::Jumper::YAt(double t) const {
    if (!jumping || !curve) return position.y;
    return startY + curve->Evaluate(JumpTime(t));
}

double JumpSweep::Jumper::JumpOverAt() const {
    return startedAt + (length > 0.0f ? static_cast<double>(length) : 0.0);
}

glm::vec3 JumpSweep::Mover::Along(const glm::vec3& from, const glm::vec3& to, float journey,
                                  const Curve& movement, float progressSeconds) {
    const float f = journey > 0.0f ? movement.Evaluate(progressSeconds / journey) : 1.0f;
    // Clamped: the box never passes the axis and never backs away behind its start.
    return from + (to - from) * Clamp01(f);
}

glm::vec3 JumpSweep::Mover::At(double t) const {
    if (!moving || !movement) return position;
    return Along(start, end, journey, *movement, progress + static_cast<float>(t - progressAt));
}

int64_t JumpSweep::GridBefore(double instant) {
    return static_cast<int64_t>(std::floor(instant / kStep));
}

JumpSweep::Event JumpSweep::Next(Jumper& j, double until, double tapAt, int stride) {
    const int64_t every = stride > 1 ? stride : 1;
    // The next multiple of the stride; floor division, as grid steps before 0 are negative.
    const int64_t below = j.grid >= 0 ? j.grid / every : -((-j.grid + every - 1) / every);
    const int64_t next = (below + 1) * every;
    const double gridAt = static_cast<double>(next) * kStep;
    const double stop = std::min(gridAt, until);
    auto moveTo = [&j](double t) {
        if (j.jumping) j.position = {j.position.x, j.YAt(t), 0.0f};
        j.time = std::max(j.time, t);
    };
    if (j.jumping) {
        // A jump that runs out at the very instant of a tap leaves the tap free to jump again.
        const double over = j.JumpOverAt();
        if (over <= stop && !(tapAt < over)) {
            moveTo(over);
            j.jumping = false;
            return {Kind::JumpOver, over};
        }
    }
    if (tapAt >= j.time && tapAt <= stop) {
        moveTo(tapAt);
        return {Kind::Tap, tapAt};
    }
    moveTo(stop);
    if (gridAt <= until) {
        j.grid = next;
        return {Kind::Grid, gridAt};
    }
    return {Kind::End, until};
}

BoxContact JumpSweep::Meet(const Jumper& j, const Mover& box, double t) {
    const glm::vec3 at = box.At(t);
    if (!Overlapping(box, at, j.position)) return BoxContact::Passing;
    return Character::ContactWith(j.lastY, j.position.y, at.y, box.halfHeight);
}

double JumpSweep::ContactInstant(const Jumper& j, const Mover& box, double t, BoxContact contact,
                                 int stride) {
    // The contact began somewhere in the step: narrowed down by halves to well under a
    // microsecond. A landing begins when the boxes first touch; a knock when they touch with
    // the box's centre at or above the feet.
    auto began = [&](double s) {
        const glm::vec3 at = box.At(s);
        glm::vec3 feet = j.position;
        feet.y = j.YAt(s);
        if (!Overlapping(box, at, feet)) return false;
        return contact != BoxContact::Knocked || feet.y <= at.y;
    };
    double lo = t - kStep * (stride > 1 ? stride : 1);
    double hi = t;
    if (began(lo)) return lo;
    for (int i = 0; i < 24; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (began(mid))
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

}  // namespace to
