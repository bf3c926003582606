#pragma once
// A coloured rectangle, optionally showing a picture, that can be drawn partly
// filled: from one side (gauges) or round its centre (timers).
#include <memory>

#include "engine/data/prefabs.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class UiImage : public UiGraphic {
 public:
  AssetRef sprite;  // a picture of the assets folder; none draws the colour alone
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;  // clamped to 0 … 1 when drawn
  int fillOrigin = 0;       // see FillSettings
  bool fillClockwise = true;

  static void Describe(Fields<UiImage>& f);
  void Draw(UiDrawTarget& target) override;

 private:
  const std::shared_ptr<const Image>& Texture();

  std::string loadedName_;  // the sprite texture_ was loaded for
  std::shared_ptr<const Image> texture_;
};

}  // namespace engine
