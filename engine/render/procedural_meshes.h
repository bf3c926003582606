#pragma once
// The built-in low-poly shapes. Sizes: box 1 x 1 x 1, sphere 1 across, cylinder and
// capsule 1 across and 2 tall, cone 1 across and 1 tall (base down), all centred on
// the origin; plane 1 x 1 and disc 1 across lie in y = 0 facing up; a blob is an
// irregular low mound about 1 across, 0.08 tall at its centre, whose rim sits 0.01
// above y = 0 so that it never flickers against a ground at y = 0.
#include <cstdint>

#include "engine/core/mesh_data.h"

namespace engine {

MeshData MakeBox();
MeshData MakeSphere();
MeshData MakeCylinder();
MeshData MakeCapsule();
MeshData MakeCone();
MeshData MakePlane();
MeshData MakeDisc();
// Each seed gives its own outline; the same seed always the same one.
MeshData MakeBlob(uint32_t seed);

}  // namespace engine
