#pragma once
// Props standing between the camera and the character fade to see-through, and come
// back once the view is clear, so the character is never lost behind a tree or a shed.
// The props are the children of the day's "Props" object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace washday {

class PropFadeCode : public engine::Component {
 public:
  std::string propsName = "Props";         // the object whose children are the props
  std::string targetName = "MyselfInner";  // the character's body
  float fadedAlpha = 0.3f;                 // how much of a prop shows while it is in the way
  float fadeSeconds = 0.25f;               // from solid to faded, and back

  static void Describe(engine::Fields<PropFadeCode>& fields);
  // After the camera has followed the character this frame.
  void LateUpdate() override;

  // How solid a prop is drawn now: 1 solid, fadedAlpha while it is in the way.
  float Opacity(const engine::Object& prop) const;

 private:
  struct Part {
    engine::Ref<engine::MeshRenderer> renderer;
    std::vector<std::shared_ptr<engine::Material>> own;  // its shared materials, put back once solid
  };
  struct Prop {
    engine::ObjectRef object;
    engine::Bounds bounds;
    float opacity = 1.0f;
    std::vector<Part> parts;  // filled while the prop is see-through
  };

  void FindProps();
  bool InTheWay(const Prop& prop, const glm::vec3& eye, const glm::vec3& feet) const;
  static void Draw(Prop& prop);

  engine::ObjectRef _props;
  engine::ObjectRef _target;
  std::vector<Prop> _list;
};

}  // namespace washday
