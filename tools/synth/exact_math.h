#pragma once
// Sine and powers of two built from additions and multiplications only, so the
// synthesised files come out byte for byte the same with any C library.

namespace synth {

// sin(2π · turns).
double Sine(double turns);
// 2 to the power x.
double Exp2(double x);
// Frequency in Hz of a (possibly fractional) MIDI note number; 69 is A4 = 440 Hz.
double NoteFrequency(double midi);

}  // namespace synth
