/*
 * Keeps one process-wide pointer to settings the caller owns, which must outlive their use here.
 */
#include "game/services/build_settings.h"

namespace washday::services {
namespace {

const engine::Settings*& InUse() {
  static const engine::Settings* settings = nullptr;
  return settings;
}

}  // namespace

void BuildSettings::Use(const engine::Settings* settings) { InUse() = settings; }

const engine::Settings& BuildSettings::Current() {
  // Static, because the returned reference must outlast the call.
  static const engine::Settings empty;
  return InUse() ? *InUse() : empty;
}

}  // namespace washday::services
