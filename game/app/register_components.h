#pragma once
// Makes every engine and game component known to the scene files.

namespace washday {

void RegisterAllComponents();

}  // namespace washday
