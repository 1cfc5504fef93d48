// The statics of Board that reach the device bridge.
#include "framework/Board.h"
#include "services/DeviceBridge.h"

void Board::MD5(char* out, const char* text) { GetMD5Hash(out, text); }
