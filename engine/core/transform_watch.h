#pragma once
// Hears when the world pose of a transform may have changed: an edit of it or of any
// transform above it, or a new parent. Only transforms with a watch at or below them
// look for watches when edited, so the many unwatched ones pay nothing; a watcher of
// many still objects then learns which moved without visiting the rest.
namespace engine {

class Transform;

class TransformWatch {
 public:
  TransformWatch() = default;
  TransformWatch(const TransformWatch&) = delete;
  TransformWatch& operator=(const TransformWatch&) = delete;
  virtual ~TransformWatch() { Stop(); }

  // Watches transform instead of the one watched before, if any.
  void Watch(Transform& transform);
  void Stop();
  Transform* watched() const { return transform_; }

 protected:
  // Called at every such edit, so possibly many times a frame: it should only take note.
  // It must not edit transforms nor start or stop watches.
  virtual void OnTransformChanged() = 0;

 private:
  friend class Transform;
  Transform* transform_ = nullptr;
};

}  // namespace engine
