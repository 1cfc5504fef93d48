/*
 * Checks loading, placing and drawing of screen layouts stored in a binary file. LayoutFile builds
 * such files in memory through LayoutBytes: design size, guides on both axes, image names, then
 * elements, with a count before each list and a length before each text. The fixture writes a
 * sample menu and its pictures into a temporary folder, and tests load it with different flags.
 * Other tests feed cut or damaged bytes and expect LoadLayout to refuse them without touching what
 * the layout held before.
 */
#include "graphics/Layout.h"

#include <cstdint>
#include <cstring>

#include "tests/graphics/GraphicsFixture.h"

using namespace testing_gl;

namespace {

// Builds a layout file field by field, as the design tool writes it.
class LayoutBytes {
public:
    LayoutBytes& Int(int32_t v)
    {
        // Lowest byte first, whatever the host's own order: 480 is 0x1e0 and becomes e0 01 00 00.
        // The cast to unsigned makes the shifts of negative numbers well defined, so -1 gives four
        // ff bytes.
        for (int i = 0; i < 4; ++i) mBytes.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
        return *this;
    }
    LayoutBytes& Text(const std::string& s)
    {
        // The length counts bytes and no terminating zero is stored, so an empty text is just four
        // zero bytes.
        Int(static_cast<int32_t>(s.size()));
        mBytes += s;
        return *this;
    }
    const std::string& Bytes() const { return mBytes; }

private:
    std::string mBytes;
};

struct Element {
    std::string image;
    int x, y;
    std::string name, text;
};

// Counts are taken from the vectors, so the result is always consistent; tests of wrong counts put
// their bytes together with LayoutBytes directly. The order of the fields must match what
// LoadLayout reads.
std::string LayoutFile(int w, int h, const std::vector<int>& xGuides, const std::vector<int>& yGuides,
                       const std::vector<std::string>& images, const std::vector<Element>& elements)
{
    LayoutBytes out;
    out.Int(w).Int(h).Int(static_cast<int32_t>(xGuides.size()));
    for (int x : xGuides) out.Int(x);
    out.Int(static_cast<int32_t>(yGuides.size()));
    for (int y : yGuides) out.Int(y);
    out.Int(static_cast<int32_t>(images.size()));
    for (const std::string& name : images) out.Text(name);
    out.Int(static_cast<int32_t>(elements.size()));
    for (const Element& e : elements) out.Text(e.image).Int(e.x).Int(e.y).Text(e.name).Text(e.text);
    return out.Bytes();
}

}  // namespace

class LayoutTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before going on.
        if (HasFatalFailure()) return;
        Board::SetSize(960, 640);  // the screen the flags scale to
        testing_gl::WritePNG(folder, "ui/panel.png", 4, 4, [](int, int) { return kRed; });
        testing_gl::WritePNG(folder, "ui/icons.png", 8, 4, [](int x, int) { return x < 4 ? kGreen : kBlue; });
        folder.Write("ui/icons.xml",
                     "<a name=\"play.png\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>\n"
                     "<a name=\"stop.png\" x=\"4\" y=\"0\" width=\"4\" height=\"4\"/>\n");
        // The three elements cover a whole picture with a name, an atlas piece without a name, and
        // a name whose picture is not in the image list. Image names are given without the ui
        // folder in which the files lie.
        folder.Write("ui/menu.lay", LayoutFile(480, 320, {10, 240}, {20}, {"panel.png", "icons.png"},
                                               {{"panel.png", 2, 3, "background", "spare text"},
                                                {"stop", 40, 10, "", ""},
                                                {"missing.png", 7, 7, "ghost", ""}}));
    }
};

TEST_F(LayoutTest, LoadsImagesPiecesElementsAndGuides)
{
    Layout layout("ui/menu.lay", 0, true);
    ASSERT_EQ(layout.ElementCount(), 3);
    EXPECT_EQ(layout.DesignWidth(), 480);
    EXPECT_EQ(layout.XGuides().Count(), 2);
    EXPECT_EQ(*layout.XGuides().At(1), 240);
    EXPECT_EQ(*layout.YGuides().At(0), 20);

    LayoutElement* background = layout.GetElement("background");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->image, nullptr);
    // An element holds a pointer to an image pointer, hence the extra star; it is null when no
    // picture was found.
    EXPECT_EQ(*background->image, layout.FindImageWithName("panel.png"));
    EXPECT_STREQ(background->text, "spare text");
    EXPECT_FALSE(background->unnamed);
    EXPECT_EQ(layout.GetElement("ghost")->image, nullptr);
    EXPECT_EQ(layout.GetElement("nobody"), nullptr);
    EXPECT_EQ(layout.GetElement(3), nullptr);
    EXPECT_EQ(layout.GetElement(-1), nullptr);
    EXPECT_EQ(layout.FindImageWithName("nothing.png"), nullptr);

    // The atlas names this piece stop.png, but it is looked up without the ending.
    PCImage* stop = layout.FindImageWithName("stop");
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->GetParent(), layout.FindImageWithName("icons.png"));

    LinkedList<LayoutElement*> unnamed;
    layout.GetUnnamedElements(unnamed);
    ASSERT_EQ(unnamed.Count(), 1);
    EXPECT_EQ(unnamed.First(), layout.GetElement(1));

    // Moves the elements from (2, 3), (40, 10) and (7, 7) to (3, 4), (41, 11) and (8, 8), the
    // pixels read below. The panel is 4 x 4 and ends at (6, 7), so it cannot cover the ghost's
    // pixel.
    layout.Translate(1, 1);
    layout.Draw(g.get());
    EXPECT_TRUE(Near(Pixel(3, 4), kRed));
    EXPECT_TRUE(Near(Pixel(41, 11), kBlue));  // the stop piece
    EXPECT_TRUE(Near(Pixel(8, 8), kBlack));   // the ghost has no image

    // Starts from a black frame again, or the panel drawn before would still show at (3, 4).
    BeginFrame();
    layout.DrawUnnamed(g.get());
    EXPECT_TRUE(Near(Pixel(3, 4), kBlack));
    EXPECT_TRUE(Near(Pixel(41, 11), kBlue));
}

TEST_F(LayoutTest, FlagsMapTheDesignSizeToTheScreen)
{
    struct Case {
        int flags;
        int x, y;            // of the element at (2, 3) in a 480 x 320 design on 960 x 640
        int xGuide, yGuide;  // of the guides 10 and 20
    };
    // The screen is twice the design on both axes, so scaling doubles a position, while centring
    // adds (960 - 480) / 2 = 240. Centring and scaling y by the width move elements but leave the
    // guides where they are.
    const Case cases[] = {
        {0, 2, 3, 10, 20},
        {Layout::kScaleX, 4, 3, 20, 20},
        {Layout::kScaleY, 2, 6, 10, 40},
        {Layout::kScaleX | Layout::kScaleY, 4, 6, 20, 40},
        {Layout::kCentreX, 2 + 240, 3, 10, 20},
        {Layout::kCentreX | Layout::kScaleX, 4, 3, 20, 20},  // scaling wins
        {Layout::kScaleYByWidth, 2, 6 + 0, 10, 20},          // 640 - 320 * 2 leaves no margin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Layout layout("ui/menu.lay", c.flags, false);
        LayoutElement* e = layout.GetElement("background");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->image, nullptr);  // images not loaded
        EXPECT_EQ(e->x, c.x);
        EXPECT_EQ(e->y, c.y);
        EXPECT_EQ(*layout.XGuides().At(0), c.xGuide);
        EXPECT_EQ(*layout.YGuides().At(0), c.yGuide);
    }

    // Here the width scale is 960 / 960 = 1, so the 320 high design leaves a margin of (640 - 320)
    // / 2 = 160 above it.
    folder.Write("wide.lay", LayoutFile(960, 320, {}, {}, {}, {{"", 0, 10, "e", ""}}));
    Layout wide("wide.lay", Layout::kScaleYByWidth, false);
    EXPECT_EQ(wide.GetElement("e")->y, 10 + 160);  // centred vertically

    // A zero width must not end in a division by zero, and a negative height is divided by like
    // any other: 7 * 640 / -1.
    folder.Write("odd.lay", LayoutFile(0, -1, {}, {7}, {}, {{"", 5, 7, "e", ""}}));
    Layout odd("odd.lay", Layout::kScaleX | Layout::kScaleY, false);
    EXPECT_EQ(odd.GetElement("e")->x, 0);         // design size 0 gives 0
    EXPECT_EQ(odd.GetElement("e")->y, -7 * 640);  // -1 negates
}

TEST_F(LayoutTest, EveryTruncationOfTheFileIsRefusedAndLeavesTheLayoutAsItWas)
{
    const std::string whole =
        LayoutFile(480, 320, {1, 2}, {3}, {"panel.png"}, {{"panel.png", 1, 2, "first", "t"}, {"", 3, 4, "", ""}});
    Layout layout("ui/menu.lay", 0, false);
    ASSERT_EQ(layout.ElementCount(), 3);
    // Runs from an empty file to one that lacks only its last byte. That byte belongs to the
    // length of the final empty text, so even this cut is an incomplete field.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        folder.Write("cut.lay", whole.substr(0, cut));
        EXPECT_FALSE(layout.LoadLayout("cut.lay", 0, true)) << cut;
    }
    EXPECT_EQ(layout.ElementCount(), 3);
    EXPECT_NE(layout.GetElement("background"), nullptr);

    folder.Write("whole.lay", whole);
    // A successful load replaces the old elements rather than adding to them: 2, not 5.
    EXPECT_TRUE(layout.LoadLayout("whole.lay", 0, false));
    EXPECT_EQ(layout.ElementCount(), 2);
}

TEST_F(LayoutTest, DamagedCountsAndLengthsAreRefused)
{
    struct Case {
        const char* what;
        // Held by value, because Bytes() returns a reference into a temporary that is gone once
        // the table is built.
        std::string bytes;
    };
    // One byte more than an element name may have.
    const std::string longName(64, 'n');
    // One damaged file a row, laid out by hand.
    // clang-format off
    const Case cases[] = {
        {"negative guide count", LayoutBytes().Int(1).Int(1).Int(-1).Bytes()},
        {"guide count past the end", LayoutBytes().Int(1).Int(1).Int(0x7fffffff).Int(5).Bytes()},
        {"image count past the end", LayoutBytes().Int(1).Int(1).Int(0).Int(0).Int(1000000).Text("a").Bytes()},
        {"text length past the end", LayoutBytes().Int(1).Int(1).Int(0).Int(0).Int(1).Int(50).Bytes() + "ab"},
        {"negative text length", LayoutBytes().Int(1).Int(1).Int(0).Int(0).Int(1).Int(-4).Bytes()},
        {"element name over 63 bytes",
         LayoutBytes().Int(1).Int(1).Int(0).Int(0).Int(0).Int(1).Text("").Int(0).Int(0).Text(longName).Text("").Bytes()},
        {"second text over 70 bytes",
         LayoutBytes().Int(1).Int(1).Int(0).Int(0).Int(0).Int(1).Text("").Int(0).Int(0).Text("e").Text(std::string(71, 't')).Bytes()},
        {"image name over 255 bytes", LayoutBytes().Int(1).Int(1).Int(0).Int(0).Int(1).Text(std::string(256, 'i')).Int(0).Bytes()},
    };
    // clang-format on
    for (const Case& c : cases) {
        folder.Write("bad.lay", c.bytes);
        Layout layout;
        EXPECT_FALSE(layout.LoadLayout("bad.lay", 0, true)) << c.what;
        EXPECT_EQ(layout.ElementCount(), 0) << c.what;
    }
    Layout none;
    EXPECT_FALSE(none.LoadLayout("absent.lay", 0, true));
}

TEST_F(LayoutTest, MovingElementsHoldsPositionsAtTheEndsOfTheIntRange)
{
    folder.Write("far.lay", LayoutFile(960, 640, {}, {}, {}, {{"", INT32_MAX - 5, INT32_MIN + 5, "far", ""}}));
    Layout layout("far.lay", 0, false);
    layout.Translate(100, -100);
    EXPECT_EQ(layout.GetElement("far")->x, INT32_MAX);
    EXPECT_EQ(layout.GetElement("far")->y, INT32_MIN);
    // The move starts from the held position, not from where the element would have been: the 95
    // units lost at the limit are not remembered, so x ends at the maximum less 10.
    layout.Translate(-10, 10);
    EXPECT_EQ(layout.GetElement("far")->x, INT32_MAX - 10);
}
