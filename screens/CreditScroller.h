#pragma once

#include <cstdint>

#include "base/LinkedList.h"

class Graphics;
class ImageFont;
class PCImage;

// An endless upward scroll of credits through a visible rectangle: topics
// and people (pictures or text) and gaps, in order. When the whole list has
// left the top it enters again from the bottom; dragging wraps around both
// ways. Positions are virtual units; the speed is in units per step.
class CreditScroller {
public:
    enum ElementType { kTopic = 1, kPerson = 2 };

    // One entry. A type other than topic or person is a gap of that many
    // units. A text entry has no picture and is written in its font.
    struct CSElement {
        int type = 0;
        PCImage* picture = nullptr;  // not owned
        char* text = nullptr;        // owned copy, for text entries
    };

    CreditScroller();
    ~CreditScroller();
    CreditScroller(const CreditScroller&) = delete;
    CreditScroller& operator=(const CreditScroller&) = delete;

    void SetRect(int x, int y, int w, int h);
    void SetSpacing(int beforeTopic, int afterTopic, int afterPerson);
    void SetSpeed(float unitsPerStep) { mScrollSpeed = unitsPerStep; }

    void AddTopic(PCImage* picture);
    void AddPerson(PCImage* picture);
    void AddSpace(int units);
    // A topic written in the topic font, then each line of lines (split at
    // '\n') as a person written in the lines font.
    void AddTopic(const char* title, const char* lines);
    void SetTopicStyle(ImageFont* font, uint8_t r, uint8_t g, uint8_t b);
    void SetLinesStyle(ImageFont* font, uint8_t r, uint8_t g, uint8_t b);

    // Measures the list and puts it just below the visible area.
    void Build();
    void UpdateF(float step);
    void Move(float dy);
    void Draw(Graphics* g);

    float ScrollPos() const { return mScrollPos; }
    float TotalHeight() const { return mTotalHeight; }
    int Count() const { return mElements.Count(); }

private:
    struct TextStyle {
        ImageFont* font = nullptr;
        uint8_t r = 255, g = 255, b = 255;
    };

    void Append(int type, PCImage* picture, const char* text, int length);
    // The height an entry takes on the page, spacing included.
    float Advance(const CSElement& e) const;
    int ContentHeight(const CSElement& e) const;
    void DrawElement(Graphics* g, const CSElement& e, int y) const;
    // The loop's length: the list and the empty visible area after it.
    float Period() const { return mTotalHeight + mHeight; }

    LinkedList<CSElement*> mElements;
    int mX, mY, mWidth, mHeight;
    int mBeforeTopic, mAfterTopic, mAfterPerson;
    float mScrollPos;
    float mTotalHeight;
    float mScrollSpeed;
    TextStyle mTopicStyle, mLinesStyle;
};
