/*
 * Decodes sound bytes into SDL_mixer chunks and plays them on numbered channels. Open has to
 * succeed first, since decoding converts to the open device's format. DecodeChunk touches no
 * member, so a chunk can be made apart and then handed to Keep, whose index is what Play takes.
 */
#include "engine/platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // without it OGG files fail to decode, and say so then
  std::unique_ptr<SdlAudio> audio(new SdlAudio());
  // A negative count changes nothing and returns how many channels the mixer has.
  audio->channels_ = Mix_AllocateChannels(-1);
  return audio;
}

SdlAudio::~SdlAudio() {
  // Channels stop before the chunks they play are freed, and the chunks go while the mixer is
  // still open.
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::Decode(std::span<const unsigned char> bytes, std::string& error) {
  return Keep(DecodeChunk(bytes, error));
}

Mix_Chunk* SdlAudio::DecodeChunk(std::span<const unsigned char> bytes, std::string& error) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 has the mixer close the stream itself, also when decoding fails.
  Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
  if (!chunk) error = Mix_GetError();
  return chunk;
}

int SdlAudio::Keep(Mix_Chunk* chunk) {
  if (!chunk) return -1;
  chunks_.push_back(chunk);
  return static_cast<int>(chunks_.size()) - 1;
}

void SdlAudio::EnsureChannels(int count) {
  // Only ever grows, because allocating fewer channels would stop those above the new count.
  if (count > channels_) channels_ = Mix_AllocateChannels(count);
}

bool SdlAudio::Play(int channel, int chunk, bool loop, std::string& error) {
  if (chunk < 0 || chunk >= static_cast<int>(chunks_.size()) || channel < 0 || channel >= channels_) {
    error = "no such chunk or channel";
    return false;
  }
  if (Mix_PlayChannel(channel, chunks_[static_cast<size_t>(chunk)], loop ? -1 : 0) < 0) {
    error = Mix_GetError();
    return false;
  }
  return true;
}

void SdlAudio::Halt(int channel) {
  if (channel >= 0 && channel < channels_) Mix_HaltChannel(channel);
}

bool SdlAudio::IsPlaying(int channel) const { return channel >= 0 && channel < channels_ && Mix_Playing(channel) != 0; }

void SdlAudio::SetVolume(int channel, float volume) {
  if (channel < 0 || channel >= channels_) return;
  // Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6, which becomes 90 instead of being
  // cut to 89.
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace engine
