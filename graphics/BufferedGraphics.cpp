/*
 * Records drawing calls as heap-allocated commands and plays them back later, in the order they
 * were made, into the target image's render texture. The drawing methods here end in Record,
 * directly or through RecordTransformed, which appends one command to mCommands; the renderer is
 * not touched at that point. EndDraw binds the texture and calls Render, which hands the commands
 * one by one to Execute on a temporary Graphics. The list survives EndDraw, so a second EndDraw
 * replays the same picture, and BeginDraw has to come first for a new one.
 */
#include "graphics/BufferedGraphics.h"

#include <cstring>

#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "platform/RenderTexture.h"
#include "platform/Renderer.h"

BufferedGraphics::BufferedCmd::BufferedCmd(int k) : kind(k) {}

BufferedGraphics::BufferedCmd::~BufferedCmd()
{
    delete[] text;
}

// The size falls back to 0 x 0 without a target; recording still works then, but EndDraw returns
// before drawing.
BufferedGraphics::BufferedGraphics(PCImage* target)
    : mWidth(target ? target->GetWidth() : 0), mHeight(target ? target->GetHeight() : 0), mTarget(target)
{}

BufferedGraphics::~BufferedGraphics()
{
    ClearCmdList();
}

void BufferedGraphics::ClearCmdList()
{
    // Deleting a command frees its copied text too, but not the image or font it points to.
    BufferedCmd* cmd = nullptr;
    while (mCommands.PopFirst(&cmd)) delete cmd;
}

void BufferedGraphics::BeginDraw()
{
    ClearCmdList();
}

void BufferedGraphics::SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    mRed = r;
    mGreen = g;
    mBlue = b;
    mAlpha = a;
}

void BufferedGraphics::SetSize(int w, int h)
{
    mWidth = w;
    mHeight = h;
}

// The command joins the list before it is complete: callers fill in the remaining fields through
// the returned pointer, which stays owned by mCommands and must not be deleted. The image pointer
// is kept as given, so the image has to live until the last replay.
BufferedGraphics::BufferedCmd* BufferedGraphics::Record(int kind, PCImage* img, float x, float y)
{
    BufferedCmd* cmd = new BufferedCmd(kind);
    cmd->image = img;
    cmd->x = x;
    cmd->y = y;
    mCommands.Append(cmd);
    return cmd;
}

BufferedGraphics::BufferedCmd* BufferedGraphics::RecordTransformed(int kind, PCImage* img, float x, float y,
                                                                   float angle, float sx, float sy, float ox, float oy)
{
    BufferedCmd* cmd = Record(kind, img, x, y);
    cmd->angle = angle;
    cmd->scaleX = sx;
    cmd->scaleY = sy;
    cmd->offsetX = ox;
    cmd->offsetY = oy;
    return cmd;
}

void BufferedGraphics::DrawImage(PCImage* img, int x, int y)
{
    Record(kImage, img, static_cast<float>(x), static_cast<float>(y));
}

void BufferedGraphics::DrawImageF(PCImage* img, float x, float y)
{
    Record(kImage, img, x, y);
}

void BufferedGraphics::DrawImage(PCImage* img, int x, int y, const Rect& r)
{
    DrawImageF(img, static_cast<float>(x), static_cast<float>(y), r);
}

void BufferedGraphics::DrawImageF(PCImage* img, float x, float y, const Rect& r)
{
    Record(kImagePiece, img, x, y)->rect = r;
}

// Trims 2 pixels from every side of a bordered cel, so a 68 x 68 cel at (68, 0) gives the 64 x 64
// piece at (70, 2).
Rect BufferedGraphics::CelPiece(PCImage* img, const Rect& cel) const
{
    if (!img || !img->HasCelBorder()) return cel;
    return Rect{cel.x + 2, cel.y + 2, cel.w - 4, cel.h - 4};
}

void BufferedGraphics::DrawImageCel(PCImage* img, int x, int y, int col, int row)
{
    DrawImageCelF(img, static_cast<float>(x), static_cast<float>(y), col, row);
}

void BufferedGraphics::DrawImageCelF(PCImage* img, float x, float y, int col, int row)
{
    if (!img) return;
    // Only a real cel has a border to trim; for a column or row outside the grid the rectangle
    // from GetCelRect is used as it comes.
    const bool inRange = col >= 0 && col < img->GetCols() && row >= 0 && row < img->GetRows();
    const Rect cel = img->GetCelRect(col, row);
    // The cel is settled now, as a plain rectangle, so changing the image's grid after this call
    // does not alter the recorded drawing.
    DrawImageF(img, x, y, inRange ? CelPiece(img, cel) : cel);
}

void BufferedGraphics::DrawImageCel(PCImage* img, int x, int y, int cel)
{
    DrawImageCelF(img, static_cast<float>(x), static_cast<float>(y), cel);
}

void BufferedGraphics::DrawImageCelF(PCImage* img, float x, float y, int cel)
{
    if (!img) return;
    // The column test matters when both counts are negative, since their product would then pass
    // for a number of cels.
    const bool inRange = img->GetCols() > 0 && cel >= 0 && cel < img->GetCols() * img->GetRows();
    const Rect piece = img->GetCelRect(cel);
    DrawImageF(img, x, y, inRange ? CelPiece(img, piece) : piece);
}

void BufferedGraphics::DrawImageRotated(PCImage* img, int x, int y, float angle, int ox, int oy)
{
    DrawImageRotatedF(img, static_cast<float>(x), static_cast<float>(y), angle, static_cast<float>(ox),
                      static_cast<float>(oy));
}

void BufferedGraphics::DrawImageRotatedF(PCImage* img, float x, float y, float angle, float ox, float oy)
{
    RecordTransformed(kRotated, img, x, y, angle, 1, 1, ox, oy);
}

void BufferedGraphics::DrawImageRotated(PCImage* img, int x, int y, float angle, const Rect& r, int ox, int oy)
{
    DrawImageRotatedF(img, static_cast<float>(x), static_cast<float>(y), angle, r, static_cast<float>(ox),
                      static_cast<float>(oy));
}

void BufferedGraphics::DrawImageRotatedF(PCImage* img, float x, float y, float angle, const Rect& r, float ox, float oy)
{
    RecordTransformed(kRotatedPiece, img, x, y, angle, 1, 1, ox, oy)->rect = r;
}

void BufferedGraphics::DrawImageScaled(PCImage* img, int x, int y, float sx, float sy, int ox, int oy)
{
    DrawImageScaledF(img, static_cast<float>(x), static_cast<float>(y), sx, sy, static_cast<float>(ox),
                     static_cast<float>(oy));
}

void BufferedGraphics::DrawImageScaledF(PCImage* img, float x, float y, float sx, float sy, float ox, float oy)
{
    RecordTransformed(kScaled, img, x, y, 0, sx, sy, ox, oy);
}

void BufferedGraphics::DrawImageScaled(PCImage* img, int x, int y, float sx, float sy, const Rect& r, int ox, int oy)
{
    DrawImageScaledF(img, static_cast<float>(x), static_cast<float>(y), sx, sy, r, static_cast<float>(ox),
                     static_cast<float>(oy));
}

void BufferedGraphics::DrawImageScaledF(PCImage* img, float x, float y, float sx, float sy, const Rect& r, float ox,
                                        float oy)
{
    RecordTransformed(kScaledPiece, img, x, y, 0, sx, sy, ox, oy)->rect = r;
}

void BufferedGraphics::DrawImageRotatedAndScaled(PCImage* img, int x, int y, float angle, float sx, float sy, int ox,
                                                 int oy)
{
    DrawImageRotatedAndScaledF(img, static_cast<float>(x), static_cast<float>(y), angle, sx, sy, static_cast<float>(ox),
                               static_cast<float>(oy));
}

void BufferedGraphics::DrawImageRotatedAndScaledF(PCImage* img, float x, float y, float angle, float sx, float sy,
                                                  float ox, float oy)
{
    RecordTransformed(kRotatedAndScaled, img, x, y, angle, sx, sy, ox, oy);
}

void BufferedGraphics::DrawImageRotatedAndScaled(PCImage* img, int x, int y, float angle, float sx, float sy,
                                                 const Rect& r, int ox, int oy)
{
    DrawImageRotatedAndScaledF(img, static_cast<float>(x), static_cast<float>(y), angle, sx, sy, r,
                               static_cast<float>(ox), static_cast<float>(oy));
}

void BufferedGraphics::DrawImageRotatedAndScaledF(PCImage* img, float x, float y, float angle, float sx, float sy,
                                                  const Rect& r, float ox, float oy)
{
    RecordTransformed(kRotatedAndScaledPiece, img, x, y, angle, sx, sy, ox, oy)->rect = r;
}

void BufferedGraphics::WriteString(const char* text, int x, int y, int unused, int align)
{
    WriteStringF(text, static_cast<float>(x), static_cast<float>(y), unused, align);
}

void BufferedGraphics::WriteStringF(const char* text, float x, float y, int, int align)
{
    BufferedCmd* cmd = Record(kText, nullptr, x, y);
    // The font is the one set at this moment, so a later SetFont affects only texts written after
    // it.
    cmd->font = mFont;
    cmd->align = align;
    // The caller's buffer may be gone by the time of the replay, so the command keeps its own
    // copy; length + 1 takes the terminating zero along. A null text leaves cmd->text null.
    if (text) {
        const size_t length = strlen(text);
        cmd->text = new char[length + 1];
        memcpy(cmd->text, text, length + 1);
    }
}

void BufferedGraphics::EndDraw()
{
    if (!mTarget) return;
    platform::RenderTexture* target = mTarget->GetRenderTexture();
    if (!target) return;
    // The renderer draws at once, so the replay runs while the target is bound.
    target->BeginWithClear(0, 0, 0, 0);
    Render();
    target->End();
}

void BufferedGraphics::Render()
{
    // Constructing a Graphics resets the shared draw state: it sets normal blending, turns the
    // scissor test off and pops a pushed scale matrix. The separate blend function therefore has
    // to be set after this line, or the constructor would overwrite it.
    Graphics* g = new Graphics(mWidth, mHeight);
    g->SetInvertY(true);
    g->SetColorizeImages(true);
    g->SetColor(255, 255, 255, 255);
    platform::Renderer* renderer = platform::Renderer::Current();
    // Colour blends as usual, while alpha becomes a * (1 - b) + b: half-covered paint over a
    // half-covered pixel gives 0.5 * 0.5 + 0.5 = 0.75, where the plain function would give 0.5 *
    // 0.5 + 0.5 * 0.5 = 0.5.
    if (renderer)
        renderer->SetBlendFuncSeparate(platform::kBlendSrcAlpha, platform::kBlendOneMinusSrcAlpha,
                                       platform::kBlendOneMinusDstAlpha, platform::kBlendOne);
    for (Traverser<BufferedCmd*> t(mCommands); t.Valid(); t.Next()) Execute(g, *t.Value());
    delete g;
    // The blend function is renderer state that outlives g, so the usual one is put back for
    // whatever draws next.
    if (renderer) renderer->SetBlendFunc(platform::kBlendSrcAlpha, platform::kBlendOneMinusSrcAlpha);
}

void BufferedGraphics::Execute(Graphics* g, const BufferedCmd& cmd)
{
    // The colour is saved and put back around every command, so the product below starts from
    // Render's alpha of 255 each time instead of shrinking from command to command.
    const uint8_t saved[4] = {g->GetRed(), g->GetGreen(), g->GetBlue(), g->GetAlpha()};
    // Alpha multiplies as fractions of 255 and rounds down: 255 * 128 / 255 is 128, and 128 * 128
    // / 255 would be 64.
    g->SetColor(cmd.r, cmd.g, cmd.b, static_cast<uint8_t>(g->GetAlpha() * cmd.a / 255));
    switch (cmd.kind) {
        case kImage:
            g->DrawImageF(cmd.image, cmd.x, cmd.y);
            break;
        case kImagePiece:
            g->DrawImageF(cmd.image, cmd.x, cmd.y, cmd.rect);
            break;
        case kRotated:
            g->DrawImageRotatedF(cmd.image, cmd.x, cmd.y, cmd.angle, cmd.offsetX, cmd.offsetY);
            break;
        case kRotatedPiece:
            g->DrawImageRotatedF(cmd.image, cmd.x, cmd.y, cmd.angle, cmd.rect, cmd.offsetX, cmd.offsetY);
            break;
        case kScaled:
            g->DrawImageScaledF(cmd.image, cmd.x, cmd.y, cmd.scaleX, cmd.scaleY, cmd.offsetX, cmd.offsetY);
            break;
        case kScaledPiece:
            g->DrawImageScaledF(cmd.image, cmd.x, cmd.y, cmd.scaleX, cmd.scaleY, cmd.rect, cmd.offsetX, cmd.offsetY);
            break;
        case kRotatedAndScaled:
            g->DrawImageRotatedAndScaledF(cmd.image, cmd.x, cmd.y, cmd.angle, cmd.scaleX, cmd.scaleY, cmd.offsetX,
                                          cmd.offsetY);
            break;
        case kRotatedAndScaledPiece:
            g->DrawImageRotatedAndScaledF(cmd.image, cmd.x, cmd.y, cmd.angle, cmd.scaleX, cmd.scaleY, cmd.rect,
                                          cmd.offsetX, cmd.offsetY);
            break;
        case kText:
            g->SetFont(cmd.font);
            g->WriteStringF(cmd.text, cmd.x, cmd.y, -1, cmd.align);
            break;
        default:
            break;
    }
    g->SetColor(saved[0], saved[1], saved[2], saved[3]);
}
