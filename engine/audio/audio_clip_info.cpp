#include "engine/audio/audio_clip_info.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/little_endian.h"

namespace engine {
namespace {

bool HasTag(std::span<const unsigned char> bytes, size_t offset, const char* tag) {
  const size_t length = std::strlen(tag);
  return offset + length <= bytes.size() && std::memcmp(bytes.data() + offset, tag, length) == 0;
}

struct WavFormat {
  int channels = 0;
  int sampleRate = 0;
  uint64_t byteRate = 0;
};

}  // namespace

std::optional<AudioClipInfo> ReadAudioClipInfo(std::span<const unsigned char> bytes, std::string& error) {
  if (HasTag(bytes, 0, "RIFF")) return ReadWavInfo(bytes, error);
  if (HasTag(bytes, 0, "OggS")) return ReadOggVorbisInfo(bytes, error);
  error = "neither a WAV nor an OGG file";
  return std::nullopt;
}

std::optional<AudioClipInfo> ReadWavInfo(std::span<const unsigned char> bytes, std::string& error) {
  if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
    error = "not a WAV file";
    return std::nullopt;
  }
  std::optional<WavFormat> format;
  std::optional<uint64_t> dataBytes;
  // Chunks follow one another: a 4-byte id, a 4-byte size, the body, a pad byte after odd sizes.
  for (uint64_t at = 12; at + 8 <= bytes.size();) {
    const uint64_t size = ReadLittleEndian(bytes, at + 4, 4);
    const uint64_t body = at + 8;
    if (HasTag(bytes, at, "fmt ")) {
      if (size < 16 || body + 16 > bytes.size()) break;
      format = WavFormat{static_cast<int>(ReadLittleEndian(bytes, body + 2, 2)),
                         static_cast<int>(ReadLittleEndian(bytes, body + 4, 4)), ReadLittleEndian(bytes, body + 8, 4)};
    } else if (HasTag(bytes, at, "data")) {
      dataBytes = std::min<uint64_t>(size, bytes.size() - body);  // a cut-off file plays what it holds
    }
    at = body + size + (size & 1);
  }
  const char* problem = !format                 ? "no complete format chunk"
                        : !dataBytes            ? "no data chunk"
                        : format->byteRate == 0 ? "a byte rate of 0"
                                                : nullptr;
  if (problem) {
    error = problem;
    return std::nullopt;
  }
  return AudioClipInfo{static_cast<double>(*dataBytes) / static_cast<double>(format->byteRate), format->sampleRate,
                       format->channels};
}

std::optional<AudioClipInfo> ReadOggVorbisInfo(std::span<const unsigned char> bytes, std::string& error) {
  AudioClipInfo info;
  std::optional<uint64_t> serial;
  uint64_t lastGranule = 0;
  // Pages: "OggS", version, flags, 8-byte granule position, serial, sequence, checksum,
  // a segment count and table, then the body. The last complete page's granule position
  // is the number of samples in the stream.
  for (size_t at = 0; at + 27 <= bytes.size();) {
    if (!HasTag(bytes, at, "OggS")) {
      error = "a broken Ogg page at byte " + std::to_string(at);
      return std::nullopt;
    }
    const size_t segments = bytes[at + 26];
    const size_t body = at + 27 + segments;
    if (body > bytes.size()) break;
    size_t bodySize = 0;
    for (size_t i = 0; i < segments; ++i) bodySize += bytes[at + 27 + i];
    if (body + bodySize > bytes.size()) break;  // a cut-off page: count up to the one before
    const uint64_t granule = ReadLittleEndian(bytes, at + 6, 8);
    const uint64_t pageSerial = ReadLittleEndian(bytes, at + 14, 4);
    if (!serial) {
      // The first packet is the Vorbis identification header.
      if (bodySize < 16 || bytes[body] != 1 || !HasTag(bytes, body + 1, "vorbis")) break;
      serial = pageSerial;
      info.channels = bytes[body + 11];
      info.sampleRate = static_cast<int>(ReadLittleEndian(bytes, body + 12, 4));
    } else if (pageSerial == *serial && granule != UINT64_MAX) {
      lastGranule = std::max(lastGranule, granule);
    }
    at = body + bodySize;
  }
  if (!serial || info.sampleRate <= 0) {
    error = "no Vorbis identification header";
    return std::nullopt;
  }
  info.seconds = static_cast<double>(lastGranule) / info.sampleRate;
  return info;
}

}  // namespace engine
