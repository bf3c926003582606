/*
 * Two routes to a layout file meet in Write: BakeRow brings the records of a fresh bake, Convert
 * those decoded from a baker file on disk. Write converts, encodes and stores them, and a failed
 * read, decode or write surfaces as a BakeError.
 */
#include "tools/bake/layout_baker.h"

#include <algorithm>

#include "engine/platform/files.h"
#include "game/cleaning/baker_file.h"
#include "game/cleaning/day_layout_file.h"
#include "tools/bake/bake_error.h"
#include "tools/bake/layout_converter.h"

namespace bake {
namespace {

int Write(const std::vector<washday::PoseRecord>& dummies, const std::filesystem::path& layoutFile) {
  const engine::WriteResult written =
      engine::WriteFileAtomic(layoutFile, washday::DayLayoutFile::Encode(LayoutConverter::Convert(dummies)));
  if (!written) throw BakeError(written.error);
  // Counts filled slots only: empty records go through the conversion too, but are no patches.
  return static_cast<int>(std::count_if(dummies.begin(), dummies.end(), [](const auto& d) { return !d.empty(); }));
}

}  // namespace

int LayoutBaker::BakeRow(const DayDirt& dirt, const std::filesystem::path& outFolder) const {
  return Write(session_.RunDay(dirt), outFolder / washday::DayLayoutFile::FileName(dirt.row));
}

int LayoutBaker::Convert(const std::filesystem::path& bakerFile, const std::filesystem::path& layoutFile) {
  const auto bytes = engine::ReadBinaryFile(bakerFile);
  if (!bytes) throw BakeError("cannot read " + bakerFile.string());
  const auto dummies = washday::BakerFile::Decode(*bytes);
  if (!dummies) {
    throw BakeError(bakerFile.string() + " is " + std::to_string(bytes->size()) + " bytes long, not a baker file of " +
                    std::to_string(washday::BakerFile::kBytes));
  }
  return Write(*dummies, layoutFile);
}

}  // namespace bake
