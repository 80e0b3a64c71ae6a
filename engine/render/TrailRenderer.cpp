#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TrailRenderer::LateUpdate() {
    double now = Time::time;
    std::erase_if(points_, [&](const TrailPoint& p) { return now - p.time > static_cast<double>(time); });
    if (!points_.empty()) points_.front().startsPiece = true;

    if (!emitting) {
        headLive_ = false;
        return;
    }
    TrailPoint head{transform().position(), transform().up(), now, false};
    if (!headLive_ || points_.empty()) {
        // A new piece: its first point stays where emission began, the second follows the object.
        head.startsPiece = true;
        points_.push_back(head);
        head.startsPiece = false;
        points_.push_back(head);
        headLive_ = true;
        return;
    }
    // The newest point follows the object until it is far enough from the one before to stay.
    TrailPoint& last = points_.back();
    size_t n = points_.size();
    if (n < 2 || glm::distance(points_[n - 2].position, last.position) >= minVertexDistance) {
        points_.push_back(head);
    } else {
        last.position = head.position;
        last.up = head.up;
        last.time = now;
    }
}
