/*
 * Draws a short-lived message box at the foot of the screen and builds the one shown for a link
 * that did not open. Updates only add to the age; drawing derives the opacity from that age and
 * the box from the measured text, so no layout is stored. Once the age covers all three phases,
 * Done() marks the notification as finished.
 */
#include "framework/MessageNotification.h"

#include <algorithm>
#include <cstdint>

#include "framework/KeyFocus.h"
#include "framework/Resources.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "platform/OpenURL.h"

namespace {

// Steps (hundredths of a second) of fading in, showing and fading out.
constexpr float kFadeIn = 20;
constexpr float kShown = 400;
constexpr float kFadeOut = 40;
// The box: its padding around the text, the space between the lines, its
// distance from the foot of the screen and its margin to the sides.
constexpr int kPadding = 18;
constexpr int kLineGap = 6;
constexpr int kFromFoot = 28;
constexpr int kSideMargin = 24;

int LineWidth(const ImageFont* font, const std::string& line)
{
    return line.empty() ? 0 : font->StringWidth(line.c_str(), false);
}

}  // namespace

MessageNotification::MessageNotification(const std::string& first, const std::string& second)
    : mFirst(first), mSecond(second), mAge(0)
{}

void MessageNotification::UpdateIdleF(float step)
{
    mAge += step;
    if (mAge >= kFadeIn + kShown + kFadeOut) Done();
}

void MessageNotification::Draw(Graphics* g)
{
    ImageFont* font = FONT_FULL;
    if (!font) return;
    // Full strength unless fading: at age 10 it is 10 / 20 = 0.5, and at age 440 it is 1 - 20 / 40
    // = 0.5. The clamp keeps a late frame from going below zero.
    float opacity = 1;
    if (mAge < kFadeIn)
        opacity = mAge / kFadeIn;
    else if (mAge > kFadeIn + kShown)
        opacity = std::max(0.0f, 1 - (mAge - kFadeIn - kShown) / kFadeOut);

    const int lines = mSecond.empty() ? 1 : 2;
    const int lineHeight = font->GetHeight();
    // The wider line sets the width, up to what the margins and padding leave: on a screen 480
    // wide, 480 - 2 * 42 = 396.
    const int widest = std::min(std::max(LineWidth(font, mFirst), LineWidth(font, mSecond)),
                                GetWidth() - 2 * (kSideMargin + kPadding));
    const int w = widest + 2 * kPadding;
    const int h = lines * lineHeight + (lines - 1) * kLineGap + 2 * kPadding;
    const int x = (GetWidth() - w) / 2;
    const int y = GetHeight() - kFromFoot - h;

    g->SetColorizeImages(false);
    g->SetColor(16, 12, 40, static_cast<uint8_t>(220 * opacity));
    g->FillRect(x, y, w, h);
    g->SetColor(kFocusGold[0], kFocusGold[1], kFocusGold[2], static_cast<uint8_t>(255 * opacity));
    g->FillRect(x, y, w, 2);
    g->FillRect(x, y + h - 2, w, 2);

    g->SetFont(font);
    g->SetColorizeImages(true);
    g->SetColor(255, 255, 255, static_cast<uint8_t>(255 * opacity));
    const std::string* texts[2] = {&mFirst, &mSecond};
    for (int i = 0; i < lines; ++i) {
        // Centred within the widest line; a cut line takes the full width and so starts at the
        // padding.
        const int width = std::min(LineWidth(font, *texts[i]), widest);
        g->WriteStringCropped(texts[i]->c_str(), x + kPadding + (widest - width) / 2,
                              y + kPadding + i * (lineHeight + kLineGap), widest);
    }
    g->SetColorizeImages(false);
    g->SetColor(255, 255, 255, 255);
}

MessageNotification* NewLinkNotOpenedNotification(const std::string& url)
{
    std::string page = platform::AddressForLog(url.c_str());
    // Shows the address from after "://"; text without it stays whole.
    const size_t scheme = page.find("://");
    if (scheme != std::string::npos) page = page.substr(scheme + 3);
    return new MessageNotification("No web browser could open the page", page);
}
