/*
 * Registers two sections of the automation state, each a function that builds its JSON text by
 * hand from live objects when it is called. The functions capture nothing: one starts from the
 * current top board, the other from the current application. FirstBoard calls this once, before it
 * makes the first board, so the functions must cope with a board, application or surface that is
 * not there yet.
 */
#include "app/InputState.h"

#include <string>

#include "framework/Board.h"
#include "framework/StateDump.h"
#include "platform/App.h"
#include "puzzle/GameBoard.h"
#include "widgets/AlphaButton.h"

namespace app {

void AddInputStateSections()
{
    AddStateSection("keys", []() -> std::string {
        Board* top = Board::GetTopBoard();
        if (!top) return "";
        const AlphaButton* button = top->mKeyFocus.Button(top);
        // The object stays open until the last line of the function, so that a puzzle board can
        // add its fields: {"shown": true, "button": 5, "cursor": [2, 3], "lifted": false}.
        std::string json = std::string("{\"shown\": ") + (top->mKeyFocus.Shown() ? "true" : "false") +
                           ", \"button\": " + (button ? std::to_string(button->id()) : "null");
        if (const GameBoard* game = dynamic_cast<const GameBoard*>(top)) {
            json += ", \"cursor\": [" + std::to_string(game->mCursor.x) + ", " + std::to_string(game->mCursor.y) +
                    "], \"lifted\": " + (game->KeyLifted() ? "true" : "false");
        }
        return json + "}";
    });
    AddStateSection("window", []() -> std::string {
        const platform::App* app = platform::App::Current();
        const platform::Surface* surface = app ? app->GetSurface() : nullptr;
        if (!surface) return "";
        // A surface was found, so app cannot be null here.
        const platform::Viewport& v = app->GetViewport();
        return "{\"width\": " + std::to_string(surface->PixelWidth()) +
               ", \"height\": " + std::to_string(surface->PixelHeight()) +
               ", \"fullscreen\": " + (surface->IsFullscreen() ? "true" : "false") + ", \"viewport\": [" +
               std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.width) + ", " +
               std::to_string(v.height) + "]}";
    });
}

}  // namespace app
