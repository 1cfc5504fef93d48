/*
 * Checks pictures loaded from files, pictures drawn at run time, and the ways a part of a picture
 * is chosen. Tests write small PNG files into the fixture's folder, load them as PCImage and look
 * at sizes, rectangles or drawn pixels. Parts come either from a regular grid of cels or from
 * named atlas rectangles, and an index or name that does not fit gives the whole image. Images of
 * one file share a texture through the cache. The reference count, the resolution extension and
 * the Board folders are shared by all images, so their order of use matters.
 */
#include "graphics/PCImage.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/RenderTexture.h"
#include "platform/Texture2D.h"
#include "platform/TextureCache.h"
#include "tests/graphics/GraphicsFixture.h"

using namespace testing_gl;

using PCImageTest = GraphicsTest;

TEST_F(PCImageTest, LoadsFromTheResourceFolderOrStaysInvalid)
{
    // Images that already exist are counted too, so the test compares with this starting value. An
    // image whose file is missing counts like any other.
    const int alive = PCImage::sRefCount;
    auto image = SolidImage("pic.png", 6, 3, kRed);
    EXPECT_TRUE(image->IsValid());
    EXPECT_FALSE(image->IsHomeMade());
    EXPECT_EQ(image->GetRealWidth(), 6);
    EXPECT_EQ(image->GetHeight(), 3);
    EXPECT_EQ(image->GetCelWidth(0), 6);
    EXPECT_FLOAT_EQ(image->GetSourceRect().w, 6);
    EXPECT_EQ(PCImage::sRefCount, alive + 1);

    PCImage missing("none.png", 0, false);
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.GetRealWidth(), 0);
    g->DrawImage(&missing, 0, 0);  // draws nothing, and does not fail
    EXPECT_EQ(PCImage::sRefCount, alive + 2);
}

// A downloaded picture is kept only when it decodes (the news screen asks):
// a sound header over damaged data is found out when the image is asked.
TEST_F(PCImageTest, APictureThatDoesNotDecodeIsInvalid)
{
    testing_gl::WritePNG(folder, "good.png", 32, 32, [](int x, int) { return Rgba{x * 8, 0, 0, 255}; });
    std::string bytes = folder.Read("good.png");
    ASSERT_FALSE(bytes.empty());
    // The half that stays must still cover the PNG signature and header, the first 33 bytes, or
    // this would test a bad header instead of damaged pixel data.
    bytes.resize(bytes.size() / 2);
    folder.Write("half.png", bytes);
    PCImage half("half.png", 0, false);
    EXPECT_FALSE(half.IsValid());
    // The same picture uncut, to show that the cut alone made the other invalid.
    PCImage good("good.png", 0, false);
    EXPECT_TRUE(good.IsValid());
}

TEST_F(PCImageTest, LoadsFromTheDataAndCacheFolders)
{
    TempFolder data;
    testing_gl::WritePNG(data, "news.png", 2, 2, [](int, int) { return kGreen; });
    Board::SetDataFolder(data.Path().c_str());
    Board::SetCacheFolder(data.Path().c_str());
    // Data and cache point to the same folder here, and the resource folder has no news.png, so
    // only the folder kind decides whether the file is found.
    PCImage fromData(PCImage::kDataFolder, "news.png", 0, false);
    PCImage fromCache(PCImage::kCacheFolder, "news.png", 0, false);
    PCImage fromResources(PCImage::kResourceFolder, "news.png", 0, false);
    EXPECT_TRUE(fromData.IsValid());
    EXPECT_TRUE(fromCache.IsValid());
    EXPECT_FALSE(fromResources.IsValid());
}

TEST_F(PCImageTest, CelGridSizes)
{
    auto wide = SolidImage("wide.png", 288, 128, kRed);
    wide->SetCols(9, false, false);
    EXPECT_EQ(wide->GetCelWidth(0), 32);
    // No columns gives a width of 0 instead of a division by zero.
    wide->SetCols(0, false, false);
    EXPECT_EQ(wide->GetCelWidth(0), 0);

    auto grid = SolidImage("grid.png", 192, 128, kRed);
    grid->SetCols(3, true, false);
    // The border asked for with the columns applies to the height as well, although this call
    // passes false: 128 / 2 - 2 * 2 = 60.
    grid->SetRows(2, false, false);
    EXPECT_EQ(grid->GetCelWidth(0), 60);  // 64 less the border on both sides
    EXPECT_EQ(grid->GetCelHeight(0), 60);
    // Three columns by two rows give the cels 0 to 5, so 6 is already past the end.
    const Rect whole = grid->GetCelRect(6);
    EXPECT_FLOAT_EQ(whole.w, 192);
    EXPECT_FLOAT_EQ(whole.h, 128);
    // Cel 5 lies in column 2, row 1, so it starts at (2 * 64, 1 * 64). The rectangle is the full
    // 64 x 64 cell with its border, unlike the 60 that GetCelWidth reports.
    const Rect last = grid->GetCelRect(5);
    EXPECT_FLOAT_EQ(last.x, 128);
    EXPECT_FLOAT_EQ(last.y, 64);
    EXPECT_FLOAT_EQ(last.w, 64);
    EXPECT_FLOAT_EQ(grid->GetCelRect(3, 0).w, 192);  // out of range: whole image
}

TEST_F(PCImageTest, ResolutionExtensionGoesBeforeTheEnding)
{
    struct Case {
        const char* name;
        bool flag;
        const char* want;
    };
    // The extension goes in before the last dot, and a name without a dot is left alone even when
    // the flag is set.
    PCImage::SetResolutionExtension("@2x");
    const Case cases[] = {
        {"GameResources/images/glint.png", true, "GameResources/images/glint@2x.png"},
        {"GameResources/images/glint.png", false, "GameResources/images/glint.png"},
        {"a.b.png", true, "a.b@2x.png"},
        {"noending", true, "noending"},
    };
    for (const Case& c : cases) {
        char out[256];
        PCImage::BuildFileName(out, sizeof out, c.name, c.flag);
        EXPECT_STREQ(out, c.want);
    }

    testing_gl::WritePNG(folder, "pic.png", 2, 2, [](int, int) { return kRed; });
    testing_gl::WritePNG(folder, "pic@2x.png", 4, 4, [](int, int) { return kBlue; });
    PCImage sharp("pic.png", 0, true);
    EXPECT_EQ(sharp.GetRealWidth(), 4);

    PCImage::SetResolutionExtension("-a-very-long-extension");
    EXPECT_EQ(strlen(PCImage::GetResolutionExtension()), 15u);
    // With an empty extension the flag has no effect, and the plain file is found again.
    PCImage::SetResolutionExtension("");
    PCImage plain("pic.png", 0, true);
    EXPECT_EQ(plain.GetRealWidth(), 2);
}

TEST_F(PCImageTest, ImagesOfOneFileShareATextureUntilTheLastGoes)
{
    auto first = SolidImage("shared.png", 4, 4, kGreen);
    auto second = std::make_unique<PCImage>("shared.png", 0, false);
    EXPECT_EQ(first->GetTexture(), second->GetTexture());
    EXPECT_NE(platform::TextureCache::Shared().Find("shared.png"), nullptr);

    first.reset();  // drops the cache entry; the second keeps its own reference
    EXPECT_EQ(platform::TextureCache::Shared().Find("shared.png"), nullptr);
    g->DrawImage(second.get(), 0, 0);
    EXPECT_TRUE(Near(Pixel(1, 1), kGreen));
}

TEST_F(PCImageTest, HomeMadeImageStartsWhiteAtAQuarterAndDrawsRightSideUp)
{
    PCImage picture(16, 8);
    EXPECT_TRUE(picture.IsHomeMade());
    // IsValid speaks only of loaded files, so a false answer does not mean that there is nothing
    // to draw.
    EXPECT_FALSE(picture.IsValid());  // it has no loaded texture
    ASSERT_NE(picture.GetTexture(), nullptr);
    // Until End, pixels are read from the picture's own texture and not from the window.
    picture.GetRenderTexture()->Begin();
    EXPECT_TRUE(Near(Pixel(3, 3, 8), {255, 255, 255, 64}));
    picture.GetRenderTexture()->End();

    // Drawing between BeginDraw and EndDraw goes into the picture; it has to be closed before the
    // picture itself is drawn to the window.
    picture.BeginDraw(g.get());
    g->SetColor(255, 0, 0, 255);
    g->FillRect(0, 0, 16, 2);  // the top two rows, in the picture's own units
    picture.EndDraw(g.get());

    g->DrawImage(&picture, 0, 0);
    // OpenGL counts the rows of a render texture from the bottom, so without a flip the red rows
    // would appear at 6 and 7.
    EXPECT_TRUE(Near(Pixel(5, 0), kRed));
    EXPECT_TRUE(Near(Pixel(5, 1), kRed));
    EXPECT_TRUE(Near(Pixel(5, 7), {64, 64, 64, 255}));  // a quarter of white over black
    EXPECT_TRUE(Near(Pixel(5, 8), kBlack));
}

// Gives the atlas tests one small sheet whose three colours show which rectangle was drawn. Each
// test writes its own description file and loads it into the sheet.
class AtlasTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        // 8 x 4: a red 4 x 4 gem on the left; a green star in the top right
        // quarter over a blue bottom right quarter.
        sheet = MakeImage("sheet.png", 8, 4, [](int x, int y) { return x < 4 ? kRed : (y < 2 ? kGreen : kBlue); });
    }
    std::unique_ptr<PCImage> sheet;
};

TEST_F(AtlasTest, ReadsEveryLineWithANameInFileOrder)
{
    folder.Write("sheet.xml",
                 "<atlas image=\"sheet.png\">\n"
                 "  <piece name=\"gem.png\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>\n"
                 "  <piece height=\"2\" width=\"4\" y=\"0\" x=\"4\" name=\"star.big.png\"/>\n"
                 "  <piece named=\"skipped.png\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>\n"
                 "</atlas>\n");
    ASSERT_TRUE(sheet->LoadAtlas("sheet.xml", false));
    ASSERT_EQ(sheet->GetAtlasCount(), 2);
    // The piece's name ends at its first dot, so star.big.png becomes star; file endings, by
    // contrast, are found at the last dot.
    EXPECT_STREQ(sheet->GetAtlasPiece(1)->mName, "star");
    EXPECT_EQ(sheet->GetAtlasIndex("gem"), 0);
    EXPECT_EQ(sheet->GetAtlasIndex("Gem"), -1);
    EXPECT_TRUE(sheet->HasAtlasRect("star"));
    EXPECT_EQ(sheet->GetAtlasWidth(1), 4);
    EXPECT_EQ(sheet->GetAtlasHeight(1), 2);
    EXPECT_EQ(sheet->GetAtlasWidth(5), 8);
    EXPECT_EQ(sheet->GetCelWidth(1), 4);
    EXPECT_FLOAT_EQ(sheet->GetAtlasRect(1).x, 4);
    EXPECT_FLOAT_EQ(sheet->GetAtlasRect("missing").w, 8);  // the whole image
    EXPECT_FLOAT_EQ(sheet->GetAtlasRect("missing").h, 4);
}

TEST_F(AtlasTest, PiecesDrawTheirRectangleAndOutliveTheAtlas)
{
    folder.Write("sheet.xml", "<p name=\"star.png\" x=\"4\" y=\"0\" width=\"4\" height=\"2\"/>\n");
    ASSERT_TRUE(sheet->LoadAtlas("sheet.xml", false));
    auto star = std::make_unique<PCImage>(sheet.get(), "star");
    // There is no piece 7, so this image covers the whole sheet.
    PCImage whole(sheet.get(), 7);
    EXPECT_EQ(star->GetRealWidth(), 4);
    EXPECT_EQ(star->GetRealHeight(), 2);
    EXPECT_EQ(star->GetParent(), sheet.get());
    EXPECT_EQ(whole.GetRealWidth(), 8);

    // The pieces keep the texture and their own rectangle, so they can still be drawn once the
    // sheet is gone.
    sheet.reset();
    g->DrawImage(star.get(), 0, 0);
    EXPECT_TRUE(Near(Pixel(0, 0), kGreen));
    EXPECT_TRUE(Near(Pixel(3, 1), kGreen));
    // Just below and just right of the 4 x 2 piece, to show that nothing else of the sheet is
    // drawn.
    EXPECT_TRUE(Near(Pixel(0, 2), kBlack));
    EXPECT_TRUE(Near(Pixel(4, 0), kBlack));
}

TEST_F(AtlasTest, MissingAndDamagedDescriptionsNeitherCrashNorInvent)
{
    // The message goes to standard output, so it is captured to be compared; it ends without a
    // line break.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(sheet->LoadAtlas("absent.xml", false));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "COULD NOT LOAD ATLAS absent.xml");
    EXPECT_EQ(sheet->GetAtlasCount(), 0);

    std::string damaged = "<p name=\"" + std::string(300, 'n') + "\" x=\"1\"/>\n";  // over-long line and name
    damaged += "<p name=\"half x=\"2\n";                                            // unclosed quotes, no sizes
    damaged += "<p name=\"junk\" x=\"abc\" y=\"-3\" width=\"99999999999\" height=\"\"/>\n";
    damaged += std::string(5000, 'x') + "\n";
    // Added as a single character, because appending a string literal would stop at the NUL and
    // add nothing.
    damaged.push_back('\0');  // a stray NUL ends the text of its line
    damaged += "\n<p name=\"after.png\" x=\"1\" y=\"1\" width=\"1\" height=\"1\"/>";
    folder.Write("bad.xml", damaged);
    EXPECT_TRUE(sheet->LoadAtlas("bad.xml", false));
    // How many damaged lines become pieces is left open; what counts is that names stay below 64
    // characters, even the one of 300.
    for (int i = 0; i < sheet->GetAtlasCount(); ++i) EXPECT_LT(strlen(sheet->GetAtlasPiece(i)->mName), 64u);
    // The last line has no line break at its end and follows the NUL and the over-long line, so
    // finding it last shows that reading went on to the end.
    EXPECT_EQ(sheet->GetAtlasIndex("after"), sheet->GetAtlasCount() - 1);
}

TEST_F(AtlasTest, NumbersPastAnyTextureAreHeldSoPiecesKeepWholeSizes)
{
    folder.Write("huge.xml", "<p name=\"far\" x=\"-2147483648\" y=\"0\" width=\"2147483647\" height=\"70000\"/>\n");
    ASSERT_TRUE(sheet->LoadAtlas("huge.xml", false));
    const Rect rect = sheet->GetAtlasRect("far");
    // The limit of 65536 is a power of two and exact as a float, so these can be compared for
    // equality. The unheld 2147483647 would round up to 2147483648, which no longer fits an int.
    EXPECT_EQ(rect.x, -65536.0f);
    EXPECT_EQ(rect.w, 65536.0f);
    EXPECT_EQ(rect.h, 65536.0f);
    EXPECT_EQ(sheet->GetAtlasPiece(0)->mCelWidth, 65536);
    PCImage piece(sheet.get(), "far");
    EXPECT_EQ(piece.GetRealWidth(), 65536);
}
