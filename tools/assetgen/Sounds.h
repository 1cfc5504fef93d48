#pragma once
#include <string>
#include <vector>

// Synthesises the named sound (the last part of its path, e.g. "glint1") at
// 44.1 kHz; empty when the name is unknown.
std::vector<float> synthesizeSound(const std::string& name);
// 16-bit mono PCM WAV.
bool writeWav(const std::string& path, const std::vector<float>& samples);
constexpr int kSampleRate = 44100;
