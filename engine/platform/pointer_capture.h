#pragma once
// A modal overlay's hold on the pointer, taken with Input::CapturePointer: while
// any is held the world reads no pointer. It moves but does not copy, and gives the
// pointer back when released or destroyed, whichever comes first. It must not
// outlive the Input it was taken from.
#include <cstdint>

namespace engine {

class Input;

class PointerCapture {
 public:
  PointerCapture() = default;  // holds nothing
  PointerCapture(PointerCapture&& other) noexcept;
  PointerCapture& operator=(PointerCapture&& other) noexcept;
  PointerCapture(const PointerCapture&) = delete;
  PointerCapture& operator=(const PointerCapture&) = delete;
  ~PointerCapture() { Release(); }

  // Gives the pointer back to the world; does nothing when nothing is held.
  void Release();
  bool held() const { return input_ != nullptr; }

 private:
  friend class Input;
  PointerCapture(Input& input, std::uint64_t id) : input_(&input), id_(id) {}

  Input* input_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace engine
