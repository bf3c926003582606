/*
 * Draws the quads that the fill settings leave of the rectangle, all in the tinted colour and with
 * the lazily loaded sprite texture.
 */
#include "engine/ui/ui_image.h"

#include "engine/ui/sprite_loader.h"

namespace engine {

void UiImage::Describe(Fields<UiImage>& f) {
  DescribeGraphic(f);
  f.Field("sprite", &UiImage::sprite)
      .Field("fillMethod", &UiImage::fillMethod)
      .Field("fillAmount", &UiImage::fillAmount)
      .Field("fillOrigin", &UiImage::fillOrigin)
      .Field("fillClockwise", &UiImage::fillClockwise);
}

void UiImage::Draw(UiDrawTarget& target) {
  const Color tinted = drawColor();
  for (const FillQuad& quad : FillQuads(space().rect, {fillMethod, fillAmount, fillOrigin, fillClockwise})) {
    target.AddQuad(space(), quad.positions, quad.uvs, tinted, Texture());
  }
}

// The sprite's picture, loaded again only when the sprite changes.
const std::shared_ptr<const Image>& UiImage::Texture() {
  if (sprite.name != loadedName_) {
    // Remembered before loading, so a picture that fails to load is not requested again on each
    // draw until the name changes.
    loadedName_ = sprite.name;
    texture_ = sprite ? LoadSprite(sprite.name) : nullptr;
  }
  return texture_;
}

}  // namespace engine
