// The scene's side that faces the platform: initialisation, drawing through
// the engine's matrices, window size changes and destruction.
#include "framework/BoardScene.h"

#include "framework/Board.h"
#include "framework/BoardStatics.h"
#include "framework/DDialog.h"
#include "framework/FadeTransition.h"
#include "framework/SaveNotice.h"
#include "framework/StateDump.h"
#include "framework/VirtualScreen.h"
#include "graphics/Graphics.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "services/RateManager.h"
#include "sound/SoundManager.h"

namespace {

// The drawing context has the virtual screen's size: one unit per unit.
constexpr int kCanvasWidth = kVirtualWidth;
constexpr int kCanvasHeight = kVirtualHeight;

}  // namespace

bool BoardScene::init()
{
    // Touches and keys: the platform calls the handlers of this scene.
    const platform::Size pixels = platform::Director::Get().GetWinSizeInPixels();
    setWindowSize(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // Without a window yet the window is taken to match the virtual screen.
    if (mRealWidth <= 0 || mRealHeight <= 0) setWindowSize(kVirtualWidth, kVirtualHeight);

    Board::SetBoardScene(this);
    // Before the first save (the device identity, in the statics).
    ShowSaveTroubleNotices();
    SetupBoardStatics();
    RateManager::OnResume();
    Board::SetRealSize(mRealWidth, mRealHeight);
    Board::SetSize(kVirtualWidth, kVirtualHeight);
    Board::SetResToVirtual(static_cast<float>(kVirtualWidth) / kCanvasWidth,
                           static_cast<float>(kVirtualHeight) / kCanvasHeight);

    mGraphics = new Graphics(kCanvasWidth, kCanvasHeight);
    mGraphics->SetInvertY(true);
    mGraphics->SetCoordinateScale(static_cast<float>(kVirtualWidth) / kCanvasWidth,
                                  static_cast<float>(kVirtualHeight) / kCanvasHeight);
    mGraphics->SetDisplayScale(mDrawScaleX, mDrawScaleY);

    mTouchDown = false;
    mTouchX = mTouchY = 0;
    mFrameCount = 0;
    mLastFPSTime = Board::GetGlobalTimeMS();
    mFPS = 0;

    delete mTransition;
    mTransition = new FadeTransition();
    SoundManager::Init();
    InstallStateDump();

    if (mFirstBoard) {
        mTopBoard = mFirstBoard();
        if (mTopBoard) mTopBoard->UpdateF(0.01f);
    }
    return true;
}

void BoardScene::windowSizeChanged(int pixelWidth, int pixelHeight)
{
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    setWindowSize(pixelWidth, pixelHeight);
    Board::SetRealSize(mRealWidth, mRealHeight);
    if (mGraphics) mGraphics->SetDisplayScale(mDrawScaleX, mDrawScaleY);
}

void BoardScene::draw(const platform::Mat4& transform)
{
    if (!mGraphics) return;
    platform::MatrixStack& matrices = platform::Director::Get().GetMatrixStack();
    matrices.Push();
    matrices.Load(transform);
    matrices.Scale(mDrawScaleX, mDrawScaleY, 1);
    mGraphics->ResetDraw();
    drawBoards(mGraphics);
    matrices.Pop();
    countFrame(Board::GetGlobalTimeMS());
}

void BoardScene::drawDialog(Graphics* g)
{
    const float x = static_cast<float>(mDialog->mOffsetX);
    const float y = static_cast<float>(mDialog->mOffsetY);
    g->Translate(x, y);
    mDialog->Draw(g);
    mDialog->mKeyFocus.Draw(mDialog, g);
    g->Translate(-x, -y);
}

BoardScene::~BoardScene()
{
    platform::Log("BOARDSCENE DESTROYED");
    // Boards that go now no longer reach this scene through the statics.
    if (Board::GetBoardScene() == this) Board::SetBoardScene(nullptr);
    SoundManager::Terminate();
    deleteAllBoards();
    delete mGraphics;
    mGraphics = nullptr;
    delete mTransition;
    mTransition = nullptr;
}
