#pragma once
// The picture of a view kept off screen: what changes is drawn into it a
// slice at a time, with the window's events between, while the screen shows
// the last whole picture; the new one shows once every part is drawn.
//
//   TKeptPicture picture(*viewport(), [&](QImage& into, const QRegion& wanted) {
//       return DrawSomeRowsOf(wanted, into); // at least one row, and says which part
//   });
//   void paintEvent(QPaintEvent* e) override { if (!picture.Paint(*e)) PaintAsUsual(e); }
//   void scrollContentsBy(int dx, int dy) override { picture.Scroll(dx, dy); }
//
// A view's paints say which part of it changed, except the paint the
// picture asks for itself to show a new whole picture: what changes in the
// meantime the view reports with Invalidate.
//
// The Qt behaviour it rests on, in Qt 6.4.2 and 6.8.2: the picture is drawn
// with QWidget::render, never inside the view's own paint event, where
// QWidgetPrivate::drawWidget warns of a recursive repaint and the nested
// paint takes the outer one's painter redirection with it; and a picture in
// the format of the window's backing store is the same to the pixel as the
// paint on the window (RichEditTest::longRowsShowWhole,
// PreviewPictureTest).
#include <QImage>
#include <QObject>
#include <QRegion>
#include <QTimer>

#include <functional>

class QPaintEvent;
class QWidget;

class TKeptPicture : public QObject {
public:
    // Draws into the picture a part of wanted (the view's coordinates), at
    // least one row of it, and gives back the part it drew.
    using TDraw = std::function<QRegion(QImage& picture, const QRegion& wanted)>;

    TKeptPicture(QWidget& view, TDraw draw);

    // The view's paint on its window: the screen shows the last whole
    // picture, and what the paint asks for is drawn after it. False when
    // there is no picture of the view's size yet and nothing holds it: the
    // view paints itself.
    bool Paint(const QPaintEvent& e);
    // A part of the view changed, in its coordinates.
    void Invalidate(const QRegion& region);
    void InvalidateAll();
    // The view's contents moved by dx, dy: the screen moves with them once
    // the part that comes into view is drawn.
    void Scroll(int dx, int dy);

    // While held nothing is drawn, and the screen keeps the last picture;
    // the last release draws the whole view again.
    void Hold();
    void Release();

    // Whether the picture shown is the view as it is, with nothing left to
    // draw or to show.
    bool Whole() const { return pending_.isEmpty() && flush_.isEmpty(); }

private:
    QWidget& view_;
    TDraw draw_;
    // The view as it is now, except where pending_ says.
    QImage work_;
    // The last whole picture: what the screen shows.
    QImage shown_;
    QRegion pending_;
    // Shown again by the picture's own paint, not changed.
    QRegion flush_;
    int holds_ = 0;
    QTimer next_;

    QRect Rect() const;
    // Sizes work_ to the view: a new size is drawn again whole.
    void Fit();
    // One slice per turn of the event loop; the last one shows the picture.
    void DrawNext();
    // The screen shows work_, now whole, in region.
    void ShowWork(const QRegion& region);
};
