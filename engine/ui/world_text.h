#pragma once
// A text label in the 3D world (a price over a station, an offer on a board):
// laid out in a box centred on its object, in the object's x-y plane, read from
// the side its -z axis faces. Turning it to the camera is the object's business.
#include <string>
#include <vector>

#include "engine/data/prefabs.h"
#include "engine/render/world_draw_list.h"
#include "engine/ui/font_library.h"
#include "engine/ui/text_layout_cache.h"

namespace engine {

class WorldText : public Component {
 public:
  std::string text;
  AssetRef font{FontLibrary::kDefaultFont};
  float fontSize = 1.0f;        // world units
  glm::vec2 size{10.0f, 2.0f};  // the box, world units
  Color color = Color::White();
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool wrap = false;
  bool richText = true;

  static void Describe(Fields<WorldText>& f);
  void OnEnable() override;
  void OnDisable() override;

  // Adds this label's quads, placed by its object's transform.
  void Draw(WorldDrawList& list);
  // The enabled labels, in the order they were enabled.
  static std::vector<WorldText*> Enabled();

 private:
  TextLayoutCache cache_;
};

}  // namespace engine
