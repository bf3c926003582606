/*
 * Ties component types to the names by which scene files ask for them.
 */
#include "game/presentation/register_presentation_components.h"

#include "game/presentation/billboard_code.h"
#include "game/presentation/floating_number_code.h"
#include "game/presentation/prop_fade_code.h"
#include "game/presentation/random_material_code.h"
#include "game/presentation/rotate_item_code.h"
#include "game/presentation/scale_changer.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"
#include "game/presentation/vib_cam_code.h"
#include "game/presentation/vibration_cue.h"

namespace washday {

// The strings are separate from the class names: renaming a class here does not change its string,
// and changing a string breaks the scenes that still use the old one. A new component of this kind
// needs its header above and a line here.
void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
  registry.Register<SoundCode>("SoundCode");
  registry.Register<UtilityCode>("UtilityCode");
  registry.Register<VibCamCode>("VibCamCode");
  registry.Register<RotateItemCode>("RotateItemCode");
  registry.Register<BillboardCode>("BillboardCode");
  registry.Register<ScaleChanger>("ScaleChanger");
  registry.Register<RandomMaterialCode>("RandomMaterialCode");
  registry.Register<VibrationCue>("VibrationCue");
  registry.Register<PropFadeCode>("PropFadeCode");
  registry.Register<FloatingNumberCode>("FloatingNumberCode");
}

}  // namespace washday
