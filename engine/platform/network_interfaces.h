#pragma once
// Whether the system has a way to the network at all, the platform's way of telling.
namespace engine {

bool AnyUsableInterface();

}  // namespace engine
