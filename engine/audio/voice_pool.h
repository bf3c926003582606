#pragma once
// The numbers of a backend's voices (mixer channels): the lowest free number is
// handed out next, so the channel count stays as small as the sources need.
#include <vector>

namespace engine {

class VoicePool {
 public:
  // A free voice number.
  int Open();
  void Close(int voice);
  bool IsOpen(int voice) const;
  // One more than the highest number ever handed out.
  int size() const { return static_cast<int>(open_.size()); }

 private:
  std::vector<bool> open_;
};

}  // namespace engine
