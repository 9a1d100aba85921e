#pragma once

#include "engine/math/Vec3.h"

namespace engine {
class Transform;
}

// Moves an object's pivot to a world point, through its RectTransform when it is UI (whose
// layout would otherwise put it back), else through its Transform.
void PlaceAt(engine::Transform& transform, const engine::Vec3& world);
