// The window benchmark's meter and memory figures.
#include "WindowMeter.h"

#include "Application.h"
#include "MainForm.h"
#include "Pump.h"
#include "RichEdit.h"
#include "StartUp.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <fstream>

// A figure of /proc/self/status in KiB (VmRSS: resident now, VmHWM: peak).
long StatusKiB(const char* key)
{
    // Reads whitespace-separated words until one equals key exactly, colon included, then reads
    // the next word as the number. It returns -1 when the key never appears or the file cannot be
    // read.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            long kib = 0;
            status >> kib;
            return kib;
        }
    return -1;
}

std::string Readable(double ms)
{
    char buf[32];
    // From 1000 ms up the figure is printed in seconds: 1234.5 gives "1.23 s", while 999.9 gives
    // "999.9 ms".
    if (ms >= 1000)
        std::snprintf(buf, sizeof buf, "%.2f s", ms / 1000);
    else
        std::snprintf(buf, sizeof buf, "%.1f ms", ms);
    return buf;
}

QStringList RunChild(const QString& name, const QStringList& args)
{
    QProcess child;
    // The child's stderr is forwarded to this process as it comes, so only stdout carries the
    // figures.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child=%1").arg(name)} + args);
    // Waits without a time limit. A crash or any nonzero exit code gives an empty list, which the
    // callers report as a failed child.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    // Output "12.5|3.0|4|1.2\n" becomes the four fields "12.5", "3.0", "4" and "1.2".
    return QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split('|');
}

const char* PhaseName(Phase p)
{
    switch (p) {
    case Phase::Listing: return "listing";
    case Phase::PassesAndScan: return "passes+scan";
    case Phase::LogAndPreview: return "log+preview";
    case Phase::After: return "after click";
    }
    return "?";
}

StretchMeter::StretchMeter(TForm1& form, int listingLines, bool trace)
    : form_(form), listingLines_(listingLines), trace_(trace)
{
    // With an interval of 0 the timer fires on each pass of the event loop, so the gap between two
    // Ticks is how long the loop was held up.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void StretchMeter::Start()
{
    clicking_ = true;
    // The preview's line count at Start lets Now tell when the render has added its line.
    previewLines_ = form_.TestRTF->LinesCount();
    clock_.start();
    // last_ is reset together with clock_, so the first gap counts from Start and a click that
    // blocks right after it is measured whole.
    last_ = 0;
    busyEnd_ = 0;
    lastPhase_ = Phase::Listing;
    longest_ = 0;
    timer_.start();
}

void StretchMeter::ClickEnded()
{
    // This Tick runs while clicking_ is still set, so the gap the click blocked is closed with its
    // phase. Every later gap reads as "after click".
    Tick();
    clicking_ = false;
}

void StretchMeter::Stop()
{
    // Counts the stretch still open at Stop.
    Tick();
    timer_.stop();
}

Phase StretchMeter::Now() const
{
    if (!clicking_)
        return Phase::After;
    // With listingLines 1005, a memo of 1000 blocks is listing. A memo of 1010 blocks with the
    // preview's count unchanged is passes+scan. A memo of 1012 blocks, or a preview that has
    // grown, is log+preview.
    const int memo = form_.ResultMemo->document()->blockCount();
    if (memo < listingLines_)
        return Phase::Listing;
    // Up to "Line after ColorParser: ", before the line is in the preview.
    if (form_.TestRTF->LinesCount() == previewLines_ && memo < listingLines_ + 7)
        return Phase::PassesAndScan;
    return Phase::LogAndPreview;
}

void StretchMeter::Tick()
{
    const qint64 now = clock_.nsecsElapsed();
    const Phase phase = Now();
    const qint64 gap = now - last_;
    // A gap that spans a phase change is named by both ends, such as "listing .. passes+scan".
    const std::string where =
        lastPhase_ == phase ? PhaseName(phase) : std::string(PhaseName(lastPhase_)) + " .. " + PhaseName(phase);
    if (gap > longest_) {
        longest_ = gap;
        where_ = where;
    }
    // Only gaps over 20 ms move busyEnd_, which Measure turns into the settle time.
    if (gap > 20'000'000)
        busyEnd_ = now;
    if (trace_ && gap > 10'000'000)
        std::fprintf(stderr, "%10.1f ms: %8.1f ms without events (%s)\n", now / 1e6, gap / 1e6, where.c_str());
    last_ = now;
    lastPhase_ = phase;
}

// Lets the window handle events until it has been idle for a while: the
// repaint and relayout that follow a click belong to the click.
void Settle(const StretchMeter& meter)
{
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Stops once a Tick came within the last 2 ms and over 300 ms have passed. After 60 s it
        // gives up without telling the caller.
        if (meter.SinceLast() < 2'000'000 && wall.elapsed() > 300)
            break;
    }
}

// pump_ is declared first, so the pump is installed before the application and form exist and is
// destroyed after the form.
ShownWindow::ShownWindow() : pump_(std::make_unique<TPumpHookGuard>(QtEventPump()))
{
    InitializeApplication();
    main_ = std::make_unique<TMainFormHolder>();
    Form().show();
    Form().activateWindow();
    // A window that never becomes active only prints a message, and the run goes on.
    if (!QTest::qWaitForWindowActive(&Form()))
        std::fprintf(stderr, "the window did not become active\n");
}

ShownWindow::~ShownWindow() = default;

TForm1& ShownWindow::Form() { return main_->Form(); }

PaintClock::PaintClock(QWidget& widget) : widget_(widget)
{
    clock_.start();
    widget_.installEventFilter(this);
}

PaintClock::~PaintClock() { widget_.removeEventFilter(this); }

bool PaintClock::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != &widget_ || e->type() != QEvent::Paint)
        return false;
    // The paint runs here, inside the window's painting, so that it can be timed.
    widget_.removeEventFilter(this);
    const qint64 start = clock_.nsecsElapsed();
    QCoreApplication::sendEvent(&widget_, e);
    lastEnd_ = clock_.nsecsElapsed();
    longest_ = std::max(longest_, lastEnd_ - start);
    ++count_;
    widget_.installEventFilter(this);
    return true;
}

void Idle(int ms)
{
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void WarmUp(TForm1& form)
{
    form.IRCEdit->setText(QString::fromUtf16(u"w\x02"
                                             u"a\x03"
                                             u"04rm"));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
}

Measured Measure(StretchMeter& meter, const std::function<void()>& act)
{
    act();
    // end is read right after act returns and before ClickEnded and Settle, so it is the handler's
    // time since Start.
    const qint64 end = meter.Elapsed();
    meter.ClickEnded();
    Settle(meter);
    meter.Stop();
    // settleMs is zero when no stretch over 20 ms ended after the handler returned.
    return {end / 1e6, std::max<qint64>(0, meter.BusyEnd() - end) / 1e6, meter.Longest() / 1e6, meter.Where()};
}

Measured MeasureLine(StretchMeter& meter, TForm1& form)
{
    return Measure(meter, [&] {
        meter.Start();
        QTest::mouseClick(form.Button2, Qt::LeftButton);
    });
}
