/*
 * Turns the list's reported movements into the states of two pull tips, a slide-in button and a
 * shadow strip. Moved records where the content stands and passes each move on to Dragging or
 * Scrolled; DragEnded starts the work that a pull has armed. A tip goes from None to WaitRelease
 * to WaitLoad, and the top one passes through Loaded before it returns to None. The data source
 * does the waiting and calls back, after which the rows are bound again.
 */
#include "recognition/wall/ReconWallListController.h"

#include "engine/Clock.h"
#include "engine/Tween.h"
#include "recognition/wall/ReconWallDataSource.h"

#include <cmath>

namespace Reco {

ReconWallListController::ReconWallListController(ReconWallDataSource* source, std::function<void()> rebind,
                                                 QObject* parent)
    : QObject(parent)
    , m_source(source)
    , m_rebind(std::move(rebind))
{
}

void ReconWallListController::Dragging(double pullDown, double pullUp, double value)
{
    // The first report of a drag freezes both rooms. The copies must be taken before `held` is
    // set, because from then on headerRoom and footerRoom read the copies.
    if (!*held) {
        m_heldHeaderRoom = *headerRoom;
        m_heldFooterRoom = *footerRoom;
        held = true;
    }
    if (*m_source->mTotalDataCount > 0) {
        // A tip that is loading or has just loaded is left alone, so a new pull can't start a
        // second request over it. A pull that shrinks again before release disarms the tip.
        if (*topTip == None || *topTip == WaitRelease) {
            if (pullDown > mLoadingTipItemHeight1)
                topTip = WaitRelease;
            else if (*topTip == WaitRelease)
                topTip = None;
        }
        if (*bottomTip == None || *bottomTip == WaitRelease) {
            if (pullUp >= mLoadingTipItemHeight2)
                bottomTip = WaitRelease;
            else if (*bottomTip == WaitRelease)
                bottomTip = None;
        }
    }
    // m_resetBtnOn lets the slide start once instead of at each move; DragEnded clears it.
    if (value < 0.9 && !m_resetBtnOn) {
        SlideButton(90);
        m_resetBtnOn = true;
    }
}

void ReconWallListController::DragEnded(double value)
{
    held = false;
    if (*m_source->mTotalDataCount > 0) {
        if (*topTip == WaitRelease) {
            topTip = WaitLoad;
            m_source->RequestRefreshDataList([this] {
                // Refrezcar may have moved the tip on to Loaded during the wait; this refresh then
                // has nothing left to announce.
                if (*topTip == WaitLoad) {
                    ShowLoaded();
                    m_rebind();
                }
            });
        }
        if (*bottomTip == WaitRelease) {
            bottomTip = WaitLoad;
            m_source->RequestLoadMoreDataList(mLoadMoreCount, [this] { LoadMoreFinished(); });
        }
    }
    if (value > 0.9)
        SlideButton(-103);
    SlideShadow(0);
    // Cleared before Scrolled, which acts only while the flag is off. Released at 0.97, the
    // button's slide to -103 is replaced at once by one to -100, and the shadow heads for 80
    // instead of 0.
    m_resetBtnOn = false;
    Scrolled(value);
}

void ReconWallListController::Scrolled(double value)
{
    if (value > 0.95 && !m_resetBtnOn) {
        SlideButton(-100);
        SlideShadow(80);
        m_resetBtnOn = true;
    }
}

// Goes straight to WaitLoad without a pull, and unlike DragEnded doesn't require that rows are
// shown.
void ReconWallListController::LoadOldItems()
{
    bottomTip = WaitLoad;
    m_source->RequestLoadMoreDataList(mLoadMoreCount, [this] { LoadMoreFinished(); });
}

void ReconWallListController::Refrezcar()
{
    ShowLoaded();
}

void ReconWallListController::Moved(double contentY, double originY, double pullUp, double value, bool dragging)
{
    m_atTop = std::abs(contentY - originY) <= 1;
    // A list shorter than its view has its last row above the view's bottom even at rest, so
    // pullUp alone doesn't prove a pull; the content must also have left its top.
    m_beyond = contentY < originY - 1 || (pullUp > 1 && contentY > originY + 1);
    m_contentY = contentY;
    if (dragging)
        Dragging(originY - contentY, pullUp, value);
    else
        Scrolled(value);
}

bool ReconWallListController::KeepsTop(double contentY, bool moving) const
{
    // Only the content's moves tell where the list stands: the top moves by itself as rows above are measured,
    // and a jump of the content (to the end, say) may be told after the top moved.
    return m_atTop && !moving && std::abs(contentY - m_contentY) < 1;
}

bool ReconWallListController::EasesBack(bool moving) const
{
    return m_beyond && !moving && !*held;
}

void ReconWallListController::LoadMoreFinished()
{
    if (*bottomTip == WaitLoad)
        bottomTip = None;
    m_rebind();
}

void ReconWallListController::ShowLoaded()
{
    topTip = Loaded;
    // A second call within 0.1 s outdates the first one's timer, so the text stays its full time
    // from the latest call.
    const int ticket = ++m_loadedTicket;
    Clock::After(0.1s, this, [this, ticket] {
        if (ticket == m_loadedTicket && *topTip == Loaded)
            topTip = None;
    });
}

void ReconWallListController::SlideButton(double to)
{
    // Two slides running together would both write resetBtnY. The new one starts from the current
    // position, so a reversal doesn't jump.
    if (m_btnTween)
        m_btnTween->Stop();
    m_btnTween = Tween::Run(this, *resetBtnY, to, 0.5s, Curve::Spring, [this](double y) { resetBtnY = y; });
}

void ReconWallListController::SlideShadow(double to)
{
    if (m_shadowTween)
        m_shadowTween->Stop();
    m_shadowTween = Tween::Run(this, *sombraY, to, 0.5s, Curve::Spring, [this](double y) { sombraY = y; });
}

} // namespace Reco
