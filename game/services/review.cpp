/*
 * Imitates the store's review flow with operations that finish by counting polls. The caller keeps
 * the shared operation and calls Poll once a frame until done is set.
 */
#include "game/services/review.h"

#include "engine/core/log.h"

namespace washday::services {
namespace {

DesktopReview g_desktop;
Review* g_review = &g_desktop;
constexpr int kFramesPerOperation = 3;

}  // namespace

std::shared_ptr<ReviewOperation> DesktopReview::Begin(bool failed) {
  // Replaces any unfinished operation, which Poll then no longer advances.
  pending_ = std::make_shared<ReviewOperation>();
  pending_->failed = failed;
  pending_->framesLeft = kFramesPerOperation;
  return pending_;
}

std::shared_ptr<ReviewOperation> DesktopReview::RequestReviewFlow() {
  // The flag is used up here, so one request fails and the next succeeds.
  const bool failed = failNext_;
  failNext_ = false;
  return Begin(failed);
}

std::shared_ptr<ReviewOperation> DesktopReview::LaunchReviewFlow() {
  ++launches_;
  engine::Log::Info("review: the store may now ask the player for a rating");
  return Begin(false);
}

void DesktopReview::Poll() {
  if (!pending_ || pending_->done) return;
  // Starting from 3, the third poll reaches 0 and completes it.
  if (--pending_->framesLeft <= 0) pending_->done = true;
}

Review& AppReview() { return *g_review; }

void SetAppReview(Review* review) { g_review = review ? review : &g_desktop; }

}  // namespace washday::services
