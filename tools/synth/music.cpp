/*
 * Renders the music loops from note patterns written as text. Small functions supply the
 * instrument settings, Default and Cleared lay the voices and drums over one another in a
 * Sequencer and return its buffer, and a table indexed by Bgm ties each loop to its file name.
 * RenderBgm is the way in: it looks up the loop, renders it and normalises the finished mix.
 */
#include "tools/synth/music.h"

#include "tools/synth/sequencer.h"

namespace synth {
namespace {

// The melodic patterns below each spell out all 64 steps, eight tokens to a bar mark, so changing
// this number means rewriting them.
constexpr int kSteps = 64;  // 8 bars of 8 eighth notes

// [SECTION] Instruments shared by both loops

Tone Lead(double cutoff) {
  // Fields not named in these initialisers keep Tone's defaults. The cut-off is a parameter
  // because each loop sets its own brightness.
  return {.wave = Waveform::Pulse,
          .pulseWidth = 0.25,
          .envelope = {.attack = 0.008, .decay = 0.12, .sustain = 0.6, .release = 0.06},
          .gain = 0.32,
          .cutoff = cutoff,
          .vibratoDepth = 0.1,
          .vibratoRate = 5.5};
}

// With no sustain a chord is silent 0.124 s after it starts, even if it is held longer.
Tone Stab() {
  return {.wave = Waveform::Saw,
          .envelope = {.attack = 0.004, .decay = 0.12, .sustain = 0.0, .release = 0.04},
          .gain = 0.13,
          .cutoff = 2200.0,
          .detune = 0.1};
}

Tone Bass() {
  return {.wave = Waveform::Pulse,
          .pulseWidth = 0.35,
          .envelope = {.attack = 0.005, .decay = 0.15, .sustain = 0.5, .release = 0.04},
          .gain = 0.36,
          .cutoff = 800.0};
}

// Names no waveform, so it sounds with Tone's default one. The half-second decay is longer than a
// step, so the gate decides how much of it is heard.
Tone Bell() { return {.envelope = {.attack = 0.002, .decay = 0.5, .sustain = 0.0, .release = 0.2}, .gain = 0.16}; }

// [SECTION] Default: a bouncy tune in C major for the day in progress

SampleBuffer Default(int sampleRate) {
  // The step length scales with the sample rate to keep the tempo: 5000 at 22050 Hz, 10000 at
  // 44100 Hz. Multiplying before dividing matters, since 5000 / 22050 on its own is 0 in integers;
  // at other rates the fraction is dropped, so 48000 Hz gives 10884.
  Sequencer song(sampleRate, sampleRate * 5000L / 22050L, kSteps);
  // Neighbouring literals join into one string with no space between them, so the bar mark ending
  // each row is what parts its last token from the next row's first.
  song.Play(Lead(3000.0),
            "C5 E5 G5 E5 C6 - G5 - | A5 - G5 E5 C5 - E5 - | F5 - A5 - C6 - A5 G5 | G5 - - - D5 - B4 - |"
            "C5 E5 G5 E5 C6 - E6 - | D6 - C6 A5 E5 - A5 - | F5 - A5 - D6 - C6 A5 | B5 - D6 - G5 - . . |");
  // The chords fall on the even-numbered eighths, between the main beats, which gives the tune its
  // bounce.
  song.Play(Stab(),
            ". C4+E4+G4 . C4+E4+G4 . C4+E4+G4 . C4+E4+G4 | . C4+E4+A4 . C4+E4+A4 . C4+E4+A4 . C4+E4+A4 |"
            ". C4+F4+A4 . C4+F4+A4 . C4+F4+A4 . C4+F4+A4 | . B3+D4+G4 . B3+D4+G4 . B3+D4+G4 . B3+D4+G4 |"
            ". C4+E4+G4 . C4+E4+G4 . C4+E4+G4 . C4+E4+G4 | . C4+E4+A4 . C4+E4+A4 . C4+E4+A4 . C4+E4+A4 |"
            ". D4+F4+A4 . D4+F4+A4 . D4+F4+A4 . D4+F4+A4 | . B3+D4+G4 . B3+D4+G4 . B3+D4+G4 . B3+D4+G4 |",
            0.5);
  song.Play(Bass(),
            "C3 . C3 G2 C3 . G2 . | A2 . A2 E2 A2 . E3 . | F2 . F2 C3 F2 . C3 . | G2 . G2 D3 G2 . B2 . |"
            "C3 . C3 G2 C3 . G2 . | A2 . A2 E2 A2 . E3 . | D3 . D3 A2 D3 . A2 . | G2 . G2 D3 G2 . B2 . |");
  // The drum patterns are written as a single bar of eight tokens, unlike the voices above.
  song.Drums(Drum::Kick, "x . . . x . . .", 0.55);
  song.Drums(Drum::Snare, ". . x . . . x .", 0.35);
  song.Drums(Drum::HiHat, "o o x o o o x o", 0.25);
  return song.buffer();
}

// [SECTION] Cleared: a brighter, faster victory loop in D major

SampleBuffer Cleared(int sampleRate) {
  // A step is 4410 at 22050 Hz, a fifth of a second, against about 0.227 s in Default.
  Sequencer song(sampleRate, sampleRate * 4410L / 22050L, kSteps);
  // Lead returns by value, so the wider pulse and the detune stay within this loop.
  Tone lead = Lead(3500.0);
  lead.pulseWidth = 0.5;
  lead.detune = 0.08;
  song.Play(lead,
            "D5 - F#5 - A5 - D6 - | B5 - A5 G5 B5 - D6 - | C#6 - B5 A5 E5 - A5 - | F#5 - A5 - D6 - - - |"
            "D6 - C#6 B5 F#5 - B5 - | G5 - B5 - D6 - B5 - | A5 - C#6 - E6 - C#6 - | D6 - - - A5 - F#5 - |");
  song.Play(Bell(),
            "D6 . F#6 . A6 . F#6 . | G6 . B6 . D6 . B6 . | A6 . C#6 . E6 . C#6 . | D6 . F#6 . A6 . F#6 . |"
            "B6 . F#6 . D6 . F#6 . | G6 . B6 . D6 . B6 . | A6 . E6 . C#6 . E6 . | D6 . A6 . F#6 . D6 . |");
  song.Play(Stab(),
            ". D4+F#4+A4 . D4+F#4+A4 . D4+F#4+A4 . D4+F#4+A4 | . D4+G4+B4 . D4+G4+B4 . D4+G4+B4 . D4+G4+B4 |"
            ". C#4+E4+A4 . C#4+E4+A4 . C#4+E4+A4 . C#4+E4+A4 | . D4+F#4+A4 . D4+F#4+A4 . D4+F#4+A4 . D4+F#4+A4 |"
            ". D4+F#4+B4 . D4+F#4+B4 . D4+F#4+B4 . D4+F#4+B4 | . D4+G4+B4 . D4+G4+B4 . D4+G4+B4 . D4+G4+B4 |"
            ". C#4+E4+A4 . C#4+E4+A4 . C#4+E4+A4 . C#4+E4+A4 | . D4+F#4+A4 . D4+F#4+A4 . D4+F#4+A4 . D4+F#4+A4 |",
            0.5);
  song.Play(Bass(),
            "D3 . D3 A2 D3 . A2 . | G2 . G2 D3 G2 . D3 . | A2 . A2 E3 A2 . E3 . | D3 . D3 A2 D3 . F#3 . |"
            "B2 . B2 F#3 B2 . F#3 . | G2 . G2 D3 G2 . D3 . | A2 . A2 E3 A2 . C#3 . | D3 . D3 A2 D3 . A2 . |");
  song.Drums(Drum::Kick, "x . x . x . x .", 0.55);
  song.Drums(Drum::Snare, ". . x . . . x x", 0.35);
  song.Drums(Drum::HiHat, "x o x o x o x o", 0.25);
  return song.buffer();
}

struct Recipe {
  std::string_view fileName;
  SampleBuffer (*render)(int sampleRate);
};

// Entries must follow the order of Bgm, whose value is the index. Raising kBgmCount without adding
// an entry still compiles, but leaves an empty name and a null render pointer that RenderBgm would
// call.
constexpr Recipe kRecipes[kBgmCount] = {{"default", Default}, {"cleared", Cleared}};

}  // namespace

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view BgmFileName(Bgm bgm) { return kRecipes[static_cast<int>(bgm)].fileName; }

SampleBuffer RenderBgm(Bgm bgm, int sampleRate) {
  SampleBuffer loop = kRecipes[static_cast<int>(bgm)].render(sampleRate);
  // Applied once all voices are in, so the instrument gains above set only their balance with each
  // other.
  loop.Normalize(0.8);
  return loop;
}

}  // namespace synth
