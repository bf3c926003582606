/*
 * Builds each sound effect by layering tones and noise bursts into a one-shot buffer.
 * RenderSoundEffect looks up the effect's recipe, sizes a silent buffer from it, lets the recipe's
 * function mix its layers in, and normalises the sum last. Because of that final scaling, the
 * gains inside an effect only set the balance between its layers; the recipe's peak sets how loud
 * the result is. Times are seconds from the start of the effect, and pitches are MIDI note
 * numbers.
 */
#include "tools/synth/sound_effects.h"

#include "tools/synth/noise_burst.h"
#include "tools/synth/tone.h"

namespace synth {
namespace {

// [SECTION] Feedback for the player's own actions

// An upgrade or boost: a bright arpeggio climbing over a rising sweep.
void Enhancement(SampleBuffer& out) {
  // The notes start 0.06 s apart and are gated for 0.05 s, but their decay and release let them
  // ring into one another.
  constexpr double kNotes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) {
    AddTone(out, {.wave = Waveform::Pulse,
                  .pulseWidth = 0.25,
                  .startMidi = kNotes[i],
                  .endMidi = kNotes[i],
                  .start = 0.06 * i,
                  .gate = 0.05,
                  .envelope = {.attack = 0.003, .decay = 0.25, .release = 0.2},
                  .gain = 0.5,
                  .cutoff = 3500.0});
  }
  // The sweep climbs two octaves, 60 to 84, during its 0.32 s gate, so it is still rising when the
  // last arpeggio note enters at 0.24 s.
  AddTone(out, {.wave = Waveform::Saw,
                .startMidi = 60,
                .endMidi = 84,
                .gate = 0.32,
                .envelope = {.attack = 0.02, .decay = 0.3, .sustain = 0.4, .release = 0.15},
                .gain = 0.25,
                .cutoff = 2500.0,
                .detune = 0.12});
  // This high ping enters at 0.3 s, just after the last arpeggio note's gate closes at 0.24 + 0.05
  // = 0.29 s.
  AddTone(out, {.startMidi = 100,
                .endMidi = 100,
                .start = 0.3,
                .gate = 0.02,
                .envelope = {.attack = 0.002, .decay = 0.3, .release = 0.1},
                .gain = 0.2,
                .vibratoDepth = 0.3,
                .vibratoRate = 12.0});
}

// A button press: a crisp tick with a short snap of noise.
void ButtonClick(SampleBuffer& out) {
  // The pitch drops seven semitones within 0.01 s, too fast to be heard as a melody, so it reads
  // as a tick.
  AddTone(out, {.startMidi = 91,
                .endMidi = 84,
                .gate = 0.01,
                .envelope = {.attack = 0.0005, .decay = 0.025, .release = 0.005},
                .gain = 0.7});
  // Equal start and end cutoffs keep the filter band in one place.
  AddNoise(out, {.seed = 31,
                 .gate = 0.003,
                 .envelope = {.attack = 0.0005, .decay = 0.012, .release = 0.005},
                 .gain = 0.6,
                 .mode = FilterMode::BandPass,
                 .startCutoff = 3000.0,
                 .endCutoff = 3000.0});
}

// Mud poured into a dust box: a low gurgling pour with bubbles rising through it.
void MudDisposal(SampleBuffer& out) {
  // A gain above 1 is fine here, since the finished mix is scaled to the recipe's peak; it only
  // makes the pour dominate the bubbles at 0.35.
  AddNoise(out, {.seed = 47,
                 .gate = 0.45,
                 .envelope = {.attack = 0.03, .decay = 0.5, .sustain = 0.5, .release = 0.3},
                 .gain = 1.2,
                 .mode = FilterMode::LowPass,
                 .startCutoff = 700.0,
                 .endCutoff = 250.0,
                 .resonance = 0.6});
  // The two tables are read in parallel, so a new bubble needs an entry in both and a higher loop
  // bound. The uneven gaps keep the bubbles from sounding like a rhythm.
  constexpr double kBubbleTimes[] = {0.04, 0.13, 0.2, 0.31, 0.38, 0.5, 0.58};
  constexpr double kBubblePitches[] = {50, 45, 53, 47, 55, 48, 52};
  for (int i = 0; i < 7; ++i) {
    // Each bubble rises nine semitones during its gate: the first goes from 50 to 59 in 0.05 s.
    // The last two start after the pour's 0.45 s gate, over its fading tail.
    AddTone(out, {.startMidi = kBubblePitches[i],
                  .endMidi = kBubblePitches[i] + 9,
                  .start = kBubbleTimes[i],
                  .gate = 0.05,
                  .envelope = {.attack = 0.004, .decay = 0.06, .release = 0.02},
                  .gain = 0.35});
  }
}

// One dirt patch washed off: a short, bright splash of water.
void Clean(SampleBuffer& out) {
  AddNoise(out, {.seed = 7,
                 .gate = 0.03,
                 .envelope = {.attack = 0.004, .decay = 0.12, .release = 0.1},
                 .gain = 1.0,
                 .mode = FilterMode::BandPass,
                 .startCutoff = 3000.0,
                 .endCutoff = 1300.0,
                 .resonance = 0.45});
  // A second, shorter burst at half the gain adds the high part of the splash above the band of
  // the first.
  AddNoise(out, {.seed = 8,
                 .gate = 0.02,
                 .envelope = {.attack = 0.002, .decay = 0.07, .release = 0.05},
                 .gain = 0.5,
                 .mode = FilterMode::HighPass,
                 .startCutoff = 3400.0,
                 .endCutoff = 3400.0});
  // A faint octave rise, 76 to 88 in 0.03 s, entering 0.01 s after the noise so that the splash
  // leads.
  AddTone(out, {.startMidi = 76,
                .endMidi = 88,
                .start = 0.01,
                .gate = 0.03,
                .envelope = {.attack = 0.002, .decay = 0.04, .release = 0.01},
                .gain = 0.15});
}

// [SECTION] Pickups

// A pickup that is not money: a soft, round double blip.
void NonMonetaryPickup(SampleBuffer& out) {
  // No waveform or cutoff is given in either blip, so both are plain unfiltered sines, which keeps
  // them soft.
  AddTone(out, {.startMidi = 72,
                .endMidi = 84,
                .gate = 0.06,
                .envelope = {.attack = 0.003, .decay = 0.1, .release = 0.04},
                .gain = 0.7});
  // The second blip repeats the octave glide seven semitones higher and starts 0.01 s after the
  // first one's gate ends.
  AddTone(out, {.startMidi = 79,
                .endMidi = 91,
                .start = 0.07,
                .gate = 0.06,
                .envelope = {.attack = 0.003, .decay = 0.12, .release = 0.05},
                .gain = 0.6});
}

// Money collected: the classic two-note coin, bright and ringing.
void MoneyPickup(SampleBuffer& out) {
  // The gate and release add up to 0.065 + 0.005 = 0.07 s, so this note is gone just as the next
  // one starts; a longer release would blur the two.
  AddTone(out, {.wave = Waveform::Pulse,
                .startMidi = 83,
                .endMidi = 83,
                .gate = 0.065,
                .envelope = {.attack = 0.002, .decay = 0.05, .sustain = 0.8, .release = 0.005},
                .gain = 0.5,
                .cutoff = 3500.0});
  // Five semitones above the first note, with a long decay and release in place of a sustain, so
  // this is the note that rings.
  AddTone(out, {.wave = Waveform::Pulse,
                .startMidi = 88,
                .endMidi = 88,
                .start = 0.07,
                .gate = 0.05,
                .envelope = {.attack = 0.002, .decay = 0.3, .release = 0.2},
                .gain = 0.5,
                .cutoff = 3500.0});
  // A sine an octave above the second note, starting with it, brightens the ring.
  AddTone(out, {.startMidi = 100,
                .endMidi = 100,
                .start = 0.07,
                .gate = 0.02,
                .envelope = {.attack = 0.002, .decay = 0.25, .release = 0.1},
                .gain = 0.25});
}

// An energy item (a wrench) collected: a warbling power-up with a metallic ting.
void CollectEnergy(SampleBuffer& out) {
  // Vibrato at 22 Hz makes 5.5 swings of 0.8 semitones during the 0.25 s gate, while the pitch
  // climbs from 60 to 86.
  AddTone(out, {.wave = Waveform::Pulse,
                .pulseWidth = 0.3,
                .startMidi = 60,
                .endMidi = 86,
                .gate = 0.25,
                .envelope = {.attack = 0.005, .decay = 0.2, .sustain = 0.6, .release = 0.08},
                .gain = 0.45,
                .cutoff = 3000.0,
                .vibratoDepth = 0.8,
                .vibratoRate = 22.0});
  // The ting starts at 0.25 s, when the warble's gate ends and its climb is complete.
  AddTone(out, {.startMidi = 96,
                .endMidi = 96,
                .start = 0.25,
                .gate = 0.02,
                .envelope = {.attack = 0.001, .decay = 0.3, .release = 0.2},
                .gain = 0.35});
  // Pitches may be fractional: 103.2 lies 7.2 semitones above the other ting, off the scale, and
  // that clash makes the pair sound metallic.
  AddTone(out, {.startMidi = 103.2,
                .endMidi = 103.2,
                .start = 0.25,
                .gate = 0.02,
                .envelope = {.attack = 0.001, .decay = 0.2, .release = 0.15},
                .gain = 0.2});
}

// [SECTION] Notices

// A clean area finished: a sparkling shimmer over a soft swish.
void CleanEffect(SampleBuffer& out) {
  // The melody dips back to 91 before its final climb, so it glitters instead of running straight
  // up.
  constexpr double kNotes[] = {84, 88, 91, 96, 91, 96, 100, 103};
  for (int i = 0; i < 8; ++i) {
    // The last note starts at 0.045 * 7 = 0.315 s. Decays of 0.35 s outlast the spacing many times
    // over, so the notes blend into a shimmer.
    AddTone(out, {.startMidi = kNotes[i],
                  .endMidi = kNotes[i],
                  .start = 0.045 * i,
                  .gate = 0.02,
                  .envelope = {.attack = 0.002, .decay = 0.35, .release = 0.25},
                  .gain = 0.35});
  }
  AddNoise(out, {.seed = 19,
                 .gate = 0.3,
                 .envelope = {.attack = 0.08, .decay = 0.3, .sustain = 0.2, .release = 0.2},
                 .gain = 0.5,
                 .mode = FilterMode::BandPass,
                 .startCutoff = 900.0,
                 .endCutoff = 3400.0,
                 .resonance = 0.5});
}

// The day's missions met: a short brass fanfare ending on a held major chord.
void NextDayClearNotification(SampleBuffer& out) {
  // A shared template without pitch or timing; each note below copies it and fills those in, so a
  // change here alters both the run and the chord.
  const Tone brass{.wave = Waveform::Saw,
                   .envelope = {.attack = 0.015, .decay = 0.15, .sustain = 0.7, .release = 0.08},
                   .gain = 0.35,
                   .cutoff = 2400.0,
                   .vibratoDepth = 0.08,
                   .vibratoRate = 5.5,
                   .detune = 0.1};
  constexpr double kLead[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i) {
    Tone note = brass;
    note.startMidi = note.endMidi = kLead[i];
    note.start = 0.12 * i;
    // The fourth note is held longer, to 0.36 + 0.16 = 0.52 s, and its release fills the space
    // before the chord at 0.6 s.
    note.gate = i == 3 ? 0.16 : 0.09;
    AddTone(out, note);
  }
  for (const double midi : {72.0, 76.0, 79.0, 84.0}) {
    Tone chord = brass;
    chord.startMidi = chord.endMidi = midi;
    chord.start = 0.6;
    chord.gate = 0.7;
    // Only the chord's copy gets the long release; it ends at 0.6 + 0.7 + 0.3 = 1.6 s, inside the
    // recipe's 1.7 s.
    chord.envelope.release = 0.3;
    AddTone(out, chord);
  }
  // A cymbal-like hiss that starts together with the chord to mark its entry.
  AddNoise(out, {.seed = 23,
                 .start = 0.6,
                 .gate = 0.01,
                 .envelope = {.attack = 0.002, .decay = 0.9, .release = 0.8},
                 .gain = 0.35,
                 .mode = FilterMode::HighPass,
                 .startCutoff = 3000.0,
                 .endCutoff = 3000.0});
}

// The tank is full or the network is gone: two short warning beeps.
void Beep(SampleBuffer& out) {
  // Each beep lasts 0.1 + 0.02 = 0.12 s, which leaves 0.04 s of silence before the second and ends
  // it at 0.28 s, inside the recipe's 0.3 s.
  for (const double start : {0.0, 0.16}) {
    AddTone(out, {.wave = Waveform::Pulse,
                  .startMidi = 81,
                  .endMidi = 81,
                  .start = start,
                  .gate = 0.1,
                  .envelope = {.attack = 0.003, .decay = 0.0, .sustain = 1.0, .release = 0.02},
                  .gain = 0.5,
                  .cutoff = 3500.0});
  }
}

struct Recipe {
  std::string_view fileName;
  double seconds;  // long enough for every tail to fade out
  double peak;     // loudness of the loudest sample; frequent effects sit lower
  void (*render)(SampleBuffer&);
};

// Indexed by the value of SoundEffect, so the rows must follow the order of the enum, not that of
// the functions above. Swapped rows would still compile but give effects each other's name and
// sound, and a missing row would leave a null render pointer.
constexpr Recipe kRecipes[kSoundEffectCount] = {
    {"enhancement", 0.75, 0.85, Enhancement},
    {"non_monetary_pickup", 0.3, 0.8, NonMonetaryPickup},
    {"money_pickup", 0.45, 0.75, MoneyPickup},
    {"button_click", 0.06, 0.6, ButtonClick},
    {"mud_disposal", 1.0, 0.8, MudDisposal},
    {"clean_effect", 1.0, 0.8, CleanEffect},
    {"next_day_clear_notification", 1.7, 0.9, NextDayClearNotification},
    {"clean", 0.18, 0.6, Clean},
    {"collect_energy", 0.6, 0.8, CollectEnergy},
    {"beep", 0.3, 0.7, Beep},
};

}  // namespace

std::string_view SoundEffectFileName(SoundEffect effect) { return kRecipes[static_cast<int>(effect)].fileName; }

SampleBuffer RenderSoundEffect(SoundEffect effect, int sampleRate) {
  const Recipe& recipe = kRecipes[static_cast<int>(effect)];
  // The fraction of a sample is cut off: 0.45 s at 22050 Hz gives 9922 samples. The buffer does
  // not loop, so whatever a layer adds past the end is dropped.
  SampleBuffer out(sampleRate, static_cast<size_t>(recipe.seconds * sampleRate), false);
  recipe.render(out);
  out.Normalize(recipe.peak);
  return out;
}

}  // namespace synth
