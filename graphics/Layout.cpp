/*
 * Reads a screen arrangement from a binary file, loads its images and draws its elements.
 * LoadLayout parses the whole file into a LayoutFile first and replaces the current contents only
 * once that has succeeded. Images are loaded before the elements are built, because an element
 * looks its image up by name and keeps a pointer to that record's slot. The layout owns the image
 * and element records, so pointers handed out by the find and get methods end with DisposeLayout.
 */
#include "graphics/Layout.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/Board.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "platform/Log.h"
#include "storage/s3eFile.h"

namespace {

constexpr int kImageNameBytes = 255;
constexpr int kElementNameBytes = 63;
constexpr int kElementTextBytes = 70;

// Reads the fields of a layout file, checking every count and length against
// what is left of the file before anything is allocated or copied. Once a
// read fails every later one fails too, so the caller checks ok() once.
class LayoutReader {
public:
    explicit LayoutReader(s3eFile* file) : mFile(file) {}

    bool ok() const { return mOk; }

    int32_t Int()
    {
        int32_t value = 0;
        if (mOk && !s3eFileReadInt32(&value, mFile)) mOk = false;
        return value;
    }

    // A count of items that take at least itemBytes each.
    int32_t Count(int itemBytes)
    {
        const int32_t count = Int();
        // The product is taken in 64 bits, so a huge count cannot wrap round and pass the test.
        // 100 elements of 20 bytes need 2000 bytes left in the file. A failed check returns 0,
        // which keeps the caller's loop from running.
        if (count < 0 || static_cast<int64_t>(count) * itemBytes > Remaining()) mOk = false;
        return mOk ? count : 0;
    }

    // A text of at most maxBytes into out (maxBytes + 1 bytes).
    void Text(char* out, int maxBytes)
    {
        out[0] = '\0';
        const int32_t length = Int();
        if (!mOk || length < 0 || length > maxBytes || length > Remaining()) {
            mOk = false;
            return;
        }
        if (length > 0 && !s3eFileRead(out, length, 1, mFile)) mOk = false;
        out[mOk ? length : 0] = '\0';
    }

private:
    int64_t Remaining() const { return static_cast<int64_t>(mFile->mSize) - mFile->mPosition; }

    s3eFile* mFile;
    bool mOk = true;
};

struct ElementRecord {
    char imageName[kImageNameBytes + 1];
    int32_t x, y;
    char name[kElementNameBytes + 1];
    char text[kElementTextBytes + 1];
};

struct LayoutFile {
    int32_t designWidth = 0, designHeight = 0;
    std::vector<int32_t> xGuides, yGuides;
    std::vector<std::vector<char>> imageNames;
    std::vector<ElementRecord> elements;
};

// Each read moves the file on, so the calls must keep the order of the fields in the file.
bool ReadLayoutFile(s3eFile* file, LayoutFile* out)
{
    LayoutReader in(file);
    out->designWidth = in.Int();
    out->designHeight = in.Int();
    for (std::vector<int32_t>* guides : {&out->xGuides, &out->yGuides}) {
        const int32_t count = in.Count(4);
        for (int32_t i = 0; i < count && in.ok(); ++i) guides->push_back(in.Int());
    }
    // The smallest image entry is its 4-byte length alone.
    const int32_t images = in.Count(4);
    for (int32_t i = 0; i < images && in.ok(); ++i) {
        std::vector<char> name(kImageNameBytes + 1);
        in.Text(name.data(), kImageNameBytes);
        out->imageNames.push_back(name);
    }
    // An element holds at least five integers: the length of the image name, x, y and the lengths
    // of its two texts.
    const int32_t elements = in.Count(5 * 4);
    for (int32_t i = 0; i < elements && in.ok(); ++i) {
        ElementRecord e;
        in.Text(e.imageName, kImageNameBytes);
        e.x = in.Int();
        e.y = in.Int();
        in.Text(e.name, kElementNameBytes);
        in.Text(e.text, kElementTextBytes);
        out->elements.push_back(e);
    }
    return in.ok();
}

// Positions from a damaged or odd file must not overflow.
int32_t HeldToInt(int64_t v)
{
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// v * screen / design, with a design size of 0 giving 0.
int32_t ToScreen(int32_t v, int screen, int32_t design)
{
    if (design == 0) return 0;
    // Multiplying before dividing keeps the precision: 100 on a screen of 1024 with a design size
    // of 480 is 102400 / 480 = 213. The product of two 32-bit numbers fits in 64 bits.
    const int64_t scaled = static_cast<int64_t>(v) * screen;
    return HeldToInt(design == -1 ? -scaled : scaled / design);
}

}  // namespace

Layout::Layout(const char* path, int flags, bool loadImages)
{
    LoadLayout(path, flags, loadImages);
}

Layout::~Layout()
{
    DisposeLayout();
}

bool Layout::LoadLayout(const char* path, int flags, bool loadImages)
{
    s3eFile* file = s3eFileOpen(path, "rb");
    if (!file) return false;
    LayoutFile parsed;
    const bool ok = ReadLayoutFile(file, &parsed);
    s3eFileClose(file);
    if (!ok) {
        platform::Log("ERROR: Layout %s is damaged", path);
        return false;
    }

    DisposeLayout();
    mDesignWidth = parsed.designWidth;
    mDesignHeight = parsed.designHeight;
    const int W = Board::GetWidth(), H = Board::GetHeight();
    const int32_t w = mDesignWidth, h = mDesignHeight;
    // Guides follow the two scale flags only; the centring flags leave them as they stand in the
    // file.
    for (int32_t x : parsed.xGuides) mXGuides.Append((flags & kScaleX) ? ToScreen(x, W, w) : x);
    for (int32_t y : parsed.yGuides) mYGuides.Append((flags & kScaleY) ? ToScreen(y, H, h) : y);

    if (loadImages) {
        char folder[256];
        snprintf(folder, sizeof folder, "%s", path);
        // Image names in the file are relative to the layout's own folder: "ui/menu.bin" and
        // "gem.png" load "ui/gem.png". The record keeps the bare name, which is what the elements
        // refer to.
        char* slash = strrchr(folder, '/');
        if (slash)
            slash[1] = '\0';
        else
            folder[0] = '\0';
        for (const std::vector<char>& name : parsed.imageNames) {
            char file[512];
            snprintf(file, sizeof file, "%s%s", folder, name.data());
            LoadImageAs(file, name.data());
        }
    }

    for (const ElementRecord& record : parsed.elements) {
        LayoutElement* e = new LayoutElement;
        if (loadImages)
            if (LayoutImage* image = FindImageInfoWithName(record.imageName)) e->image = &image->image;
        int32_t x = record.x, y = record.y;
        // kScaleX wins when both flags are set. With kCentreX, a screen width of 1024 and a design
        // width of 960 move x by 32; a screen narrower than the design moves it to the left.
        if (flags & kScaleX)
            x = ToScreen(x, W, w);
        else if (flags & kCentreX)
            x = HeldToInt(x + (static_cast<int64_t>(W) - w) / 2);
        // With kScaleYByWidth, a 960x768 screen and a 480x320 design double y and make the design
        // 640 high, which leaves (768 - 640) / 2 = 64 above it, so a y of 100 becomes 264.
        if (flags & kScaleY)
            y = ToScreen(y, H, h);
        else if (flags & kScaleYByWidth)
            y = HeldToInt(ToScreen(y, W, w) + (static_cast<int64_t>(H) - ToScreen(h, W, w)) / 2);
        e->x = x;
        e->y = y;
        snprintf(e->name, sizeof e->name, "%s", record.name);
        e->unnamed = record.name[0] == '\0';
        snprintf(e->text, sizeof e->text, "%s", record.text);
        mElements.Append(e);
    }
    return true;
}

void Layout::DisposeLayout()
{
    // Pieces first: they share their atlas image's texture.
    for (Traverser<LayoutImage*> t(mImages); t.Valid(); t.Next())
        if (t.Value()->parent) {
            delete t.Value()->image;
            // Cleared because the loop below deletes the image of every record and would otherwise
            // delete a piece twice.
            t.Value()->image = nullptr;
        }
    LayoutImage* image = nullptr;
    while (mImages.PopFirst(&image)) {
        delete image->image;
        delete image;
    }
    LayoutElement* element = nullptr;
    while (mElements.PopFirst(&element)) delete element;
    mXGuides.Clear();
    mYGuides.Clear();
    mDesignWidth = mDesignHeight = 0;
}

void Layout::LoadImage(const char* file)
{
    if (!file) return;
    const char* slash = strrchr(file, '/');
    LoadImageAs(file, slash ? slash + 1 : file);
}

void Layout::LoadImageAs(const char* path, const char* recordName)
{
    LayoutImage* record = new LayoutImage;
    record->image = new PCImage(path, 0, true);
    snprintf(record->name, sizeof record->name, "%s", recordName);
    // Appended before its pieces, so a name that both carry finds the file image first.
    mImages.Append(record);

    char atlasName[300];
    snprintf(atlasName, sizeof atlasName, "%s", path);
    if (char* dot = strrchr(atlasName, '.')) *dot = '\0';
    strncat(atlasName, ".xml", sizeof atlasName - strlen(atlasName) - 1);
    char atlasFile[300];
    // The built name serves only the existence check, which spares the message LoadAtlas prints
    // for a file it cannot open. LoadAtlas gets the plain name, as it puts in the resolution
    // extension itself.
    PCImage::BuildFileName(atlasFile, sizeof atlasFile, atlasName, true);
    if (!s3eFileCheckExists(atlasFile) || !record->image->LoadAtlas(atlasName, true)) return;

    PCImage* atlas = record->image;
    for (int i = 0; i < atlas->GetAtlasCount(); ++i) {
        LayoutImage* piece = new LayoutImage;
        piece->image = new PCImage(atlas, i);
        piece->parent = atlas;
        // Piece names come without an ending, because LoadAtlas cuts them at the first dot.
        snprintf(piece->name, sizeof piece->name, "%s", atlas->GetAtlasPiece(i)->mName);
        mImages.Append(piece);
    }
}

LayoutImage* Layout::FindImageInfoWithName(const char* name)
{
    if (!name) return nullptr;
    // With duplicate names the first one loaded wins.
    for (Traverser<LayoutImage*> t(mImages); t.Valid(); t.Next())
        if (strcmp(t.Value()->name, name) == 0) return t.Value();
    return nullptr;
}

PCImage* Layout::FindImageWithName(const char* name)
{
    if (LayoutImage* info = FindImageInfoWithName(name)) return info->image;
    platform::Log("ERROR: Image %s not found", name ? name : "");
    return nullptr;
}

LayoutElement* Layout::GetElement(const char* name)
{
    if (name)
        for (Traverser<LayoutElement*> t(mElements); t.Valid(); t.Next())
            if (strcmp(t.Value()->name, name) == 0) return t.Value();
    platform::Log("ERROR: Layout element %s not found", name ? name : "");
    return nullptr;
}

LayoutElement* Layout::GetElement(int index)
{
    LayoutElement** element = mElements.At(index);
    return element ? *element : nullptr;
}

// Adds to out without emptying it first; the elements still belong to the layout.
void Layout::GetUnnamedElements(LinkedList<LayoutElement*>& out)
{
    for (Traverser<LayoutElement*> t(mElements); t.Valid(); t.Next())
        if (t.Value()->unnamed) out.Append(t.Value());
}

// The sums are made in 64 bits and held, so a position near the limit stops there instead of
// wrapping round. The guides do not move.
void Layout::Translate(int dx, int dy)
{
    for (Traverser<LayoutElement*> t(mElements); t.Valid(); t.Next()) {
        t.Value()->x = HeldToInt(static_cast<int64_t>(t.Value()->x) + dx);
        t.Value()->y = HeldToInt(static_cast<int64_t>(t.Value()->y) + dy);
    }
}

void Layout::Draw(Graphics* g)
{
    // The first test covers an element whose image name was not found, the second a slot that
    // holds no image. Elements are drawn in the order of the file.
    for (Traverser<LayoutElement*> t(mElements); t.Valid(); t.Next())
        if (t.Value()->image && *t.Value()->image) g->DrawImage(*t.Value()->image, t.Value()->x, t.Value()->y);
}

void Layout::DrawUnnamed(Graphics* g)
{
    for (Traverser<LayoutElement*> t(mElements); t.Valid(); t.Next())
        if (t.Value()->unnamed && t.Value()->image && *t.Value()->image)
            g->DrawImage(*t.Value()->image, t.Value()->x, t.Value()->y);
}
