/*
 * Runs one level download at a time as a routine and publishes its progress through
 * connection_status. connectionDataTable settles the config name and starts HttpAccess, which sets
 * CONNECTION_START, waits for the reply and hands it to TakeReply; the result becomes success or
 * error. Start has to run before a download, because it sets the timeout and clears the status.
 */
#include "game/leveldata/connection_code.h"

#include <memory>
#include <regex>

#include "engine/core/log.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/http_client.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/leveldata/url_add_time_stump.h"

namespace washday {
namespace {

constexpr float kTimeoutSeconds = 90.0f;
constexpr const char* kDocumentPath = "/gleamfolk/data_v6_";

std::string ErrorKind(const engine::HttpResult& result) {
  switch (result.error) {
    case engine::HttpError::None:
      return "none";
    case engine::HttpError::NoConnection:
      return "no connection";
    case engine::HttpError::Timeout:
      return "time-out";
    case engine::HttpError::HttpStatus:
      return "HTTP status " + std::to_string(result.status);
    case engine::HttpError::Other:
      break;
  }
  return "failed transfer";
}

// The address as it may appear in the log: no user part before the host, no query.
std::string LoggableUrl(const std::string& url) {
  std::string shown = url.substr(0, url.find_first_of("?#"));
  const size_t hostStart = shown.find("://");
  if (hostStart == std::string::npos) return shown;
  const size_t hostEnd = shown.find('/', hostStart + 3);
  const size_t at = shown.rfind('@', hostEnd);
  // The search for the @ ends at the first slash after the host, so one in the path is left alone.
  // With "://" at 5 and the @ at 15, 15 - 5 - 2 = 8 characters go from position 8, the @ included.
  if (at != std::string::npos && at > hostStart) shown.erase(hostStart + 3, at - hostStart - 2);
  return shown;
}

}  // namespace

void ConnectionCode::Describe(engine::Fields<ConnectionCode>& fields) {
  fields.Field("dataCode", &ConnectionCode::dataCode).Field("mainCode", &ConnectionCode::mainCode);
}

void ConnectionCode::Start() {
  timeoutsec = kTimeoutSeconds;
  connection_status = CONNECTION_NULL;
}

void ConnectionCode::Update() {
  // Counting stops when the status leaves CONNECTION_START, so the last wait stays readable until
  // the next download resets it.
  if (connection_status == CONNECTION_START) waited_ += world().time().unscaledDeltaTime;
}

void ConnectionCode::connectionDataTable() {
  // This is a reference, so the corrected name is also written back to mainCode.
  std::string& configName = mainCode->config_name;
  configName = CheckConfigName(configName);
  const std::string endpoint = engine::AppSettings().GetString("level.endpoint");
  StopRoutine(routineId_);  // a new download replaces one still running
  routineId_ = StartRoutine(HttpAccess(DocumentUrl(endpoint, configName)));
}

void ConnectionCode::connectionNull() { connection_status = CONNECTION_NULL; }

// The address is taken by value because the routine goes on after the caller's temporary string is
// gone.
engine::Routine ConnectionCode::HttpAccess(std::string api) {
  connection_status = CONNECTION_START;
  waited_ = 0.0f;
  const engine::HttpClient client(engine::HttpOptions::FromSettings(engine::AppSettings()));
  auto request = client.Get(URLAddTimeStump::urlAddTimeStump(api), static_cast<int>(timeoutsec));
  const engine::WaitUntil done{[&request] { return request->IsDone(); }};
  co_await done;
  // The status changes only after the tables have been filled, so whoever sees CONNECTION_SUCCESS
  // can read them.
  connection_status = TakeReply(request->result(), api) ? CONNECTION_SUCCESS : CONNECTION_ERROR;
  request.reset();  // the reply and its text go at once, not with the routine
}

bool ConnectionCode::TakeReply(const engine::HttpResult& result, const std::string& api) {
  const std::string shown = LoggableUrl(api);
  if (!result.ok()) {
    engine::Log::Warning("level document not downloaded from " + shown + " (" + ErrorKind(result) +
                         "): " + result.errorText);
    return false;
  }
  engine::Log::Info("level document received from " + shown + ": " + std::to_string(result.body.size()) + " bytes");
  engine::Log::Debug(result.body);
  // A reply that arrived but cannot be filled in counts as an error too, just like a failed
  // transfer.
  return dataCode->FillFromText(result.body).ok();
}

std::string ConnectionCode::CheckConfigName(const std::string& name) {
  static const std::regex pattern("^test_[0-9]+$");
  // The whole name must match: "test_12" is kept, while "test_" and "test_1a" become "def".
  return std::regex_match(name, pattern) ? name : DEFAULT_CONFIG_NAME;
}

std::string ConnectionCode::DocumentUrl(const std::string& endpoint, const std::string& configName) {
  std::string base = endpoint;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + kDocumentPath + configName + ".json";
}

}  // namespace washday
