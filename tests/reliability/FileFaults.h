#pragma once

// Makes the disk fail in the middle of a save, for this test program only.
// The program defines the C library's open, fopen, fdopen, fwrite, fflush,
// fclose, fsync and rename itself and passes every call on to the real ones,
// except that while a fault is armed, the streams opened for writing on the
// safe saves' temporary files (names ending in ".tmp") fail in the armed way. Every
// other file, and every call while nothing is armed, is left alone.
namespace faults {

enum class Fault {
    kNone,
    kOpen,        // the temporary file cannot be created (no room for it)
    kShortWrite,  // writes stop after a number of bytes, like a full disk
    kFlush,       // the data cannot be pushed out of the stream's buffer
    kSync,        // the disk reports an error when asked to keep the data
    kRename,      // the finished file cannot be moved over the old one
};

// bytes: for kShortWrite, how many bytes are written before the first
// failure.
void Arm(Fault fault, long bytes = 0);
void Disarm();
// Calls that failed since Arm: a test checks that its fault was reached.
int Hits();

const char* Name(Fault fault);

}  // namespace faults
