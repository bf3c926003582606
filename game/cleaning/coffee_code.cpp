/*
 * Exposes its two renderers and OnClear by name to the component registry; OnClear swaps the
 * renderers' enabled states, skipping a reference that is unset.
 */
#include "game/cleaning/coffee_code.h"

#include "engine/render/mesh_renderer.h"

namespace washday {

void CoffeeCode::Describe(engine::Fields<CoffeeCode>& fields) {
  fields.Field("_defaultRenderer", &CoffeeCode::_defaultRenderer)
      .Field("_fixedRenderer", &CoffeeCode::_fixedRenderer)
      .Method("OnClear", &CoffeeCode::OnClear);
}

void CoffeeCode::OnClear() {
  if (_defaultRenderer) _defaultRenderer->SetEnabled(false);
  if (_fixedRenderer) _fixedRenderer->SetEnabled(true);
}

}  // namespace washday
