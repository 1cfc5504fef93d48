// The image-drawing family of Graphics: placement, cels, the pivot family,
// whole-canvas and whole-texture draws, the gauge and the pie slice.

#include <cmath>

#include "base/Math.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "platform/Renderer.h"
#include "platform/Texture2D.h"

using platform::Mat4;

namespace {

platform::Renderer* TheRenderer()
{
    return platform::Renderer::Current();
}

// Identity with x' = x + shx * y and y' = y + shy * x.
Mat4 Shearing(float shx, float shy)
{
    Mat4 m = Mat4::Identity();
    m.m[4] = shx;
    m.m[1] = shy;
    return m;
}

}  // namespace

Rect Graphics::WholeImage(PCImage* img) const
{
    const Rect& source = img->GetSourceRect();
    return Rect{0, 0, source.w, source.h};
}

void Graphics::DrawPiece(PCImage* img, const Rect& r, const Mat4& placement)
{
    platform::Renderer* renderer = TheRenderer();
    if (!renderer || !img) return;
    platform::Texture2D* texture = img->GetTexture();
    if (!texture) return;
    const Rect& source = img->GetSourceRect();
    renderer->Matrices().Push();
    renderer->Matrices().Multiply(placement);
    renderer->DrawAtPoint(texture, 0, 0, platform::TexelRect{source.x + r.x, source.y + r.y, r.w, r.h},
                          platform::Color4F{mImageColor[0], mImageColor[1], mImageColor[2], mImageColor[3]},
                          img->IsHomeMade());
    renderer->Matrices().Pop();
}

void Graphics::DrawTopLeft(PCImage* img, float x, float y, const Rect& r, float drawnHeight)
{
    float top = mCoordScaleY * y + mTranslateY;
    if (mInvertY) top = mHeight - top - drawnHeight;
    DrawPiece(img, r, Mat4::Translation(PlaceX(x), top, 0));
}

void Graphics::DrawImage(PCImage* img, int x, int y)
{
    if (!img) return;
    DrawTopLeft(img, static_cast<float>(x), static_cast<float>(y), WholeImage(img),
                static_cast<float>(img->GetRealHeight()));
}

void Graphics::DrawImage(PCImage* img, int x, int y, const Rect& r)
{
    DrawTopLeft(img, static_cast<float>(x), static_cast<float>(y), r, r.h);
}

void Graphics::DrawImageF(PCImage* img, float x, float y)
{
    if (!img) return;
    DrawTopLeft(img, x, y, WholeImage(img), static_cast<float>(img->GetRealHeight()));
}

void Graphics::DrawImageF(PCImage* img, float x, float y, const Rect& r)
{
    DrawTopLeft(img, x, y, r, r.h);
}

void Graphics::DrawImageCentered(PCImage* img, int x, int y)
{
    if (!img) return;
    DrawImage(img, x - img->GetWidth() / 2, y - img->GetHeight() / 2);
}

void Graphics::DrawImageCentered(PCImage* img, int x, int y, const Rect& r)
{
    DrawImage(img, static_cast<int>(x - r.w * 0.5f), static_cast<int>(y - r.h * 0.5f), r);
}

void Graphics::DrawImageCenteredF(PCImage* img, float x, float y)
{
    if (!img) return;
    DrawImageF(img, x - img->GetWidth() * 0.5f, y - img->GetHeight() * 0.5f);
}

void Graphics::DrawImageCenteredF(PCImage* img, float x, float y, const Rect& r)
{
    // Lands on whole units: the position is truncated like the integer form.
    DrawImage(img, static_cast<int>(x - r.w * 0.5f), static_cast<int>(y - r.h * 0.5f), r);
}

Rect Graphics::CelRect(PCImage* img, int col, int row, bool* inRange) const
{
    *inRange = img && col >= 0 && col < img->GetCols() && row >= 0 && row < img->GetRows();
    if (!*inRange) return Rect{0, 0, 0, 0};
    Rect cel = img->GetCelRect(col, row);
    if (img->HasCelBorder()) cel = Rect{cel.x + 2, cel.y + 2, cel.w - 4, cel.h - 4};
    return cel;
}

void Graphics::DrawImageCel(PCImage* img, int x, int y, int col, int row)
{
    bool inRange;
    const Rect cel = CelRect(img, col, row, &inRange);
    if (inRange) DrawImage(img, x, y, cel);
}

void Graphics::DrawImageCel(PCImage* img, int x, int y, int cel)
{
    if (!img || img->GetCols() <= 0 || cel < 0 || cel >= img->GetCols() * img->GetRows()) return;
    DrawImageCel(img, x, y, cel % img->GetCols(), cel / img->GetCols());
}

void Graphics::DrawImageCelF(PCImage* img, float x, float y, int col, int row)
{
    bool inRange;
    const Rect cel = CelRect(img, col, row, &inRange);
    if (inRange) DrawImageF(img, x, y, cel);
}

void Graphics::DrawImageCelF(PCImage* img, float x, float y, int cel)
{
    if (!img || img->GetCols() <= 0 || cel < 0 || cel >= img->GetCols() * img->GetRows()) return;
    DrawImageCelF(img, x, y, cel % img->GetCols(), cel / img->GetCols());
}

void Graphics::DrawAboutPivot(PCImage* img, float x, float y, const Rect& r, float halfW, float halfH, float ox,
                              float oy, const Mat4& transform)
{
    const Mat4 placement = Mat4::Translation(PlaceX(x), PlaceY(y), 0) * transform *
                           Mat4::Translation(-halfW - mCoordScaleX * ox, mCoordScaleY * oy - halfH, 0);
    DrawPiece(img, r, placement);
}

void Graphics::DrawImageRotated(PCImage* img, int x, int y, float angle, int ox, int oy)
{
    DrawImageRotatedF(img, static_cast<float>(x), static_cast<float>(y), angle, static_cast<float>(ox),
                      static_cast<float>(oy));
}

void Graphics::DrawImageRotated(PCImage* img, int x, int y, float angle, const Rect& r, int ox, int oy)
{
    DrawImageRotatedF(img, static_cast<float>(x), static_cast<float>(y), angle, r, static_cast<float>(ox),
                      static_cast<float>(oy));
}

void Graphics::DrawImageRotatedF(PCImage* img, float x, float y, float angle, float ox, float oy)
{
    if (!img) return;
    DrawImageRotatedF(img, x, y, angle, WholeImage(img), ox, oy);
}

void Graphics::DrawImageRotatedF(PCImage* img, float x, float y, float angle, const Rect& r, float ox, float oy)
{
    DrawAboutPivot(img, x, y, r, r.w / 2, r.h / 2, ox, oy, Mat4::RotationZ(Radians(angle)));
}

void Graphics::DrawImageScaled(PCImage* img, int x, int y, float sx, float sy, int ox, int oy)
{
    DrawImageScaledF(img, static_cast<float>(x), static_cast<float>(y), sx, sy, static_cast<float>(ox),
                     static_cast<float>(oy));
}

void Graphics::DrawImageScaled(PCImage* img, int x, int y, float sx, float sy, const Rect& r, int ox, int oy)
{
    DrawImageScaledF(img, static_cast<float>(x), static_cast<float>(y), sx, sy, r, static_cast<float>(ox),
                     static_cast<float>(oy));
}

void Graphics::DrawImageScaledF(PCImage* img, float x, float y, float sx, float sy, float ox, float oy)
{
    if (!img) return;
    DrawImageScaledF(img, x, y, sx, sy, WholeImage(img), ox, oy);
}

void Graphics::DrawImageScaledF(PCImage* img, float x, float y, float sx, float sy, const Rect& r, float ox, float oy)
{
    DrawAboutPivot(img, x, y, r, r.w / 2, r.h / 2, ox, oy, Mat4::Scaling(sx, sy, 1));
}

void Graphics::DrawImageRotatedAndScaled(PCImage* img, int x, int y, float angle, float sx, float sy, int ox, int oy)
{
    if (!img) return;
    // This form halves the real size as integers.
    DrawAboutPivot(img, static_cast<float>(x), static_cast<float>(y), WholeImage(img),
                   static_cast<float>(img->GetRealWidth() / 2), static_cast<float>(img->GetRealHeight() / 2),
                   static_cast<float>(ox), static_cast<float>(oy),
                   Mat4::RotationZ(Radians(angle)) * Mat4::Scaling(sx, sy, 1));
}

void Graphics::DrawImageRotatedAndScaled(PCImage* img, int x, int y, float angle, float sx, float sy, const Rect& r,
                                         int ox, int oy)
{
    DrawImageRotatedAndScaledF(img, static_cast<float>(x), static_cast<float>(y), angle, sx, sy, r,
                               static_cast<float>(ox), static_cast<float>(oy));
}

void Graphics::DrawImageRotatedAndScaledF(PCImage* img, float x, float y, float angle, float sx, float sy, float ox,
                                          float oy)
{
    if (!img) return;
    DrawImageRotatedAndScaledF(img, x, y, angle, sx, sy, WholeImage(img), ox, oy);
}

void Graphics::DrawImageRotatedAndScaledF(PCImage* img, float x, float y, float angle, float sx, float sy,
                                          const Rect& r, float ox, float oy)
{
    DrawAboutPivot(img, x, y, r, r.w / 2, r.h / 2, ox, oy, Mat4::RotationZ(Radians(angle)) * Mat4::Scaling(sx, sy, 1));
}

void Graphics::DrawImageShearedF(PCImage* img, float x, float y, float shx, float shy, float ox, float oy)
{
    if (!img) return;
    DrawImageShearedF(img, x, y, shx, shy, WholeImage(img), ox, oy);
}

void Graphics::DrawImageShearedF(PCImage* img, float x, float y, float shx, float shy, const Rect& r, float ox,
                                 float oy)
{
    DrawAboutPivot(img, x, y, r, r.w / 2, r.h / 2, ox, oy, Shearing(shx, shy));
}

void Graphics::DrawImageShearedAndScaledF(PCImage* img, float x, float y, float shx, float shy, float sx, float sy,
                                          float ox, float oy)
{
    if (!img) return;
    DrawImageShearedAndScaledF(img, x, y, shx, shy, sx, sy, WholeImage(img), ox, oy);
}

void Graphics::DrawImageShearedAndScaledF(PCImage* img, float x, float y, float shx, float shy, float sx, float sy,
                                          const Rect& r, float ox, float oy)
{
    DrawAboutPivot(img, x, y, r, r.w / 2, r.h / 2, ox, oy, Shearing(shx, shy) * Mat4::Scaling(sx, sy, 1));
}

void Graphics::DrawImageScaledTL(PCImage* img, int x, int y, float sx, float sy)
{
    DrawImageScaledTLF(img, static_cast<float>(x), static_cast<float>(y), sx, sy);
}

void Graphics::DrawImageScaledTL(PCImage* img, int x, int y, float sx, float sy, const Rect& r)
{
    DrawImageScaledTLF(img, static_cast<float>(x), static_cast<float>(y), sx, sy, r);
}

void Graphics::DrawImageScaledTLF(PCImage* img, float x, float y, float sx, float sy)
{
    if (!img) return;
    DrawImageScaledF(img, x + img->GetWidth() * sx * 0.5f, y + img->GetHeight() * sy * 0.5f, sx, sy, 0, 0);
}

void Graphics::DrawImageScaledTLF(PCImage* img, float x, float y, float sx, float sy, const Rect& r)
{
    float top = mCoordScaleY * y + mTranslateY;
    if (mInvertY) top = mHeight - top - r.h * sy;
    DrawPiece(img, r, Mat4::Translation(PlaceX(x), top, 0) * Mat4::Scaling(sx, sy, 1));
}

void Graphics::DrawImageScaledTLFWithIntTranslate(PCImage* img, float x, float y, float sx, float sy, const Rect& r)
{
    DrawImageScaledTLF(img, x, y, sx, sy, r);
}

void Graphics::DrawScreen(PCImage* img)
{
    if (!img || img->GetRealWidth() == 0 || img->GetRealHeight() == 0) return;
    DrawPiece(img, WholeImage(img),
              Mat4::Scaling(static_cast<float>(mWidth) / img->GetRealWidth(),
                            static_cast<float>(mHeight) / img->GetRealHeight(), 1));
}

void Graphics::DrawBackgroundImage(PCImage* img, int, int)
{
    DrawScreen(img);
}

void Graphics::DrawTexture(platform::Texture2D* texture, int x, int y)
{
    platform::Renderer* renderer = TheRenderer();
    if (!renderer || !texture) return;
    const int left = static_cast<int>(mTranslateX + static_cast<int>(mCoordScaleX * x));
    int bottom = static_cast<int>(mTranslateY + static_cast<int>(mCoordScaleY * y));
    if (mInvertY) bottom = mHeight - bottom;
    renderer->DrawAtPoint(texture, static_cast<float>(left), static_cast<float>(bottom),
                          platform::Color4F{mImageColor[0], mImageColor[1], mImageColor[2], mImageColor[3]}, false);
}

void Graphics::DrawTextureF(platform::Texture2D* texture, float x, float y)
{
    platform::Renderer* renderer = TheRenderer();
    if (!renderer || !texture) return;
    renderer->DrawAtPoint(texture, PlaceX(x), PlaceY(y),
                          platform::Color4F{mImageColor[0], mImageColor[1], mImageColor[2], mImageColor[3]}, false);
}

void Graphics::DrawPercentFromBottom(PCImage* first, PCImage* second, float x, float y, float p)
{
    if (!first || !second) return;
    const float height = static_cast<float>(first->GetRealHeight());
    const float d = (1.0f - p) * height;
    const float left = PlaceX(x);
    float bottom = mCoordScaleY * y + mTranslateY;
    if (mInvertY) bottom = mHeight - bottom - height;

    const Rect& top = first->GetSourceRect();
    DrawPiece(first, Rect{0, 0, top.w, d}, Mat4::Translation(left, bottom + height - d, 0));
    const Rect& rest = second->GetSourceRect();
    DrawPiece(second, Rect{0, d, rest.w, rest.h - d}, Mat4::Translation(left, bottom, 0));
}

namespace {

// The point where the ray from the centre at angle theta leaves the unit
// square, in (u, v) with v down; and which edge: 0 right, 1 bottom, 2 left,
// 3 top.
int EdgeFromAngle(float theta)
{
    theta = std::fmod(theta, kTwoPi);
    if (theta < 0) theta += kTwoPi;
    if (theta >= 7 * kPi / 4 || theta < kPi / 4) return 0;
    if (theta < 3 * kPi / 4) return 1;
    if (theta < 5 * kPi / 4) return 2;
    return 3;
}

void EdgeUVFromAngle(float theta, float* u, float* v)
{
    switch (EdgeFromAngle(theta)) {
        case 0:
            *u = 1;
            *v = 0.5f + 0.5f * std::tan(theta);
            break;
        case 1:
            *u = 0.5f + 0.5f / std::tan(theta);
            *v = 1;
            break;
        case 2:
            *u = 0;
            *v = 0.5f - 0.5f * std::tan(theta);
            break;
        default:
            *u = 0.5f - 0.5f / std::tan(theta);
            *v = 0;
            break;
    }
}

}  // namespace

void Graphics::DrawImagePieF(PCImage* img, float x, float y, float a0, float a1)
{
    platform::Renderer* renderer = TheRenderer();
    if (!renderer || !img) return;
    float lo = Radians(a0 < a1 ? a0 : a1);
    float hi = Radians(a0 < a1 ? a1 : a0);
    if (hi - lo <= 0) return;
    if (hi - lo > kTwoPi) hi = lo + kTwoPi;

    constexpr int kMax = platform::Renderer::kMaxFanVertices;
    float u[kMax], v[kMax];
    int count = 0;
    u[count] = 0.5f;
    v[count++] = 0.5f;
    EdgeUVFromAngle(lo, &u[count], &v[count]);
    ++count;
    // A vertex on every square corner inside the sector.
    const float step = kPi / 4;
    int corners = 0;
    float below = std::fmod(lo, step);  // lo mod step, never negative
    if (below < 0) below += step;
    for (float c = lo + step - below; c < hi && corners < kMax - 2; c += step, ++corners) {
        EdgeUVFromAngle(c, &u[count], &v[count]);
        ++count;
    }
    if (corners < kMax - 2) {
        EdgeUVFromAngle(hi, &u[count], &v[count]);
        ++count;
    }

    const Rect& source = img->GetSourceRect();
    float positions[2 * kMax], texCoords[2 * kMax];
    for (int i = 0; i < count; ++i) {
        positions[2 * i] = x + u[i] * img->GetWidth();
        float py = y + v[i] * img->GetHeight();
        if (mInvertY) py = mHeight - py;
        positions[2 * i + 1] = py;
        texCoords[2 * i] = source.x + u[i] * source.w;
        texCoords[2 * i + 1] = source.y + v[i] * source.h;
    }
    renderer->DrawTriangleFan(img->GetTexture(), count, positions, texCoords,
                              platform::Color4F{mImageColor[0], mImageColor[1], mImageColor[2], mImageColor[3]});
}
