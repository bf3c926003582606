/*
 * Keeps started tweens in one list and moves them each frame: Step counts delay and elapsed time,
 * Write sets the transform, and End marks the tween dead and runs its callback. Handles hold only
 * an id, which FindCurrent looks up in the Tweens that g_current points to. Dead entries stay in
 * the list until BeginFrame erases them, so indexes stay valid while callbacks run.
 */
#include "engine/anim/tweens.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {
namespace {

Tweens* g_current = nullptr;
uint64_t g_nextId = 1;  // shared by every Tweens, so a stale handle never finds a newer tween

}  // namespace

// ---------------------------------------------------------------- handle

Tween& Tween::SetEase(Ease ease) {
  if (Tweens::Running* tween = Tweens::FindCurrent(id_)) tween->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (Tweens::Running* tween = Tweens::FindCurrent(id_)) tween->delay = seconds;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (Tweens::Running* tween = Tweens::FindCurrent(id_)) tween->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (Tweens::Running* tween = Tweens::FindCurrent(id_)) Tweens::End(*tween, complete);
}

bool Tween::IsActive() const { return Tweens::FindCurrent(id_) != nullptr; }

// ---------------------------------------------------------------- system

Tweens::Tweens(World& world) : world_(world) {
  world_.AddSystem(*this);
  g_current = this;
}

Tweens::~Tweens() {
  world_.RemoveSystem(*this);
  if (g_current == this) g_current = nullptr;
}

Tweens* Tweens::Current() { return g_current; }

Tween Tweens::Move(Transform& t, const glm::vec3& to, float s) {
  return Start(t, Property::Position, glm::bvec3(true), to, s);
}
Tween Tweens::MoveX(Transform& t, float to, float s) { return StartAxis(t, Property::Position, 0, to, s); }
Tween Tweens::MoveY(Transform& t, float to, float s) { return StartAxis(t, Property::Position, 1, to, s); }
Tween Tweens::MoveZ(Transform& t, float to, float s) { return StartAxis(t, Property::Position, 2, to, s); }
Tween Tweens::LocalMove(Transform& t, const glm::vec3& to, float s) {
  return Start(t, Property::LocalPosition, glm::bvec3(true), to, s);
}
Tween Tweens::LocalMoveX(Transform& t, float to, float s) { return StartAxis(t, Property::LocalPosition, 0, to, s); }
Tween Tweens::LocalMoveY(Transform& t, float to, float s) { return StartAxis(t, Property::LocalPosition, 1, to, s); }
Tween Tweens::LocalMoveZ(Transform& t, float to, float s) { return StartAxis(t, Property::LocalPosition, 2, to, s); }
Tween Tweens::Scale(Transform& t, const glm::vec3& to, float s) {
  return Start(t, Property::LocalScale, glm::bvec3(true), to, s);
}
Tween Tweens::ScaleX(Transform& t, float to, float s) { return StartAxis(t, Property::LocalScale, 0, to, s); }
Tween Tweens::ScaleY(Transform& t, float to, float s) { return StartAxis(t, Property::LocalScale, 1, to, s); }
Tween Tweens::ScaleZ(Transform& t, float to, float s) { return StartAxis(t, Property::LocalScale, 2, to, s); }

int Tweens::Kill(Object& target, bool complete) {
  int killed = 0;
  // Tweens that completion callbacks start meanwhile are left alone.
  const size_t count = tweens_.size();
  // Goes by index because a callback run by End may append to tweens_ and reallocate it, which
  // would leave iterators dangling.
  for (size_t i = 0; i < count; ++i) {
    if (tweens_[i].dead || tweens_[i].target.id() != target.id()) continue;
    End(tweens_[i], complete);
    ++killed;
  }
  return killed;
}

size_t Tweens::activeCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const Running& t) { return !t.dead; }));
}

void Tweens::BeginFrame(World& world) {
  const float dt = world.time().deltaTime;
  // Tweens started by completion callbacks wait for the next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!tweens_[i].dead && Step(tweens_[i], dt)) End(tweens_[i], true);
  }
  // Erased only after the loop; erase_if keeps the order of the rest, which the search in
  // FindCurrent needs.
  std::erase_if(tweens_, [](const Running& tween) { return tween.dead; });
}

// ---------------------------------------------------------------- stepping

Tween Tweens::Start(Transform& transform, Property property, glm::bvec3 axes, const glm::vec3& to, float seconds) {
  Running tween;
  tween.id = g_nextId++;
  tween.target = transform.object();
  tween.property = property;
  tween.axes = axes;
  tween.to = to;
  tween.seconds = seconds;
  tweens_.push_back(std::move(tween));
  return Tween(tweens_.back().id);
}

// Only the chosen axis counts: MoveY to 3 gives axes (false, true, false) and target (0, 3, 0),
// and Write never applies the two zeros.
Tween Tweens::StartAxis(Transform& transform, Property property, int axis, float to, float seconds) {
  glm::bvec3 axes(false);
  axes[axis] = true;
  glm::vec3 target(0.0f);
  target[axis] = to;
  return Start(transform, property, axes, target, seconds);
}

// Id 0, held by an empty handle, is never given out and so finds nothing. The pointer holds only
// until tweens_ next grows or erases, so callers use it at once and do not keep it.
Tweens::Running* Tweens::FindCurrent(uint64_t id) {
  if (!g_current) return nullptr;
  auto& tweens = g_current->tweens_;
  // Ids grow in start order, and the list keeps that order.
  auto it =
      std::lower_bound(tweens.begin(), tweens.end(), id, [](const Running& t, uint64_t key) { return t.id < key; });
  return it != tweens.end() && it->id == id && !it->dead ? &*it : nullptr;
}

bool Tweens::Step(Running& tween, float dt) {
  if (!tween.target) {
    tween.dead = true;  // its object is gone: the tween ends quietly
    return false;
  }
  if (tween.delay > 0.0f) {
    tween.delay -= dt;
    if (tween.delay > 0.0f) return false;
    // With 0.010 s of delay left and a frame of 0.016 s, delay becomes -0.006 and the tween moves
    // on by 0.006 s, so delays are not rounded up to whole frames.
    dt = -tween.delay;  // the part of this frame after the delay ran out
    tween.delay = 0.0f;
  }
  tween.elapsed += dt;
  // A duration of zero or less finishes on the first step instead of being divided by; the cap at
  // 1 keeps a long last frame from overshooting.
  const float progress = tween.seconds > 0.0f ? std::min(tween.elapsed / tween.seconds, 1.0f) : 1.0f;
  Write(tween, progress);
  return progress >= 1.0f;
}

void Tweens::Write(Running& tween, float progress) {
  Transform& transform = tween.target->transform();
  auto read = [&] {
    switch (tween.property) {
      case Property::Position:
        return transform.position();
      case Property::LocalPosition:
        return transform.localPosition();
      case Property::LocalScale:
        return transform.localScale();
    }
    return glm::vec3(0.0f);
  };
  // Captured on the first write rather than in Start, so a delayed tween begins from where the
  // object is by then, even if something moved it during the wait.
  if (!tween.started) {
    tween.from = read();
    tween.started = true;
  }
  // At the end the target is used as given, free of rounding. Before that, going from 2 to 6 with
  // OutQuad at progress 0.5 gives 2 + 4 × 0.75 = 5.
  const glm::vec3 eased =
      progress >= 1.0f ? tween.to : tween.from + (tween.to - tween.from) * Evaluate(tween.ease, progress);
  // Read again on each write, so axes outside the mask go back as they are now, not as they were
  // at the start.
  glm::vec3 value = read();
  for (int axis = 0; axis < 3; ++axis) {
    if (tween.axes[axis]) value[axis] = eased[axis];
  }
  switch (tween.property) {
    case Property::Position:
      transform.SetPosition(value);
      break;
    case Property::LocalPosition:
      transform.SetLocalPosition(value);
      break;
    case Property::LocalScale:
      transform.SetLocalScale(value);
      break;
  }
}

void Tweens::End(Running& tween, bool complete) {
  // Marked before the callback runs: if that callback kills the same object's tweens, this one is
  // skipped and cannot complete twice.
  tween.dead = true;
  if (!complete || !tween.target) return;
  Write(tween, 1.0f);
  // Moved out first: the callback may start tweens, which can move this one in memory.
  const std::function<void()> callback = std::move(tween.onComplete);
  if (callback) callback();
}

}  // namespace engine
