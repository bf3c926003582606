/*
 * Logs one error line for a failed callback, such as "Door" delayed call failed: bad index,
 * without the reason when what is null.
 */
#include "engine/core/guarded_call.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

void LogFailedCall(const World& world, ObjectId object, const char* callback, const char* what) {
  const Object* failed = world.Resolve(object);
  std::string message = failed ? "\"" + failed->name() + "\"" : std::string("a destroyed object");
  message += std::string(" ") + callback + " failed";
  if (what) message += std::string(": ") + what;
  Log::Error(message);
}

}  // namespace engine
