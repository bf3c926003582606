/*
 * Binds the clean-area components to the names scene files use for them, so a name must stay while
 * scenes refer to it. Nothing here checks for an earlier call.
 */
#include "game/cleaning/register_clean_area_components.h"

#include "game/cleaning/coffee_code.h"
#include "game/cleaning/detect_clean_area_code.h"
#include "game/cleaning/dirt_manhole_code.h"
#include "game/cleaning/patient_code.h"
#include "game/cleaning/wash_marks_code.h"

namespace washday {

void RegisterCleanAreaComponents(engine::ComponentRegistry& registry) {
  registry.Register<DetectCleanAreaCode>("DetectCleanAreaCode");
  registry.Register<DirtManholeCode>("DirtManholeCode");
  registry.Register<CoffeeCode>("CoffeeCode");
  registry.Register<PatientCode>("PatientCode");
  registry.Register<WashMarksCode>("WashMarksCode");
}

}  // namespace washday
