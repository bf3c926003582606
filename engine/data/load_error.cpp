/*
 * Builds the location text of load errors and throws them.
 */
#include "engine/data/load_error.h"

namespace engine {

// Empty parts are left out: file "a.json" with field "speed" gives: a.json, field "speed".
std::string LoadLocation::Describe() const {
  std::string text = file.empty() ? std::string("<memory>") : file;
  if (!object.empty()) text += ": object \"" + object + "\"";
  if (!component.empty()) text += ", component " + component;
  if (!field.empty()) text += ", field \"" + field + "\"";
  return text;
}

void LoadLocation::Fail(const std::string& problem) const { throw LoadError(Describe() + ": " + problem); }

}  // namespace engine
