#pragma once
// The outcome of filling the level tables from a document: success, or the
// reason it stopped.
#include <string>
#include <utility>

namespace washday {

class FillResult {
 public:
  static FillResult Success() { return FillResult(""); }
  static FillResult Failure(std::string error) { return FillResult(std::move(error)); }

  bool ok() const { return error_.empty(); }
  explicit operator bool() const { return ok(); }
  // Names the member or setting that stopped the fill; empty on success.
  const std::string& error() const { return error_; }

 private:
  explicit FillResult(std::string error) : error_(std::move(error)) {}
  std::string error_;
};

}  // namespace washday
