#pragma once
// One thing that clips drive on one object (a bone's rotation, a quad's colour), with the scratch space in which
// a step blends the clips that drive it. Internal to the animation module.

#include <climits>
#include <glm/glm.hpp>

#include "engine/animation/clip.h"
#include "engine/animation/property_writers.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {

struct AnimationChannel {
    Handle<Object> target;
    CurveTarget kind = CurveTarget::Position;
    const PropertyWriter* writer = nullptr;  // for colour, offset and volume; looked up again while missing

    // Blending, layer by layer from the highest: `layerSum` gathers the current layer's weighted values and is
    // folded into `total` when a lower layer begins, with that layer's share of what is still `uncovered`.
    int layer = INT_MIN;
    float layerWeight = 0;
    glm::vec4 layerSum{0};
    float totalWeight = 0;
    glm::vec4 total{0};
    float uncovered = 1;
    glm::vec4 reference{0};  // the first rotation seen, so that all are summed in its hemisphere
    bool seen = false;

    void Reset() {
        layer = INT_MIN;
        layerWeight = totalWeight = 0;
        layerSum = total = glm::vec4(0);
        uncovered = 1;
        seen = false;
    }
    void FoldLayer() {
        if (layerWeight > 0) {
            const float share = uncovered * (layerWeight < 1 ? layerWeight : 1);
            total += layerSum * (share / layerWeight);
            totalWeight += share;
            uncovered -= share;
        }
        layerWeight = 0;
        layerSum = glm::vec4(0);
    }
};

}  // namespace engine
