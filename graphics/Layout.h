#pragma once

#include <cstdint>

#include "base/LinkedList.h"

class Graphics;
class PCImage;

// One element of a layout: an image placed at a position, by name.
struct LayoutElement {
    PCImage** image = nullptr;  // the slot of its image; null when none of that name was loaded
    int x = 0, y = 0;
    char name[64] = "";
    bool unnamed = false;
    char text[71] = "";  // a second text the design tool writes; kept, not used
};

// An image a layout loaded: a file image, or a piece of an atlas (parent set).
struct LayoutImage {
    PCImage* image = nullptr;
    PCImage* parent = nullptr;
    char name[256] = "";
};

// A screen arrangement from a design tool, stored as a small binary file
// (32-bit little-endian integers; texts as a length and that many bytes):
//   design width, design height;
//   x-guide count and the guides; y-guide count and the guides;
//   image count and the image names;
//   element count and per element: image name, x, y, element name (at most
//   63 bytes), second text (at most 70 bytes).
// Positions can be rescaled from the design size to the screen with flags.
class Layout {
public:
    enum Flags {
        kScaleX = 1,         // x times screen width / design width
        kScaleY = 2,         // y times screen height / design height
        kCentreX = 4,        // without kScaleX: centred horizontally
        kScaleYByWidth = 8,  // without kScaleY: y scaled with the width's ratio and centred vertically
    };

    Layout() = default;
    Layout(const char* path, int flags, bool loadImages);
    ~Layout();
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // Reads the file from the resource folder. False when it cannot be
    // opened or is damaged (a count or length the file cannot hold); the
    // layout is then left as it was.
    bool LoadLayout(const char* path, int flags, bool loadImages);
    void DisposeLayout();

    // Loads an image file and, when an atlas description of the same name
    // ending in "xml" exists, one piece image per entry.
    void LoadImage(const char* file);
    PCImage* FindImageWithName(const char* name);
    LayoutImage* FindImageInfoWithName(const char* name);

    LayoutElement* GetElement(const char* name);
    LayoutElement* GetElement(int index);
    void GetUnnamedElements(LinkedList<LayoutElement*>& out);
    int ElementCount() const { return mElements.Count(); }

    const LinkedList<int32_t>& XGuides() const { return mXGuides; }
    const LinkedList<int32_t>& YGuides() const { return mYGuides; }
    int DesignWidth() const { return mDesignWidth; }
    int DesignHeight() const { return mDesignHeight; }

    void Translate(int dx, int dy);
    void Draw(Graphics* g);
    void DrawUnnamed(Graphics* g);

private:
    void LoadImageAs(const char* path, const char* recordName);

    int mDesignWidth = 0, mDesignHeight = 0;
    LinkedList<LayoutImage*> mImages;
    LinkedList<LayoutElement*> mElements;
    LinkedList<int32_t> mXGuides, mYGuides;
};
