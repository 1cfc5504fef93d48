/*
 * Turns changes of the save status into messages in the scene's queue: ShowSaveTroubleNotices
 * registers Notice as the listener, and Notice builds the message for the reported trouble and
 * queues it.
 */
#include "framework/SaveNotice.h"

#include "framework/Board.h"

namespace {

void Notice(SaveTrouble trouble)
{
    // Without a scene (tools, tests of the storage alone) nobody is there to tell.
    if (Board::GetBoardScene()) Board::AddNotification(NewSaveTroubleNotification(trouble));
}

}  // namespace

MessageNotification* NewSaveTroubleNotification(SaveTrouble trouble)
{
    switch (trouble) {
        case SaveTrouble::kDiskFull:
            return new MessageNotification("The disk is full", "Your progress is not being saved");
        case SaveTrouble::kCannotWrite:
            return new MessageNotification("Your progress cannot be saved", "");
        case SaveTrouble::kNone:
            break;
    }
    // Reached through kNone or a value outside the enum, so the caller gets a message in every
    // case.
    return new MessageNotification("Your progress is being saved again", "");
}

void ShowSaveTroubleNotices()
{
    SetSaveStatusListener(Notice);
}
