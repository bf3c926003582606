/*
 * Adds AudioSource to the shared component registry unless that name is already there.
 */
#include "engine/audio/register_audio_components.h"

#include "engine/audio/audio_source.h"

namespace engine {

void RegisterAudioComponents() {
  auto& registry = ComponentRegistry::Instance();
  if (!registry.Find("AudioSource")) registry.Register<AudioSource>("AudioSource");
}

}  // namespace engine
