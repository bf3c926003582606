/*
 * Turns text patterns into sound in one looping buffer. StepsOf cuts a pattern into tokens and
 * repeats them to fill the loop; NotesOf merges holds into notes for Play, while Drums reads the
 * steps directly. Each call adds to what the buffer already holds, so parts can be layered. The
 * tokens are views into the caller's text, which must stay alive during the call.
 */
#include "tools/synth/sequencer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

// MIDI number of a note name such as "C5", "F#4" or "Bb3" (C4 = 60).
int ParseNote(std::string_view token) {
  // Octave numbers change at C, so A and B take the highest offsets, 9 and 11.
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (token.size() < 2 || token[0] < 'A' || token[0] > 'G')
    throw std::invalid_argument("not a note: " + std::string(token));
  int semitone = kSemitones[token[0] - 'A'];
  size_t at = 1;
  // The increment steps over the accidental, so at points to the octave digit whether or not there
  // was one.
  if (token[at] == '#' || token[at] == 'b') semitone += token[at++] == '#' ? 1 : -1;
  if (at + 1 != token.size() || token[at] < '0' || token[at] > '8')
    throw std::invalid_argument("not a note: " + std::string(token));
  // "Bb3" gives 12 * (3 + 1) + 11 - 1 = 58.
  return 12 * (token[at] - '0' + 1) + semitone;
}

std::vector<int> ParseChord(std::string_view token) {
  std::vector<int> midis;
  // The <= lets a trailing '+' yield one last empty token, which ParseNote rejects, so "C4+"
  // throws instead of passing as "C4".
  for (size_t from = 0; from <= token.size();) {
    const size_t plus = std::min(token.find('+', from), token.size());
    midis.push_back(ParseNote(token.substr(from, plus - from)));
    from = plus + 1;
  }
  return midis;
}

}  // namespace

Sequencer::Sequencer(int sampleRate, long samplesPerStep, int stepCount)
    : samplesPerStep_(samplesPerStep),
      stepCount_(stepCount),
      buffer_(sampleRate, static_cast<size_t>(samplesPerStep * stepCount), true),
      drums_(0x5EED1234u) {}

double Sequencer::StepSeconds() const { return static_cast<double>(samplesPerStep_) / buffer_.sampleRate(); }

std::vector<std::string_view> Sequencer::StepsOf(std::string_view pattern) const {
  std::vector<std::string_view> tokens;
  for (size_t at = 0; at < pattern.size();) {
    const size_t begin = pattern.find_first_not_of(" \n|", at);
    if (begin == std::string_view::npos) break;
    const size_t end = std::min(pattern.find_first_of(" \n|", begin), pattern.size());
    tokens.push_back(pattern.substr(begin, end - begin));
    at = end;
  }
  if (tokens.empty()) return tokens;
  std::vector<std::string_view> steps;
  // Three tokens over eight steps are taken as 0 1 2 0 1 2 0 1; the last repeat is cut off where
  // the loop ends.
  for (int step = 0; step < stepCount_; ++step) steps.push_back(tokens[static_cast<size_t>(step) % tokens.size()]);
  return steps;
}

std::vector<Sequencer::Note> Sequencer::NotesOf(std::string_view pattern) const {
  std::vector<Note> notes;
  bool holding = false;
  const std::vector<std::string_view> steps = StepsOf(pattern);
  for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
    const std::string_view token = steps[static_cast<size_t>(step)];
    if (token == "-") {
      // A hold with no note sounding, at the start or after a rest, counts as silence: "C5 - . -"
      // yields one note of length 2.
      if (holding) ++notes.back().length;
    } else if (token == ".") {
      holding = false;
    } else {
      notes.push_back({step, 1, ParseChord(token)});
      holding = true;
    }
  }
  return notes;
}

void Sequencer::Play(const Tone& instrument, std::string_view pattern, double legato) {
  for (const Note& note : NotesOf(pattern)) {
    for (const int midi : note.midis) {
      Tone tone = instrument;
      tone.startMidi = tone.endMidi = midi;
      tone.start = note.step * StepSeconds();
      // With legato 0.85, a note of two steps is held for 1.7 steps.
      tone.gate = note.length * StepSeconds() * legato;
      AddTone(buffer_, tone);
    }
  }
}

void Sequencer::Drums(Drum drum, std::string_view pattern, double gain) {
  const std::vector<std::string_view> steps = StepsOf(pattern);
  for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
    const std::string_view token = steps[static_cast<size_t>(step)];
    if (token == "x" || token == "o") drums_.Hit(buffer_, drum, step * StepSeconds(), token == "x" ? gain : 0.5 * gain);
  }
}

}  // namespace synth
