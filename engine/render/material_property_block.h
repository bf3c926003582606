#pragma once
// Values that override a material's properties for one renderer only, such as a
// station ring's "_FillAmount". A renderer with a block is drawn on its own,
// outside the instanced batches of its mesh and material.
#include "engine/render/shader_properties.h"

namespace engine {

using MaterialPropertyBlock = ShaderProperties;

}  // namespace engine
