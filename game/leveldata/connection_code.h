#pragma once
// Downloads the level document of the current config name and fills the level
// tables from it, reporting the outcome in connection_status for the boot flow.
// Sits on the "ConnectionCode" object of the boot scene; the address's endpoint
// is the build setting "level.endpoint" (a file:// folder or an HTTPS host).
#include <string>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
struct HttpResult;
}
namespace washday {
class DataCode;
}

namespace washday {

using washday::DataCode;
class MainCode;

class ConnectionCode : public engine::Component {
 public:
  static constexpr int CONNECTION_NULL = 0;
  static constexpr int CONNECTION_START = 1000;
  static constexpr int CONNECTION_SUCCESS = 2000;
  static constexpr int CONNECTION_ERROR = 3000;
  static constexpr const char* DEFAULT_CONFIG_NAME = "def";

  // Wired in the boot scene.
  engine::Ref<DataCode> dataCode;
  engine::Ref<MainCode> mainCode;

  float timeoutsec = 0.0f;
  int connection_status = CONNECTION_NULL;

  static void Describe(engine::Fields<ConnectionCode>& fields);

  void Start() override;
  // Counts the seconds the running download has waited, for the download screen.
  void Update() override;

  // Puts a valid config name in place, builds the document's address and starts its
  // download; returns at once.
  void connectionDataTable();
  // Marks the last outcome as taken by the boot flow.
  void connectionNull();
  // The download of one address: waits for the reply, then fills the tables.
  engine::Routine HttpAccess(std::string api);

  // The name itself when it reads "test_" and digits, else "def".
  static std::string CheckConfigName(const std::string& name);
  // The document's address for a config name below an endpoint.
  static std::string DocumentUrl(const std::string& endpoint, const std::string& configName);

  // Seconds the current download has waited so far (frame time, unscaled); 0 before one starts.
  float waitedSeconds() const { return waited_; }

 private:
  bool TakeReply(const engine::HttpResult& result, const std::string& api);

  int routineId_ = 0;
  float waited_ = 0.0f;
};

}  // namespace washday
