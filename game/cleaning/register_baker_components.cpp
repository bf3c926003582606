/*
 * Registers the baker component types under the names scene files use, at most once per registry.
 */
#include "game/cleaning/register_baker_components.h"

#include "game/cleaning/create_bush_code0.h"
#include "game/cleaning/create_bush_code1.h"
#include "game/cleaning/create_bush_code2.h"
#include "game/cleaning/create_bush_code3.h"
#include "game/cleaning/dummy_dirt.h"

namespace washday {

void RegisterBakerComponents(engine::ComponentRegistry& registry) {
  // The first name stands for all five: finding it means they are registered, so a repeated call
  // does nothing.
  if (registry.Find("CreateBushCode0")) return;
  registry.Register<CreateBushCode0>("CreateBushCode0");
  registry.Register<CreateBushCode1>("CreateBushCode1");
  registry.Register<CreateBushCode2>("CreateBushCode2");
  registry.Register<CreateBushCode3>("CreateBushCode3");
  registry.Register<DummyDirt>("DummyDirt");
}

}  // namespace washday
