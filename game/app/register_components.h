#pragma once
// Makes every engine and game component known to the scene files, once per process:
// later calls (a second App in one test program) find them registered already.

namespace washday {

void RegisterAllComponents();

}  // namespace washday
