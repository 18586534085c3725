// The window benchmark's preview figures. In the shown, active window, a
// line of coloured words (red, plain, bold, underlined, blue, reset)
// repeated to 1 Mi units is put into the edit field and rendered by "Line"
// twice, so that the preview holds two rows of 1 Mi units; the focus then
// rests on "Line". One child process per row measures one action:
//   scroll: three horizontal wheel steps, queued at once, on the preview
//           scrolled sideways to the middle of its rows first;
//   resize: the window made 120 pixels wider and 90 taller;
//   click:  a click into the middle of the preview's first row, which gives
//           it the focus.
// For each it prints:
//   final:   from the action until the end of the preview's last paint,
//            the last being the one after which a whole second passes
//            without another paint of the preview (none pending) and the
//            window then handles its events again: until the picture the
//            user keeps shows;
//   stretch: the longest stretch without an event handled, from the action
//            until then (StretchMeter);
//   paints:  the preview's paints in that time, and the longest of them.
// Figures only; it never fails on time.
#include "PreviewBench.h"
#include "WindowMeter.h"

#include "MainForm.h"
#include "RichEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

enum class Action { Scroll, Resize, Click };

struct Row {
    const char* name;
    const char* about;
    Action action;
};

const std::vector<Row> Rows{
    {"Preview.scroll", "three sideways wheel steps", Action::Scroll},
    {"Preview.resize", "the window 120 px wider, 90 px taller", Action::Resize},
    {"Preview.click", "a click into the preview, which takes the focus", Action::Click},
};

// How long the preview stays without a paint once its picture is final.
constexpr int QuietMs = 1000;
constexpr qint64 Unit = 1 << 20;

// The coloured words repeated to 1 Mi units.
QString ColouredLine()
{
    const QString words = QString::fromUtf16(u"\x03"
                                             u"04red\x03"
                                             u" plain \x02"
                                             u"bold\x02"
                                             u" \x1f"
                                             u"under\x1f"
                                             u" \x03"
                                             u"12blue\x0f"
                                             u" words ");
    QString line;
    line.reserve(Unit + words.size());
    while (line.size() < Unit)
        line += words;
    line.truncate(Unit);
    return line;
}

// Until the preview has gone QuietMs without a paint and the window handles
// its events again; false when that took over a minute.
bool UntilQuiet(const PaintClock& paints, const StretchMeter& meter, qint64 since)
{
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 quiet = paints.Now() - std::max(since, paints.LastEnd());
        if (quiet > QuietMs * 1'000'000LL && meter.SinceLast() < 2'000'000)
            return true;
    }
    return false;
}

void ScrollSideways(QWidget& viewport)
{
    const QPointF at(viewport.width() / 2.0, viewport.height() / 2.0);
    for (int step = 0; step < 3; ++step)
        QCoreApplication::postEvent(&viewport, new QWheelEvent(at, viewport.mapToGlobal(at), QPoint(), QPoint(120, 0),
                                                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

// The figures of one row, or why there are none.
struct Figures {
    double finalMs = 0;
    double stretchMs = 0;
    int paints = 0;
    double longestPaintMs = 0;
    const char* failed = nullptr;
};

Figures Run(const Row& row, bool trace)
{
    ShownWindow window;
    TForm1& form = window.Form();
    TRichEdit& preview = *form.TestRTF;
    QWidget& viewport = *preview.viewport();
    const QString line = ColouredLine();
    form.IRCEdit->setText(line);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    StretchMeter meter(form, int(line.size()) + 5, trace);
    meter.Start();
    meter.ClickEnded();
    Settle(meter);
    meter.Stop();
    if (preview.LinesCount() != 2)
        return {.failed = "the preview does not hold the two lines"};

    QScrollBar& sideways = *preview.horizontalScrollBar();
    if (row.action == Action::Scroll)
        sideways.setValue((sideways.minimum() + sideways.maximum()) / 2);
    form.Button2->setFocus(Qt::OtherFocusReason);
    {
        PaintClock rest(viewport);
        meter.Start();
        meter.ClickEnded();
        if (!UntilQuiet(rest, meter, 0))
            return {.failed = "the preview did not come to rest before the action"};
        meter.Stop();
    }

    const int scrolledFrom = sideways.value();
    const QSize sizeBefore = viewport.size();
    PaintClock paints(viewport);
    const qint64 start = paints.Now();
    meter.Start();
    switch (row.action) {
    case Action::Scroll: ScrollSideways(viewport); break;
    case Action::Resize: form.resize(form.width() + 120, form.height() + 90); break;
    case Action::Click: {
        const QTextBlock first = preview.document()->firstBlock();
        const QRectF box = preview.document()->documentLayout()->blockBoundingRect(first);
        const int y = int(box.center().y()) - preview.verticalScrollBar()->value();
        QTest::mouseClick(&viewport, Qt::LeftButton, {}, QPoint(viewport.width() / 2, y));
        break;
    }
    }
    meter.ClickEnded();
    const bool quiet = UntilQuiet(paints, meter, start);
    meter.Stop();

    Figures f;
    f.finalMs = (paints.LastEnd() - start) / 1e6;
    f.stretchMs = meter.Longest() / 1e6;
    f.paints = paints.Count();
    f.longestPaintMs = paints.LongestMs();
    if (!quiet)
        f.failed = "the preview kept painting for a minute";
    else if (f.paints == 0)
        f.failed = "the preview did not paint";
    else if (row.action == Action::Scroll && sideways.value() == scrolledFrom)
        f.failed = "the preview did not scroll";
    else if (row.action == Action::Resize && viewport.size() == sizeBefore)
        f.failed = "the preview kept its size";
    else if (row.action == Action::Click && !preview.hasFocus())
        f.failed = "the preview did not take the focus";
    return f;
}

const Row* Named(const std::string& name)
{
    for (const Row& row : Rows)
        if (name == row.name)
            return &row;
    return nullptr;
}

} // namespace

bool IsPreviewChild(const std::string& name) { return Named(name) != nullptr; }

int PreviewChild(const std::string& name, bool trace, int argc, char** argv)
{
    QApplication app(argc, argv);
    const Figures f = Run(*Named(name), trace);
    if (f.failed) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), f.failed);
        return 1;
    }
    std::printf("%.3f|%.3f|%d|%.3f\n", f.finalMs, f.stretchMs, f.paints, f.longestPaintMs);
    return 0;
}

void PrintPreviewFigures(bool trace, int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("\nThe preview holding two rows of 1 Mi units of coloured words, rendered by \"Line\"; one child\n");
    std::printf("process per row. final: from the action until the preview's last paint ended (none followed\n");
    std::printf("for %d ms); stretch: the longest time without an event handled until then; paints: the\n", QuietMs);
    std::printf("preview's paints in that time, and the longest.\n\n");
    std::printf("%-16s %-48s %11s %11s %7s %11s\n", "row", "about", "final", "stretch", "paints", "longest");
    for (const Row& row : Rows) {
        QStringList args;
        if (trace)
            args << QStringLiteral("--trace");
        const QStringList fields = RunChild(QString::fromLatin1(row.name), args);
        if (fields.size() != 4) {
            std::printf("%-16s the child process failed\n", row.name);
            std::fflush(stdout);
            continue;
        }
        std::printf("%-16s %-48s %11s %11s %7s %11s\n", row.name, row.about, Readable(fields[0].toDouble()).c_str(),
                    Readable(fields[1].toDouble()).c_str(), qPrintable(fields[2]),
                    Readable(fields[3].toDouble()).c_str());
        std::fflush(stdout);
    }
}
