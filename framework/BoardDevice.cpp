// The statics of Board that reach the device bridge.
#include "framework/Board.h"
#include "platform/Director.h"
#include "services/DeviceBridge.h"

void Board::MD5(char* out, const char* text)
{
    GetMD5Hash(out, text);
}
void Board::OpenURL(const char* url)
{
    OpenURL_(url);
}

// The application quits after the frame.
void Board::CloseApp()
{
    platform::Director::Get().End();
}
