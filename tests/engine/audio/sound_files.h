#pragma once
// Small sound files made at test time: PCM WAVs of a given length and format,
// and Ogg streams with just the pages a length reader looks at.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

using Bytes = std::vector<unsigned char>;

inline void PutLittleEndian(Bytes& out, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
inline void PutTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}
// Byte by byte: GCC 12 warns falsely about vector::insert of small ranges.
inline void Append(Bytes& out, const Bytes& more) {
  for (unsigned char byte : more) out.push_back(byte);
}

// A PCM WAV holding a quiet tone: fmt chunk, then any extra chunk bytes, then data.
inline Bytes MakeWav(double seconds, int sampleRate = 8000, int channels = 1, int bits = 16,
                     const Bytes& extraChunk = {}) {
  const int blockAlign = channels * bits / 8;
  const auto frames = static_cast<uint32_t>(seconds * sampleRate);
  Bytes data;
  for (uint32_t i = 0; i < frames; ++i) {
    const double sample = 0.2 * std::sin(i * 0.05);
    for (int c = 0; c < channels; ++c) {
      if (bits == 8) data.push_back(static_cast<unsigned char>(128 + sample * 127));
      else PutLittleEndian(data, static_cast<uint16_t>(static_cast<int16_t>(sample * 32767)), 2);
    }
  }
  Bytes wav;
  PutTag(wav, "RIFF");
  PutLittleEndian(wav, 4 + 24 + extraChunk.size() + 8 + data.size(), 4);
  PutTag(wav, "WAVE");
  PutTag(wav, "fmt ");
  PutLittleEndian(wav, 16, 4);
  PutLittleEndian(wav, 1, 2);  // PCM
  PutLittleEndian(wav, static_cast<uint64_t>(channels), 2);
  PutLittleEndian(wav, static_cast<uint64_t>(sampleRate), 4);
  PutLittleEndian(wav, static_cast<uint64_t>(sampleRate * blockAlign), 4);
  PutLittleEndian(wav, static_cast<uint64_t>(blockAlign), 2);
  PutLittleEndian(wav, static_cast<uint64_t>(bits), 2);
  Append(wav, extraChunk);
  PutTag(wav, "data");
  PutLittleEndian(wav, data.size(), 4);
  Append(wav, data);
  return wav;
}

// One Ogg page with a single packet (checksums are left 0: length readers do not check them).
inline Bytes MakeOggPage(uint64_t granule, uint32_t serial, const Bytes& packet) {
  Bytes page;
  PutTag(page, "OggS");
  page.push_back(0);  // version
  page.push_back(0);  // flags
  PutLittleEndian(page, granule, 8);
  PutLittleEndian(page, serial, 4);
  PutLittleEndian(page, 0, 4);  // sequence
  PutLittleEndian(page, 0, 4);  // checksum
  Bytes lacing;
  size_t left = packet.size();
  for (; left >= 255; left -= 255) lacing.push_back(255);
  lacing.push_back(static_cast<unsigned char>(left));
  page.push_back(static_cast<unsigned char>(lacing.size()));
  Append(page, lacing);
  Append(page, packet);
  return page;
}

// The Vorbis identification packet for a channel count and sample rate.
inline Bytes VorbisIdentification(int channels, int sampleRate) {
  Bytes packet{1, 'v', 'o', 'r', 'b', 'i', 's'};
  PutLittleEndian(packet, 0, 4);  // version
  packet.push_back(static_cast<unsigned char>(channels));
  PutLittleEndian(packet, static_cast<uint64_t>(sampleRate), 4);
  for (int i = 0; i < 3; ++i) PutLittleEndian(packet, 0, 4);  // the three bitrates
  packet.push_back(0xb8);                                     // block sizes
  packet.push_back(1);                                        // framing
  return packet;
}

}  // namespace engine::test
