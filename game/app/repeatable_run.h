#pragma once
// A fixed-step run is repeatable: the same command gives the same run on any machine,
// in any shell. Every transfer's result is waited for in the frame that first asks for
// it, every random source draws from the command's seed, and what the run
// would otherwise learn from the machine (the locale's language, whether a network
// interface is up, the firmware's model name) is pinned to one answer.
#include <nlohmann/json.hpp>

#include "game/app/command_line.h"

namespace washday {

// Seeds and pins for a fixed-step run; any other run is left to the machine.
// Call after the settings are layered and before anything reads them.
void MakeRunRepeatable(const CommandLine& options);
// What the run took from the device, for the report: language, network mode, model.
nlohmann::json DeviceInputs();

}  // namespace washday
