#pragma once
// The in-app review package: a request for a review flow, then its launch, each an
// operation that completes later. On the desktop both complete after a short wait and
// the launch logs that the store would now decide whether to show its prompt.
#include <memory>

namespace washday::services {

// An operation in progress; poll done() once a frame.
struct ReviewOperation {
  bool done = false;
  bool failed = false;
  int framesLeft = 0;
};

class Review {
 public:
  virtual ~Review() = default;
  virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
  virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow() = 0;
  // Moves pending operations on; called once a frame by whoever waits on them.
  virtual void Poll() = 0;
};

class DesktopReview : public Review {
 public:
  std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
  std::shared_ptr<ReviewOperation> LaunchReviewFlow() override;
  void Poll() override;
  int launches() const { return launches_; }
  // Makes the next request fail, as a store without review support does.
  void FailNextRequest() { failNext_ = true; }

 private:
  std::shared_ptr<ReviewOperation> Begin(bool failed);
  std::shared_ptr<ReviewOperation> pending_;
  int launches_ = 0;
  bool failNext_ = false;
};

Review& AppReview();
void SetAppReview(Review* review);

}  // namespace washday::services
