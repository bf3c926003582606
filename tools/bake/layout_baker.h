#pragma once
// The pipeline from scenes to shipped layouts: bakes a day row over its scene
// and writes its layout "data" + row, or converts a baker file of the
// authoring variants into a layout.
#include <filesystem>

#include "tools/bake/bake_session.h"
#include "tools/bake/day_dirt.h"

namespace bake {

class LayoutBaker {
 public:
  LayoutBaker(const std::filesystem::path& assets, const std::filesystem::path& workFolder)
      : session_(assets, workFolder) {}

  // Bakes the row and writes its layout into the folder; returns how many patches it holds.
  // Throws BakeError when the bake or the write fails.
  int BakeRow(const DayDirt& dirt, const std::filesystem::path& outFolder) const;
  // The authoring scene of a variant, baked into its baker file in the work folder.
  std::filesystem::path BakeVariant(int variant) const { return session_.RunVariant(variant); }

  // Converts a baker file (60-byte records) into a layout file (84-byte records); returns the
  // number of patches. Throws BakeError when the input is not a whole baker file or the write fails.
  static int Convert(const std::filesystem::path& bakerFile, const std::filesystem::path& layoutFile);

 private:
  BakeSession session_;
};

}  // namespace bake
