/*
 * Keeps one flag per number handed out so far. With 0, 1 and 2 open, closing 1 makes the next Open
 * return 1 and the one after it 3.
 */
#include "engine/audio/voice_pool.h"

#include <algorithm>

namespace engine {

int VoicePool::Open() {
  const auto free = std::find(open_.begin(), open_.end(), false);
  const int voice = static_cast<int>(free - open_.begin());
  // push_back invalidates the iterator, so the number was taken from it beforehand.
  if (free == open_.end()) open_.push_back(true);
  else *free = true;
  return voice;
}

void VoicePool::Close(int voice) {
  if (IsOpen(voice)) open_[static_cast<size_t>(voice)] = false;
}

bool VoicePool::IsOpen(int voice) const { return voice >= 0 && voice < size() && open_[static_cast<size_t>(voice)]; }

}  // namespace engine
