/*
 * Runs one advert from prefab to ending. Create checks the prefab's parts, wires the buttons and
 * starts the countdown; Update, Close or OnDestroy then leads to End, which frees the pointer and
 * tells the owner. The ended_ flag is shared by all three paths, so whichever comes first decides
 * the ending.
 */
#include "game/services/simulated_advert.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/data/load_error.h"
#include "engine/data/prefabs.h"
#include "engine/platform/input.h"

namespace washday::services {
namespace {

// The component of type T on a part of the advert; throws naming the part when it is missing.
template <class T>
T& Part(engine::Object& root, const std::string& path) {
  engine::Object* part = root.FindChild(path);
  T* component = part ? part->GetComponent<T>() : nullptr;
  if (!component) {
    // Removes the incomplete advert before throwing, since the caller never receives a reference
    // to clean up.
    root.world().Destroy(root);
    throw engine::LoadError(std::string("prefab \"") + SimulatedAdvert::kPrefab + "\" has no part \"" + path + "\"");
  }
  return *component;
}

}  // namespace

SimulatedAdvert& SimulatedAdvert::Create(float seconds, bool closeOnPause, Listeners listeners) {
  engine::Object& root = engine::InstantiatePrefab(kPrefab);
  root.world().DontDestroyOnLoad(root);
  // All parts are looked up before the component exists, so a broken prefab neither captures the
  // pointer nor calls a listener.
  engine::Button& card = Part<engine::Button>(root, "Panel/Card");
  engine::Button& close = Part<engine::Button>(root, "Panel/Close");
  engine::UiText& countdown = Part<engine::UiText>(root, "Panel/Card/Countdown");

  SimulatedAdvert& advert = root.AddComponent<SimulatedAdvert>();
  advert.countdown_ = countdown;
  // The button handlers test this reference on every press, so a press after the advert is gone
  // does nothing.
  const engine::Ref<SimulatedAdvert> self(advert);
  close.onClick.listeners.AddListener([self] {
    if (self) self->Close();
  });
  card.onClick.listeners.AddListener([self] {
    if (self && self->listeners_.clicked) self->listeners_.clicked();
  });
  advert.Begin(seconds, closeOnPause, std::move(listeners));
  return advert;
}

void SimulatedAdvert::Begin(float seconds, bool closeOnPause, Listeners listeners) {
  // Held until End releases it.
  capture_ = engine::Input::Instance().CapturePointer();
  remaining_ = seconds;
  closeOnPause_ = closeOnPause;
  listeners_ = std::move(listeners);
  ShowRemaining();
}

// ---------------------------------------------------------------- every frame

void SimulatedAdvert::Update() {
  if (ended_) return;
  // Adverts run on the wall clock: the game's time scale does not stretch them.
  remaining_ = std::max(0.0f, remaining_ - world().time().unscaledDeltaTime);
  ShowRemaining();
  if (remaining_ > 0.0f) return;
  world().Destroy(object());
  End(Ending::Watched);
}

void SimulatedAdvert::ShowRemaining() {
  // Rounds up, so 4.2 seconds left reads 5 and the text goes blank only at zero. The text is
  // rewritten only when the whole number changes.
  const int seconds = static_cast<int>(std::ceil(remaining_));
  if (seconds == shownSeconds_ || !countdown_) return;
  shownSeconds_ = seconds;
  countdown_->text = seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "";
}

// ---------------------------------------------------------------- endings

void SimulatedAdvert::OnApplicationPause(bool paused) {
  // Only going into the pause closes the advert; resuming does nothing.
  if (paused && closeOnPause_) Close();
}

void SimulatedAdvert::Close() {
  if (ended_) return;
  world().Destroy(object());
  End(Ending::Closed);
}

void SimulatedAdvert::OnDestroy() {
  // Taken down from outside (a world shutting down): it still ends, unpaid.
  if (!ended_) End(Ending::Closed);
}

void SimulatedAdvert::End(Ending ending) {
  // Set before the listener runs, so a listener that calls Close returns at once and gets no
  // second ending. The pointer is already released by then too.
  ended_ = true;
  capture_.Release();
  if (listeners_.ended) listeners_.ended(ending);
}

}  // namespace washday::services
