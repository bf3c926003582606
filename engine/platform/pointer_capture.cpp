/*
 * Hands a hold on by nulling the source's input_, so a capture is given back once however often it
 * moves.
 */
#include "engine/platform/pointer_capture.h"

#include <utility>

#include "engine/platform/input.h"

namespace engine {

PointerCapture::PointerCapture(PointerCapture&& other) noexcept
    : input_(std::exchange(other.input_, nullptr)), id_(other.id_) {}

PointerCapture& PointerCapture::operator=(PointerCapture&& other) noexcept {
  if (this == &other) return *this;
  // The hold already here goes back first, or its id would be overwritten and never released.
  Release();
  input_ = std::exchange(other.input_, nullptr);
  id_ = other.id_;
  return *this;
}

void PointerCapture::Release() {
  if (Input* input = std::exchange(input_, nullptr)) input->ReleaseCapture(id_);
}

}  // namespace engine
