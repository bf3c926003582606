#pragma once
// Applies an "optout" parameter of the link the app was opened with: "1" stores a
// refusal, any other value an approval, and either marks the question as answered.
// It lives on its own object for the whole run and looks again whenever the app is
// resumed. It only changes the stored answer; the services follow at the next start
// or through the toggle.
#include <map>
#include <string>
#include <string_view>

#include "engine/data/component_registry.h"

namespace orv::ptt {

class UrlParameterHandler : public engine::Component {
 public:
  // A longer query is not read at all: no real launch link comes near it.
  static constexpr size_t MaxQueryLength = 4096;

  void Awake() override;
  void OnApplicationPause(bool paused) override;

  void CheckUrlParameter();

  // The pairs of a query: pieces between "&" that split at "=" into exactly two parts;
  // a later equal key replaces the value.
  static std::map<std::string, std::string, std::less<>> ParseQuery(std::string_view query);
};

}  // namespace orv::ptt
