#include "framework/SaveNotice.h"

#include <algorithm>
#include <cstdint>

#include "framework/Resources.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"

namespace {

constexpr int kBandTop = 16;
constexpr int kBandHeight = 52;
constexpr int kBandMargin = 40;
constexpr uint8_t kBandAlpha = 200;

void Notice(SaveTrouble trouble)
{
    // Without a scene (tools, tests of the storage alone) nobody is there to tell.
    if (Board::GetBoardScene()) Board::AddNotification(new SaveNotice(trouble));
}

}  // namespace

SaveNotice::SaveNotice(SaveTrouble trouble) : mTrouble(trouble), mAge(0) {}

const char* SaveNotice::TextFor(SaveTrouble trouble)
{
    switch (trouble) {
    case SaveTrouble::kDiskFull:
        return "The disk is full: your progress is not being saved";
    case SaveTrouble::kCannotWrite:
        return "Your progress cannot be saved";
    case SaveTrouble::kNone:
        break;
    }
    return "Your progress is being saved again";
}

void SaveNotice::UpdateIdleF(float step)
{
    mAge += step;
    if (mAge >= kShownSteps) Done();
}

void SaveNotice::Draw(Graphics* g)
{
    const float fade = std::clamp(std::min(mAge, kShownSteps - mAge) / kFadeSteps, 0.0f, 1.0f);
    g->SetColor(0, 0, 0, static_cast<uint8_t>(kBandAlpha * fade));
    g->FillRect(kBandMargin, kBandTop, GetWidth() - 2 * kBandMargin, kBandHeight);
    if (FONT_FULL) {
        g->SetFont(FONT_FULL);
        g->SetColor(255, 255, 255, static_cast<uint8_t>(255 * fade));
        const int y = kBandTop + (kBandHeight - FONT_FULL->GetHeight()) / 2;
        g->WriteString(Text(), GetWidth() / 2, y, 0, 0);
    }
    g->SetColor(255, 255, 255, 255);
}

void ShowSaveTroubleNotices() { SetSaveStatusListener(Notice); }
