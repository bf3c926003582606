#pragma once
// Passes parametrised events (ad revenue) to the mobile analytics service, and
// makes sure on its first frame that the service can run.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/services/analytics_parameter.h"

namespace washday {

class FirebaseAnalyticsCode : public engine::Component {
 public:
  // Asks the service to check its dependencies; creates its default app if they are there.
  void Start() override;

  // Sends one event with the parameter CreateParameter(keys[i], values[i]) for each index, in order.
  void SendEvent(const std::string& name, const std::vector<std::string>& keys,
                 const std::vector<services::AnalyticsValue>& values);
  // A parameter typed by the value's text form: a floating-point number if it reads
  // as one (integers included), else a text.
  static services::AnalyticsParameter CreateParameter(const std::string& key, const services::AnalyticsValue& value);
};

}  // namespace washday
