/*
 * Holds a list of pictures, text lines and gaps and moves it upward through a clipped rectangle in
 * an endless loop. The entries, rectangle, spacing and fonts have to be set before Build, which
 * measures the list with them. After that UpdateF and Move shift one shared scroll position, and
 * Draw lays the entries out downward from it. The position runs from the rectangle's height, where
 * the list is still below, to minus the list's height, where it has gone above.
 */
#include "screens/CreditScroller.h"

#include <cmath>
#include <cstring>

#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "graphics/PCImage.h"

CreditScroller::CreditScroller()
    : mX(0),
      mY(0),
      mWidth(0),
      mHeight(0),
      mBeforeTopic(0),
      mAfterTopic(0),
      mAfterPerson(0),
      mScrollPos(0),
      mTotalHeight(0),
      mScrollSpeed(0.5f)
{}

CreditScroller::~CreditScroller()
{
    CSElement* e = nullptr;
    while (mElements.PopFirst(&e)) {
        delete[] e->text;
        delete e;
    }
}

void CreditScroller::SetRect(int x, int y, int w, int h)
{
    mX = x;
    mY = y;
    mWidth = w;
    mHeight = h;
}

void CreditScroller::SetSpacing(int beforeTopic, int afterTopic, int afterPerson)
{
    mBeforeTopic = beforeTopic;
    mAfterTopic = afterTopic;
    mAfterPerson = afterPerson;
}

// Copies length bytes and adds the terminator itself, so text may point into the middle of a
// longer string, as the lines of AddTopic do. A null text stays null.
void CreditScroller::Append(int type, PCImage* picture, const char* text, int length)
{
    CSElement* e = new CSElement();
    e->type = type;
    e->picture = picture;
    if (text) {
        e->text = new char[length + 1];
        std::memcpy(e->text, text, length);
        e->text[length] = '\0';
    }
    mElements.Append(e);
}

void CreditScroller::AddTopic(PCImage* picture)
{
    Append(kTopic, picture, nullptr, 0);
}
void CreditScroller::AddPerson(PCImage* picture)
{
    Append(kPerson, picture, nullptr, 0);
}
// The size is stored as the entry's type, so a gap of 1 or 2 units would be taken for a topic or a
// person.
void CreditScroller::AddSpace(int units)
{
    Append(units, nullptr, nullptr, 0);
}

void CreditScroller::AddTopic(const char* title, const char* lines)
{
    if (title) Append(kTopic, nullptr, title, static_cast<int>(std::strlen(title)));
    if (!lines) return;
    // Blank lines count: "A\n\nB" makes three entries, the middle one empty but as high as the
    // font.
    for (const char* line = lines;;) {
        const char* end = std::strchr(line, '\n');
        const int length = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
        Append(kPerson, nullptr, line, length);
        if (!end) break;
        line = end + 1;
    }
}

void CreditScroller::SetTopicStyle(ImageFont* font, uint8_t r, uint8_t g, uint8_t b)
{
    mTopicStyle = {font, r, g, b};
}
void CreditScroller::SetLinesStyle(ImageFont* font, uint8_t r, uint8_t g, uint8_t b)
{
    mLinesStyle = {font, r, g, b};
}

int CreditScroller::ContentHeight(const CSElement& e) const
{
    if (e.picture) return e.picture->GetHeight();
    if (!e.text) return 0;
    const TextStyle& style = e.type == kTopic ? mTopicStyle : mLinesStyle;
    return style.font ? style.font->GetHeight() : 0;
}

// Draw repeats these sums as it walks the list. Change both together, or the wrap no longer falls
// where the last entry leaves the top.
float CreditScroller::Advance(const CSElement& e) const
{
    if (e.type == kPerson) return static_cast<float>(ContentHeight(e) + mAfterPerson);
    if (e.type == kTopic) return static_cast<float>(mBeforeTopic + ContentHeight(e) + mAfterTopic);
    return static_cast<float>(e.type);
}

void CreditScroller::Build()
{
    mTotalHeight = 0;
    mElements.ForEach([this](CSElement* e) { mTotalHeight += Advance(*e); });
    mScrollPos = static_cast<float>(mHeight);
}

void CreditScroller::UpdateF(float step)
{
    mScrollPos -= mScrollSpeed * step;
    // Adding the whole period keeps the overshoot: for a list of 1000 in a height of 279, -1000.5
    // becomes 278.5.
    if (mScrollPos < -mTotalHeight) mScrollPos += Period();
}

void CreditScroller::Move(float dy)
{
    mScrollPos += dy;
    if (mScrollPos >= mHeight)
        mScrollPos -= Period();
    else if (mScrollPos < -mTotalHeight)
        mScrollPos += Period();
}

void CreditScroller::DrawElement(Graphics* g, const CSElement& e, int y) const
{
    const int centreX = mX + mWidth / 2;
    if (e.picture) {
        g->DrawImage(e.picture, centreX - e.picture->GetWidth() / 2, y);
        return;
    }
    const TextStyle& style = e.type == kTopic ? mTopicStyle : mLinesStyle;
    if (!e.text || !style.font) return;
    g->SetFont(style.font);
    // The alpha comes from the caller, so text fades along with a screen that sets one.
    g->SetColor(style.r, style.g, style.b, g->GetAlpha());
    g->WriteString(e.text, centreX, y, -1, 0);
}

void CreditScroller::Draw(Graphics* g)
{
    if (mElements.IsEmpty()) return;
    g->SetClipRect(mX, mY, mWidth, mHeight);
    float y = mY + mScrollPos;
    mElements.ForEach([&](CSElement* e) {
        if (e->type == kTopic) y += mBeforeTopic;
        if (e->type == kTopic || e->type == kPerson) {
            // Rounding down keeps the motion even above 0 as well as below it; a plain cast would
            // round negative positions the other way.
            DrawElement(g, *e, static_cast<int>(std::floor(y)));
            y += ContentHeight(*e) + (e->type == kTopic ? mAfterTopic : mAfterPerson);
        } else {
            y += e->type;
        }
    });
    g->ClearClipRect();
}
