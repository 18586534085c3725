// What the screen shows of the preview while "Line" renders long rows and
// after: the last whole picture or the new one, never a blank row or grey.
#include "AppTestSupport.h"
#include "RichEdit.h"
#include "ScreenPicture.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace at;

namespace {

QImage Drawn(QWidget& widget) { return widget.grab().toImage(); }

// A coded line of about units UTF-16 units: colours, bold, underline.
QString CodedLine(int units)
{
    const QString piece = Q({u'\x03', "04red", u'\x03', " plain ", u'\x02', "bold", u'\x02', " ", u'\x1F', "under",
                             u'\x1F', " ", u'\x03', "12blue", u'\x0F', " words "});
    QString line;
    while (line.size() < units)
        line += piece;
    return line;
}

// The window shown, a coded row longer than a slice rendered by "Line",
// and its picture on the screen.
bool RenderLongRow(StartedWindow& started)
{
    TForm1& form = started.Form();
    if (!started.ShowActive())
        return false;
    form.IRCEdit->setText(CodedLine(TRichEdit::PaintSliceUnits + 4096));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QWidget& view = *form.TestRTF->viewport();
    return QTest::qWaitFor([&] { return form.TestRTF->PictureWhole() && ScreenPicture(view) == Drawn(view); });
}

} // namespace

class PreviewPictureTest : public QObject {
    Q_OBJECT

private slots:
    void eachStepShowsTheLastPicture();
    void afterTheRenderEveryTurnShowsOneOfTwo();
};

// At every step where the render lets the window's events in, the preview
// shows the picture it had before the click, also with a box open over the
// window, the focus moved into the preview and the whole window painted
// again (a box or a menu opened there repaints the frame around the view).
void PreviewPictureTest::eachStepShowsTheLastPicture()
{
    StartedWindow started;
    TForm1& form = started.Form();
    QVERIFY(RenderLongRow(started));
    TRichEdit& preview = *form.TestRTF;
    QWidget& view = *preview.viewport();
    const QImage before = ScreenPicture(view);

    int steps = 0;
    QStringList wrong;
    form.SetWindowPumpHook([&](const TWindowStep& step) {
        ++steps;
        // A box opened over the window takes the focus and its activation.
        QMessageBox box(QMessageBox::NoIcon, "Info", "a box over the window", QMessageBox::Ok);
        box.show();
        preview.setFocus(Qt::PopupFocusReason);
        form.repaint();
        QCoreApplication::processEvents();
        const bool same = ScreenPicture(view) == before;
        box.close();
        if (!same)
            wrong
                << QString("%1.%2").arg(step.index()).arg(std::visit([](auto s) { return static_cast<int>(s); }, step));
    });
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    form.SetWindowPumpHook({});
    QVERIFY(steps > 0);
    wrong.removeDuplicates();
    QVERIFY2(wrong.isEmpty(), qPrintable("steps " + wrong.join(' ')));
}

// Once the render is over, every turn of the event loop shows the picture
// of before the click or the new one, until the new one shows; likewise
// for a scroll either way, a resize and the focus moving into the preview.
// (A view made larger has no older picture that fills it: Qt draws it
// whole at once.)
void PreviewPictureTest::afterTheRenderEveryTurnShowsOneOfTwo()
{
    StartedWindow started;
    TForm1& form = started.Form();
    QVERIFY(RenderLongRow(started));
    TRichEdit& preview = *form.TestRTF;
    QWidget& view = *preview.viewport();

    const auto oneOfTwo = [&](const char* what, const std::function<void()>& change) -> QString {
        if (!QTest::qWaitFor([&] { return preview.PictureWhole() && ScreenPicture(view) == Drawn(view); }))
            return QString("%1: not whole before").arg(what);
        const QImage before = ScreenPicture(view);
        change();
        int turns = 0;
        QImage now;
        do {
            QCoreApplication::processEvents();
            now = ScreenPicture(view);
            // A view made smaller shows what fits of the last picture.
            if (now != before.copy(now.rect()) && !(preview.PictureWhole() && now == Drawn(view))) {
                return QString("%1: turn %2 shows neither picture").arg(what).arg(turns);
            }
        } while (++turns < 400 && !(preview.PictureWhole() && now == Drawn(view)));
        if (!preview.PictureWhole())
            return QString("%1: never whole").arg(what);
        return QString();
    };
    const QString rendered = oneOfTwo("rendered", [&] { QTest::mouseClick(form.Button2, Qt::LeftButton); });
    QVERIFY2(rendered.isEmpty(), qPrintable(rendered));
    const QString left = oneOfTwo(
        "sideways", [&] { preview.horizontalScrollBar()->setValue(preview.horizontalScrollBar()->value() - 3 * 20); });
    QVERIFY2(left.isEmpty(), qPrintable(left));
    const QString up =
        oneOfTwo("up", [&] { preview.verticalScrollBar()->setValue(preview.verticalScrollBar()->minimum()); });
    QVERIFY2(up.isEmpty(), qPrintable(up));
    const QString resized = oneOfTwo("resized", [&] { form.resize(form.size() - QSize(40, 0)); });
    QVERIFY2(resized.isEmpty(), qPrintable(resized));
    const QString focused = oneOfTwo("focused", [&] { QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(40, 5)); });
    QVERIFY2(focused.isEmpty(), qPrintable(focused));
}

QTEST_MAIN(PreviewPictureTest)
#include "PreviewPictureTest.moc"
