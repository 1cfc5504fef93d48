// A layout file as any bytes, with and without its images (an atlas
// description sits beside it): a damaged file is refused whole, a good one
// gives elements that can be found, listed and moved.
#include "fuzz/FuzzSupport.h"
#include "graphics/Layout.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Folders& folders = fuzz::Folders::Get();
    static const bool installed = [&folders] {
        folders.Write(folders.Resources() + "layouts/sheet.xml",
                      "<piece name=\"gem.png\" x=\"0\" y=\"0\" width=\"32\" height=\"32\"/>\n"
                      "<piece name=\"star.png\" x=\"32\" y=\"0\" width=\"16\" height=\"16\"/>\n");
        return true;
    }();
    (void)installed;

    fuzz::Choices choices(data, size);
    const uint8_t options = choices.Byte();
    folders.Write(folders.Resources() + "layouts/screen.bin", choices.Rest(), choices.RestSize());

    Layout layout;
    if (!layout.LoadLayout("layouts/screen.bin", options & 15, options & 16)) {
        fuzz::Check(layout.ElementCount() == 0, "a refused file leaves the layout as it was");
        return 0;
    }
    for (int i = 0; i < layout.ElementCount(); ++i) {
        LayoutElement* element = layout.GetElement(i);
        fuzz::Check(element != nullptr, "every counted element is there");
        layout.GetElement(element->name);
        if (element->image) fuzz::Check(*element->image != nullptr, "an element's image slot holds an image");
    }
    layout.FindImageWithName("gem");
    LinkedList<LayoutElement*> unnamed;
    layout.GetUnnamedElements(unnamed);
    layout.Translate(100, -100);
    layout.DisposeLayout();
    return 0;
}
