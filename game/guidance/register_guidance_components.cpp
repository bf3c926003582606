#include "game/guidance/register_guidance_components.h"

#include "game/guidance/clean_progress_gauge.h"

namespace washday {

void RegisterGuidanceComponents(engine::ComponentRegistry& registry) {
  registry.Register<CleanProgressGauge>("CleanProgressGauge");
}

}  // namespace washday
