// The edit field's figures of the window benchmark, each in a child process:
// the shown window with W4 in its focused edit field, and the same window
// with a plain QLineEdit in the field's place, each idling with the line
// plain, with one right-to-left letter, all selected and with 1 Mi units of
// alternating directions instead (the caret blinks and the field
// repaints), then a key typed, two inserts from the edit menu, a paste and
// an undo, a composition opened and changed, each until the field has shown
// it, and the memory; then "Line" clicked on W4 with the focus elsewhere
// and with the focus put back into the field at the render's first pump.
#include "EditFieldBench.h"

#include "WindowMeter.h"
#include "Workloads.h"

#include "MainForm.h"
#include "QtText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>

#include <array>
#include <cstdio>
#include <functional>

namespace {

constexpr const char* FieldChild = "edit-field";
constexpr const char* PlainChild = "edit-plain";
constexpr const char* AwayChild = "edit-render-away";
constexpr const char* IntoFieldChild = "edit-render-field";
constexpr int IdleSeconds = 6;

const UnicodeString& W4()
{
    static const UnicodeString text = MakeWorkload("W4")->text;
    return text;
}

// What act costs until the field has shown its outcome, after a rest.
double UntilShown(const PaintClock& paints, const std::function<void()>& act)
{
    Idle(600);
    const int before = paints.Count();
    QElapsedTimer clock;
    clock.start();
    act();
    while (paints.Count() == before && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return clock.nsecsElapsed() / 1e6;
}

// The longest stretch without an event while the window idles, the focus
// in the field; the first layout and paint of a line belong to its paste.
double IdleStretch(TForm1& form)
{
    Idle(1500);
    StretchMeter meter(form, 0, false);
    meter.Start();
    meter.ClickEnded();
    Idle(IdleSeconds * 1000);
    meter.Stop();
    return meter.Longest() / 1e6;
}

// What one side measures on, and what its rows leave for the ones after.
struct Side {
    TForm1& form;
    QLineEdit* edit;
    QString line; // W4
    const PaintClock& paints;
    // Resident and peak before the line, and with the line shown.
    long baseKiB = 0;
    long basePeakKiB = 0;
    long shownKiB = 0;
    long shownPeakKiB = 0;
    qsizetype beforePaste = 0;
    bool pasted = false;
    bool undone = false;
};

// An input method's composition, underlined as input methods show it.
void Compose(QLineEdit& edit, const QString& preedit)
{
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QInputMethodEvent e(preedit, {{QInputMethodEvent::TextFormat, 0, int(preedit.size()), underline}});
    QCoreApplication::sendEvent(&edit, &e);
}

// One row of a side: what it says, its unit, and what it does and measures,
// each after the rows above it.
struct Row {
    const char* about;
    bool memory; // MiB, else ms
    double (*measure)(Side&);
};

// clang-format off
const std::array<Row, 16> SideRows{{
    {"idle, the line plain: longest stretch without an event", false, [](Side& s) { return IdleStretch(s.form); }},
    {"idle, one right-to-left letter in the middle", false, [](Side& s) {
        QString rightToLeft = s.line;
        rightToLeft[rightToLeft.size() / 2] = QChar(0x05D0);
        s.edit->setText(rightToLeft);
        return IdleStretch(s.form);
    }},
    {"idle, all selected", false, [](Side& s) {
        s.edit->setText(s.line);
        s.edit->selectAll();
        return IdleStretch(s.form);
    }},
    {"idle, 1 Mi units of alternating directions instead", false, [](Side& s) {
        s.edit->setText(ToQString(MakeWorkload("Alt1Mi")->text));
        return IdleStretch(s.form);
    }},
    {"the longest repaint in those states, first ones included", false, [](Side& s) {
        return s.paints.LongestMs();
    }},
    {"a key typed at the end, until shown", false, [](Side& s) {
        s.edit->setText(s.line);
        Idle(1500);
        return UntilShown(s.paints, [&] {
            s.edit->end(false);
            QTest::keyClick(s.edit, Qt::Key_X);
        });
    }},
    {"a key typed in the middle", false, [](Side& s) {
        s.edit->setCursorPosition(s.edit->text().size() / 2);
        return UntilShown(s.paints, [&] { QTest::keyClick(s.edit, Qt::Key_X); });
    }},
    {"\"Bold\" from the edit menu, caret in the middle", false, [](Side& s) {
        return UntilShown(s.paints, [&] { s.form.Bold1->trigger(); });
    }},
    {"\"04 Red\" from the edit menu (two writes)", false, [](Side& s) {
        return UntilShown(s.paints, [&] { s.form.Red1->trigger(); });
    }},
    {"Ctrl+V of W4 again at the end (2 Mi units)", false, [](Side& s) {
        s.edit->end(false);
        QGuiApplication::clipboard()->setText(s.line);
        s.beforePaste = s.edit->text().size();
        const double ms = UntilShown(s.paints, [&] { QTest::keyClick(s.edit, Qt::Key_V, Qt::ControlModifier); });
        s.pasted = s.edit->text().size() == s.beforePaste + s.line.size();
        return ms;
    }},
    {"Ctrl+Z of that paste", false, [](Side& s) {
        const double ms = UntilShown(s.paints, [&] { QTest::keyClick(s.edit, Qt::Key_Z, Qt::ControlModifier); });
        s.undone = s.edit->text().size() == s.beforePaste;
        return ms;
    }},
    {"a composition opened in the middle, until shown", false, [](Side& s) {
        s.edit->setCursorPosition(s.edit->text().size() / 2);
        return UntilShown(s.paints, [&] { Compose(*s.edit, QStringLiteral("ka")); });
    }},
    {"the composition's text changed", false, [](Side& s) {
        const double ms = UntilShown(s.paints, [&] { Compose(*s.edit, QStringLiteral("kana")); });
        Compose(*s.edit, QString());
        return ms;
    }},
    {"resident with W4 shown, beside the window without it", true, [](Side& s) {
        return (s.shownKiB - s.baseKiB) / 1024.0;
    }},
    {"peak until then, beside the window without W4", true, [](Side& s) {
        return (s.shownPeakKiB - s.basePeakKiB) / 1024.0;
    }},
    {"the process's peak after all the edits", true, [](Side&) { return StatusKiB("VmHWM:") / 1024.0; }},
}};
// clang-format on

int RunSide(bool plain)
{
    ShownWindow window;
    TForm1& form = window.Form();
    QLineEdit* edit = form.IRCEdit;
    if (plain) {
        // A plain line edit where the field stands, which the menu's commands then write.
        auto* line = new QLineEdit(edit->parentWidget());
        line->setGeometry(edit->geometry());
        line->setFont(edit->font());
        line->setMaxLength(edit->maxLength());
        line->setContextMenuPolicy(edit->contextMenuPolicy());
        line->show();
        edit->hide();
        form.IRCEdit = line;
        edit = line;
    }
    edit->setFocus(Qt::MouseFocusReason);
    Idle(1000);
    const long baseKiB = StatusKiB("VmRSS:");
    const long basePeakKiB = StatusKiB("VmHWM:");
    const QString line = ToQString(W4());
    edit->setText(line);
    Idle(1500);
    PaintClock paints(*edit);
    Side side{form, edit, line, paints, baseKiB, basePeakKiB, StatusKiB("VmRSS:"), StatusKiB("VmHWM:")};

    std::printf("%s", plain ? PlainChild : FieldChild);
    for (const Row& row : SideRows)
        std::printf("|%.3f", row.measure(side));
    std::printf("|%d\n", side.pasted && side.undone && edit->hasFocus() ? 1 : 0);
    return 0;
}

int RunRender(bool intoField)
{
    ShownWindow window;
    TForm1& form = window.Form();
    // A short line first, as the table's clicks do.
    WarmUp(form);
    form.IRCEdit->setText(ToQString(W4()));
    Idle(1500);

    PaintClock paints(*form.IRCEdit);
    StretchMeter meter(form, W4().Length() + 5, false);
    // The click gives "Line" the focus; a user clicks back into the field
    // while the render runs: at its first pump.
    if (intoField)
        QTimer::singleShot(0, form.IRCEdit, [&form] { form.IRCEdit->setFocus(Qt::MouseFocusReason); });
    const Measured m = MeasureLine(meter, form);
    std::printf("%s|%.3f|%.3f|%s|%d|%.3f|%d\n", intoField ? IntoFieldChild : AwayChild, m.handlerMs, m.stretchMs,
                m.where.c_str(), paints.Count(), paints.LongestMs(), form.IRCEdit->hasFocus() ? 1 : 0);
    return 0;
}

std::string Cell(const QStringList& side, std::size_t i)
{
    if (side.size() != int(SideRows.size()) + 2)
        return "failed";
    const double value = side[int(i) + 1].toDouble();
    if (!SideRows[i].memory)
        return Readable(value);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f MiB", value);
    return buf;
}

} // namespace

bool IsEditFieldChild(const std::string& name)
{
    return name == FieldChild || name == PlainChild || name == AwayChild || name == IntoFieldChild;
}

int RunEditFieldChild(const std::string& name, int argc, char** argv)
{
    QApplication app(argc, argv);
    if (name == FieldChild || name == PlainChild)
        return RunSide(name == PlainChild);
    return RunRender(name == IntoFieldChild);
}

void PrintEditFieldFigures(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("\nThe edit field with W4 (1 Mi units), and a plain QLineEdit in its place, one child process each;\n"
                "idle %d s in each state with the caret blinking:\n",
                IdleSeconds);
    const QStringList field = RunChild(FieldChild);
    const QStringList plain = RunChild(PlainChild);
    std::printf("  %-56s %12s %12s\n", "", "edit field", "QLineEdit");
    for (std::size_t i = 0; i < SideRows.size(); ++i)
        std::printf("  %-56s %12s %12s\n", SideRows[i].about, Cell(field, i).c_str(), Cell(plain, i).c_str());
    for (const auto& [name, side] : {std::pair{"edit field", &field}, std::pair{"QLineEdit", &plain}})
        if (side->size() == int(SideRows.size()) + 2 && side->last() != QLatin1String("1"))
            std::printf("  (%s: the paste or the undo did not take, or the field lost the focus)\n", name);
    std::fflush(stdout);
    const std::array<std::pair<const char*, const char*>, 2> renders{
        {{AwayChild, "focus elsewhere"}, {IntoFieldChild, "focus put into the field at the first pump"}}};
    for (const auto& [name, about] : renders) {
        const QStringList f = RunChild(name);
        if (f.size() == 7)
            std::printf("  \"Line\" clicked, %-44s click %9s, longest stretch %9s (%s); %s field repaints, the "
                        "longest %s\n",
                        (std::string(about) + ":").c_str(), Readable(f[1].toDouble()).c_str(),
                        Readable(f[2].toDouble()).c_str(), qPrintable(f[3]), qPrintable(f[4]),
                        Readable(f[5].toDouble()).c_str());
        else
            std::printf("  \"Line\" clicked, %s: the child process failed\n", about);
        std::fflush(stdout);
    }
}
