#pragma once
// Work time per frame, summarised for the exit report.
#include <cstddef>
#include <vector>

namespace engine {

class FrameStats {
 public:
  void Add(double milliseconds) { samples_.push_back(milliseconds); }
  size_t count() const { return samples_.size(); }
  double Median() const { return Percentile(0.5); }
  double Percentile(double fraction) const;  // nearest-rank, 0 with no samples
  double Max() const;
  // How many samples are strictly above milliseconds: the hitches a run had.
  size_t CountAbove(double milliseconds) const;

 private:
  std::vector<double> samples_;
};

// The largest resident set of this process so far, in megabytes.
double PeakResidentMegabytes();

}  // namespace engine
