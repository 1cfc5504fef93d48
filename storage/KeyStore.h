#pragma once

// A tiny persistent table of named 32-bit integers in "ud.bin" in the data
// folder. Nothing is kept in memory: every call reads the file and every set
// rewrites it whole (safely, through a temporary file). Keys are compared
// exactly and kept to 9 characters, the room the file has for them; a
// missing key reads as 0.
int UDGetInteger(const char* key);
// Stores value under key; true when the file was written. flag is accepted
// for the callers' sake and changes nothing.
bool UDSetInteger(const char* key, int value, bool flag = true);
bool UDKeyExists(const char* key);
