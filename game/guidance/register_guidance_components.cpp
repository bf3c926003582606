/*
 * Ties guidance component types to the names under which the registry knows them.
 */
#include "game/guidance/register_guidance_components.h"

#include "game/guidance/annotation_ui_presenter.h"
#include "game/guidance/clean_progress_gauge.h"
#include "game/guidance/client_code.h"
#include "game/guidance/counter_feedback.h"
#include "game/guidance/player_zone_trigger.h"
#include "game/guidance/power_up_annotation.h"
#include "game/guidance/tuto_mark_code.h"

namespace washday {

void RegisterGuidanceComponents(engine::ComponentRegistry& registry) {
  registry.Register<CleanProgressGauge>("CleanProgressGauge");
  registry.Register<CounterFeedback>("CounterFeedback");
  registry.Register<TutoMarkCode>("TutoMarkCode");
  registry.Register<InGame::Presenter::AnnotationUiPresenter>("AnnotationUiPresenter");
  registry.Register<InGame::PowerUpAnnotation>("PowerUpAnnotation");
  // PlayerZoneTrigger itself has a pure virtual Hit and cannot be created, so only its two
  // concrete subclasses are registered. The names leave out the namespaces, so they must stay
  // distinct across all of them.
  registry.Register<UpgradeTriggerCode>("UpgradeTriggerCode");
  registry.Register<ClientTriggerCode>("ClientTriggerCode");
  registry.Register<ClientCode>("ClientCode");
}

}  // namespace washday
