/*
 * Summarises the collected frame times on demand: the queries read the samples afresh and leave
 * them in the order they were added.
 */
#include "engine/platform/frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace engine {

double FrameStats::Percentile(double fraction) const {
  if (samples_.empty()) return 0.0;
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  // With 10 samples, a fraction of 0.95 gives ceil(9.5) = 10, the largest sample; a fraction of 0
  // gives rank 0, which the clamp lifts to 1.
  const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

double FrameStats::Max() const { return samples_.empty() ? 0.0 : *std::max_element(samples_.begin(), samples_.end()); }

size_t FrameStats::CountAbove(double milliseconds) const {
  return static_cast<size_t>(
      std::count_if(samples_.begin(), samples_.end(), [milliseconds](double sample) { return sample > milliseconds; }));
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes on Linux
}

}  // namespace engine
