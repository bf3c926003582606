#pragma once
// The washer's effective range and capacity: the player level's values with the
// boosts that are on. The two capacity boosts use the same factor and stack.
namespace washday {

class MainCode;

// Spray reach in world units.
float EffectiveWasherRange(const MainCode& main);
// Tank capacity in the unit of data_weight.
float EffectiveWasherCapacity(const MainCode& main);

}  // namespace washday
