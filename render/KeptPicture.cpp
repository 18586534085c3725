// The picture of a view kept off screen and drawn a slice at a time.
#include "KeptPicture.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <utility>

TKeptPicture::TKeptPicture(QWidget& view, TDraw draw) : view_(view), draw_(std::move(draw))
{
    next_.setSingleShot(true);
    next_.setInterval(0);
    connect(&next_, &QTimer::timeout, this, &TKeptPicture::DrawNext);
}

QRect TKeptPicture::Rect() const { return view_.rect(); }

void TKeptPicture::Fit()
{
    const qreal dpr = view_.devicePixelRatioF();
    const QSize size = (QSizeF(view_.size()) * dpr).toSize();
    if (!work_.isNull() && work_.size() == size && work_.devicePixelRatio() == dpr)
        return;
    // The window's own format, so that the picture is the same to the pixel
    // as a paint on the window.
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    if (QBackingStore* store = view_.backingStore())
        if (const auto* window = dynamic_cast<const QImage*>(store->paintDevice()); window && window->depth() == 32)
            format = window->format();
    work_ = QImage(size.expandedTo(QSize(1, 1)), format);
    work_.setDevicePixelRatio(dpr);
    pending_ = Rect();
}

bool TKeptPicture::Paint(const QPaintEvent& e)
{
    Fit();
    QRegion changed = e.region();
    if (!flush_.isEmpty()) {
        changed -= flush_;
        flush_ = QRegion();
    }
    pending_ |= changed & Rect();
    if (holds_ == 0 && !pending_.isEmpty())
        next_.start();
    // The picture is drawn after the paint, which cannot draw the view
    // again into an image; the screen keeps the last one meanwhile.
    const bool covers = !shown_.isNull() && shown_.devicePixelRatio() == work_.devicePixelRatio()
                        && shown_.width() >= work_.width() && shown_.height() >= work_.height();
    // While held the view is half changed and must not draw itself: what
    // the last picture does not cover shows the background.
    if (!covers && holds_ == 0)
        return false;
    if (shown_.isNull())
        return true;
    QPainter p(&view_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), shown_);
    return true;
}

void TKeptPicture::DrawNext()
{
    if (holds_ > 0 || pending_.isEmpty())
        return;
    const QRegion drawn = draw_(work_, pending_);
    // A draw that takes nothing would leave the view waiting for ever.
    pending_ = drawn.isEmpty() ? QRegion() : pending_ - drawn;
    if (!pending_.isEmpty()) {
        next_.start();
        return;
    }
    shown_ = work_;
    ShowWork(Rect());
}

void TKeptPicture::ShowWork(const QRegion& region)
{
    if (region.isEmpty())
        return;
    flush_ |= region;
    view_.update(region);
}

void TKeptPicture::Invalidate(const QRegion& region) { pending_ |= region & Rect(); }

void TKeptPicture::InvalidateAll() { pending_ = Rect(); }

void TKeptPicture::Scroll(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    const QRect r = Rect();
    const qreal dpr = work_.devicePixelRatio();
    const double px = dx * dpr;
    const double py = dy * dpr;
    if (work_.isNull() || px != std::round(px) || py != std::round(py)) {
        // Nothing to move, or not by whole pixels: drawn again whole.
        InvalidateAll();
    } else {
        QImage source = work_;
        source.setDevicePixelRatio(1);
        QImage moved(work_.size(), work_.format());
        {
            QPainter p(&moved);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(static_cast<int>(px), static_cast<int>(py)), source);
        }
        moved.setDevicePixelRatio(dpr);
        work_ = std::move(moved);
        pending_.translate(dx, dy);
        pending_ |= QRegion(r) - r.translated(dx, dy);
        pending_ &= r;
    }
    // The screen moves when the part that comes into view is drawn.
    ShowWork(r);
}

void TKeptPicture::Hold() { ++holds_; }

void TKeptPicture::Release()
{
    if (--holds_ > 0)
        return;
    InvalidateAll();
    view_.update();
}
