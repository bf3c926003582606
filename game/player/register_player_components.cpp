/*
 * Enters the player's component types into a registry, each under a string name. The public
 * function hands type and name to a small template that looks the name up first, so a type that
 * was registered earlier elsewhere does no harm to the list.
 */
#include "game/player/register_player_components.h"

#include "game/player/chaser_code.h"
#include "game/player/create_skined_mesh_collider_code.h"
#include "game/player/lock_child_rotation_code.h"
#include "game/player/look_at_smooth_xz_code.h"
#include "game/player/my_self_collision.h"
#include "game/player/myself_code.h"
#include "game/player/myself_equipment_code.h"
#include "game/player/pump_code.h"
#include "game/player/skinned_mesh_renderer.h"
#include "game/stations/drop_dirt_code.h"

namespace washday {
namespace {

template <class T>
void RegisterOnce(engine::ComponentRegistry& registry, const char* name) {
  // The check is by name alone: a name already taken keeps its earlier registration, whatever T
  // is.
  if (!registry.Find(name)) registry.Register<T>(name);
}

}  // namespace

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
  // Type and name are given separately; the string is what Find compares.
  RegisterOnce<MyselfCode>(registry, "MyselfCode");
  RegisterOnce<MySelfCollision>(registry, "MySelfCollision");
  RegisterOnce<PumpCode>(registry, "PumpCode");
  RegisterOnce<MyselfEquipmentCode>(registry, "MyselfEquipmentCode");
  RegisterOnce<LookAtSmoothXZCode>(registry, "LookAtSmoothXZCode");
  RegisterOnce<LockChildRotationCode>(registry, "LockChildRotationCode");
  RegisterOnce<CreateSkinedMeshColliderCode>(registry, "CreateSkinedMeshColliderCode");
  RegisterOnce<SkinnedMeshRenderer>(registry, "SkinnedMeshRenderer");
  RegisterOnce<ChaserCode>(registry, "ChaserCode");
  // The stations' drop point: the pour plays it, so a scene with the player can name it.
  RegisterOnce<DropDirtCode>(registry, "DropDirtCode");
}

}  // namespace washday
