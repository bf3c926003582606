/*
 * Ties each component class of the scene flow to the string under which the registry knows it. The
 * strings are independent of the C++ names, so a class can be renamed or moved while its string
 * stays. A further component needs both its header included here and a line in the function.
 */
#include "game/core/scene_flow_components.h"

#include "game/core/dont_destroy_code.h"
#include "game/core/download_progress_code.h"
#include "game/core/lap_scene_code.h"
#include "game/core/move_code.h"
#include "game/core/network_error_window_code.h"
#include "game/core/next_day_code.h"
#include "game/core/resource_code.h"
#include "game/core/save_notice_code.h"
#include "game/core/stage_select_debug.h"
#include "game/leveldata/connection_code.h"

namespace washday {

void RegisterSceneFlowComponents(engine::ComponentRegistry& registry) {
  registry.Register<ConnectionCode>("ConnectionCode");
  registry.Register<DontDestroyCode>("DontDestroyCode");
  registry.Register<ResourceCode>("ResourceCode");
  registry.Register<DownloadProgressCode>("DownloadProgressCode");
  registry.Register<NextDayCode>("NextDayCode");
  registry.Register<SaveNoticeCode>("SaveNoticeCode");
  registry.Register<MoveCode>("MoveCode");
  // The registered name leaves out the InGame namespace.
  registry.Register<InGame::LapSceneCode>("LapSceneCode");
  registry.Register<NetworkErrorWindowCode>("NetworkErrorWindowCode");
  registry.Register<InGame::StageSelectDebug>("StageSelectDebug");
}

}  // namespace washday
