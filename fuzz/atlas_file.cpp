// An atlas description as any bytes: entries are read line by line, and
// every name and index, found or not, gives a rectangle and a piece image.
#include "fuzz/FuzzSupport.h"
#include "graphics/PCImage.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Folders& folders = fuzz::Folders::Get();
    folders.Write(folders.Resources() + "images/sheet.xml", data, size);

    // The picture itself is absent: the description is read all the same.
    PCImage sheet("images/sheet.png", 0, false);
    sheet.LoadAtlas("images/sheet.xml", false);
    const int count = sheet.GetAtlasCount();
    for (int i = -1; i <= count; ++i) {
        sheet.GetAtlasRect(i);
        sheet.GetAtlasWidth(i);
        sheet.GetAtlasHeight(i);
        const AtlasPiece* piece = sheet.GetAtlasPiece(i);
        fuzz::Check((piece != nullptr) == (i >= 0 && i < count), "an index names an entry only within the list");
        if (piece) fuzz::Check(sheet.GetAtlasIndex(piece->mName) <= i, "an entry's name finds it or an earlier one");
        PCImage part(&sheet, i);
        part.GetCelRect(0);
    }
    for (const char* name : {"gem", "", "a_very_long_name_that_no_entry_has"}) {
        sheet.HasAtlasRect(name);
        PCImage part(&sheet, name);
    }
    return 0;
}
