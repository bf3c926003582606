/*
 * Pairs the dirt type enum with a table of its names, supplied as a specialization of the engine's
 * EnumNames template. The two lists are tied only by position, so any change to one has to be made
 * in the other.
 */
#pragma once
// The type a dirt piece carries in authoring scenes: Dirt0 … Dirt120, each with the
// value of its number, named by either in scene files.
#include <array>

#include "engine/data/field_codec.h"

namespace washday {

// Only the first value is written out and the rest count up from it. Inserting or removing an
// entry in the middle would shift every later value, and data stored by number would then mean
// another type.
enum class DirtType {
  Dirt0 = 0, Dirt1, Dirt2, Dirt3, Dirt4, Dirt5, Dirt6, Dirt7, Dirt8, Dirt9,
  Dirt10, Dirt11, Dirt12, Dirt13, Dirt14, Dirt15, Dirt16, Dirt17, Dirt18, Dirt19,
  Dirt20, Dirt21, Dirt22, Dirt23, Dirt24, Dirt25, Dirt26, Dirt27, Dirt28, Dirt29,
  Dirt30, Dirt31, Dirt32, Dirt33, Dirt34, Dirt35, Dirt36, Dirt37, Dirt38, Dirt39,
  Dirt40, Dirt41, Dirt42, Dirt43, Dirt44, Dirt45, Dirt46, Dirt47, Dirt48, Dirt49,
  Dirt50, Dirt51, Dirt52, Dirt53, Dirt54, Dirt55, Dirt56, Dirt57, Dirt58, Dirt59,
  Dirt60, Dirt61, Dirt62, Dirt63, Dirt64, Dirt65, Dirt66, Dirt67, Dirt68, Dirt69,
  Dirt70, Dirt71, Dirt72, Dirt73, Dirt74, Dirt75, Dirt76, Dirt77, Dirt78, Dirt79,
  Dirt80, Dirt81, Dirt82, Dirt83, Dirt84, Dirt85, Dirt86, Dirt87, Dirt88, Dirt89,
  Dirt90, Dirt91, Dirt92, Dirt93, Dirt94, Dirt95, Dirt96, Dirt97, Dirt98, Dirt99,
  Dirt100, Dirt101, Dirt102, Dirt103, Dirt104, Dirt105, Dirt106, Dirt107, Dirt108, Dirt109,
  Dirt110, Dirt111, Dirt112, Dirt113, Dirt114, Dirt115, Dirt116, Dirt117, Dirt118, Dirt119,
  // The last value is 120, which makes 121 entries with Dirt0; a new type appended here also needs
  // a name and a larger array size below.
  Dirt120
};

}  // namespace washday

// Stands outside washday because a specialization has to be declared in a scope that encloses the
// engine namespace.
template <>
struct engine::EnumNames<washday::DirtType> {
  // The index is the enum value: names[37] is "Dirt37". Too many strings for the size do not
  // compile, but too few do, and leave null pointers at the end.
  static constexpr std::array<const char*, 121> names{
      "Dirt0", "Dirt1", "Dirt2", "Dirt3", "Dirt4", "Dirt5", "Dirt6", "Dirt7", "Dirt8", "Dirt9", "Dirt10",
      "Dirt11", "Dirt12", "Dirt13", "Dirt14", "Dirt15", "Dirt16", "Dirt17", "Dirt18", "Dirt19", "Dirt20",
      "Dirt21", "Dirt22", "Dirt23", "Dirt24", "Dirt25", "Dirt26", "Dirt27", "Dirt28", "Dirt29", "Dirt30",
      "Dirt31", "Dirt32", "Dirt33", "Dirt34", "Dirt35", "Dirt36", "Dirt37", "Dirt38", "Dirt39", "Dirt40",
      "Dirt41", "Dirt42", "Dirt43", "Dirt44", "Dirt45", "Dirt46", "Dirt47", "Dirt48", "Dirt49", "Dirt50",
      "Dirt51", "Dirt52", "Dirt53", "Dirt54", "Dirt55", "Dirt56", "Dirt57", "Dirt58", "Dirt59", "Dirt60",
      "Dirt61", "Dirt62", "Dirt63", "Dirt64", "Dirt65", "Dirt66", "Dirt67", "Dirt68", "Dirt69", "Dirt70",
      "Dirt71", "Dirt72", "Dirt73", "Dirt74", "Dirt75", "Dirt76", "Dirt77", "Dirt78", "Dirt79", "Dirt80",
      "Dirt81", "Dirt82", "Dirt83", "Dirt84", "Dirt85", "Dirt86", "Dirt87", "Dirt88", "Dirt89", "Dirt90",
      "Dirt91", "Dirt92", "Dirt93", "Dirt94", "Dirt95", "Dirt96", "Dirt97", "Dirt98", "Dirt99", "Dirt100",
      "Dirt101", "Dirt102", "Dirt103", "Dirt104", "Dirt105", "Dirt106", "Dirt107", "Dirt108", "Dirt109",
      "Dirt110", "Dirt111", "Dirt112", "Dirt113", "Dirt114", "Dirt115", "Dirt116", "Dirt117", "Dirt118",
      "Dirt119", "Dirt120"};
};
