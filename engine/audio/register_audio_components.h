#pragma once
// Makes the audio components known to scene files ("AudioSource").

namespace engine {

// Registers them once; later calls do nothing.
void RegisterAudioComponents();

}  // namespace engine
