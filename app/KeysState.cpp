/*
 * Registers a section of the automation state that tells the keyboard focus of the top board as
 * JSON text. The function captures nothing and asks for the top board anew at each call.
 */
#include "app/KeysState.h"

#include <string>

#include "framework/Board.h"
#include "framework/StateDump.h"
#include "puzzle/GameBoard.h"
#include "widgets/AlphaButton.h"

namespace app {

void AddKeysStateSection()
{
    AddStateSection("keys", []() -> std::string {
        Board* top = Board::GetTopBoard();
        if (!top) return "";
        const AlphaButton* button = top->mKeyFocus.Button(top);
        std::string json = std::string("{\"shown\": ") + (top->mKeyFocus.Shown() ? "true" : "false") +
                           ", \"button\": " + (button ? std::to_string(button->id()) : "null");
        // Only a puzzle board has a cursor, so on other boards these fields are left out.
        if (const GameBoard* game = dynamic_cast<const GameBoard*>(top)) {
            json += ", \"cursor\": [" + std::to_string(game->mCursor.x) + ", " + std::to_string(game->mCursor.y) +
                    "], \"lifted\": " + (game->KeyLifted() ? "true" : "false");
        }
        return json + "}";
    });
}

}  // namespace app
