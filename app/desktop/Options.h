#pragma once

#include <string>

#include "app/Numbers.h"
#include "app/RunOptions.h"
#include "platform/Renderer.h"

namespace app {

// The command line of the facetfall binary. Of the shared switches:
// --frames N, --fixed-step, --seed N, --script FILE, --level e:N / n:N /
// x:N, and for the benchmarks --no-packing.
struct Options : RunOptions {
    bool help = false;
    bool headless = false;    // --headless: offscreen GL, dummy audio, fixed steps
    bool fullscreen = false;  // --fullscreen: start fullscreen
    bool windowed = false;    // --windowed: start in a window, whatever the last run chose
    bool version = false;     // --version
    int windowWidth = 960;    // --window WxH
    int windowHeight = 640;
    std::string resources;  // --resources DIR
    std::string dataDir;    // --data-dir DIR
    std::string cacheDir;   // --cache-dir DIR
    std::string stateOut;   // --state-out FILE
    // For the benchmarks: the cost of every frame, and the frames that
    // callgrind instruments.
    std::string statsOut;                                          // --stats-out FILE
    std::string timelineOut;                                       // --timeline-out FILE: the start-up's steps
    platform::Batching batching = platform::Batching::kReordered;  // --no-batching, --in-order-batching
    long callgrindFirst = -1;                                      // --callgrind-frames FIRST-LAST
    long callgrindLast = -1;
};

// Reads argv[1..argc-1]. Options take their value as the next argument or
// after "=" ("--frames 900", "--frames=900"). False with a message naming
// the faulty argument.
bool ParseOptions(int argc, const char* const* argv, Options* out, std::string* error);

// Parses "300-899" into a first and a last frame, first <= last.
bool ParseFrameRange(const std::string& text, long* first, long* last);
// Parses "1280x800" into a width and a height of 1 to 16384 pixels.
bool ParseWindowSize(const std::string& text, int* width, int* height);

const char* UsageText();

}  // namespace app
