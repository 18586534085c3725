// The window benchmark's "Font" figures. With W4 rendered once by "Line",
// "Font" is confirmed through the dialog's chooser: alone, timed from the
// confirmation until the window settles; and in the middle of a second
// render of W4, once during the passes and once during the apply loop,
// beside that render without it. Then "Font" alone once more, with the line
// of 458,752 U+2029 rendered instead of W4, and at the largest size the
// dialog offers after W4, after LF1Mi, after LF4Mi twice, after Alt1Mi and
// after Alt4Mi and after Rnd4Mi; with LF4Mi rendered twice, "Dark
// Background", "Light Background" and AutoColor; "Light Background" after
// Alt1Mi; and the "Line" that follows "Font" at that size after Alt1Mi and
// after Rnd4Mi, which takes the focus from the preview with all its text
// selected.
#include "FontBench.h"
#include "WindowMeter.h"
#include "Workloads.h"

#include "Application.h"
#include "FontDialog.h"
#include "MainForm.h"
#include "Pump.h"
#include "QtText.h"
#include "RichEdit.h"
#include "StartUp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// What a row does once its line is rendered.
enum class Kind {
    FontAlone,  // "Font" confirmed
    FontNext,   // "Font" confirmed, then the next "Line" (the preview loses the focus)
    Render,     // a second "Line", no command
    FontPasses, // a second "Line", "Font" confirmed in its passes
    FontApply,  // a second "Line", "Font" confirmed in its apply loop
    Dark,       // "Dark Background"
    Light,      // "Light Background"
    AutoColor,  // AutoColor ticked
};

struct Scenario {
    const char* name;
    const char* about;
    Kind kind;
    const char* line; // rendered before
    int size = 0;     // of the font chosen
    int renders = 1;  // of the line before the command
};

// clang-format off
const std::vector<Scenario> Scenarios{
    {"Font",            "\"Font\" alone, from the confirmation",          Kind::FontAlone,  "W4",     14},
    {"Font.none",       "second \"Line\" on W4, no \"Font\"",             Kind::Render,     "W4",     14},
    {"Font.passes",     "second \"Line\", \"Font\" in the passes",        Kind::FontPasses, "W4",     14},
    {"Font.apply",      "second \"Line\", \"Font\" in the apply loop",    Kind::FontApply,  "W4",     14},
    {"Font.breaks",     "\"Font\" alone, PS458k rendered instead of W4",  Kind::FontAlone,  "PS458k", 14},
    {"Font.512",        "\"Font\" alone at 512 pt, the largest offered",  Kind::FontAlone,  "W4",     512},
    {"Font.512LF",      "\"Font\" alone at 512 pt, LF1Mi rendered",       Kind::FontAlone,  "LF1Mi",  512},
    {"Font.LF4Mi",      "\"Font\" alone at 512 pt, LF4Mi rendered twice", Kind::FontAlone,  "LF4Mi",  512, 2},
    {"Dark.LF4Mi",      "\"Dark Background\", LF4Mi rendered twice",      Kind::Dark,       "LF4Mi",  0,   2},
    {"Light.LF4Mi",     "\"Light Background\", LF4Mi rendered twice",     Kind::Light,      "LF4Mi",  0,   2},
    {"AutoColor.LF4Mi", "AutoColor ticked, LF4Mi rendered twice",       Kind::AutoColor,  "LF4Mi",  0,   2},
    {"Font.Alt1Mi",     "\"Font\" alone at 512 pt, Alt1Mi rendered",      Kind::FontAlone,  "Alt1Mi", 512},
    {"Light.Alt1Mi",    "\"Light Background\", Alt1Mi rendered",          Kind::Light,      "Alt1Mi", 0},
    {"Font.Alt4Mi",     "\"Font\" alone at 512 pt, Alt4Mi rendered",      Kind::FontAlone,  "Alt4Mi", 512},
    {"Next.Alt1Mi",     "\"Line\" after \"Font\" at 512 pt, Alt1Mi",        Kind::FontNext,   "Alt1Mi", 512},
    {"Font.Rnd4Mi",     "\"Font\" alone at 512 pt, Rnd4Mi rendered",      Kind::FontAlone,  "Rnd4Mi", 512},
    {"Next.Rnd4Mi",     "\"Line\" after \"Font\" at 512 pt, Rnd4Mi",        Kind::FontNext,   "Rnd4Mi", 512},
};
// clang-format on

const Scenario& Named(const std::string& name)
{
    for (const Scenario& s : Scenarios)
        if (name == s.name)
            return s;
    return Scenarios.front();
}

// A font unlike the start font in every property that "Font" copies.
void ChooseOther(TFont& font, int size)
{
    font.Charset = 0;
    font.Color = 0x0000FF;
    font.Name = QStringLiteral("DejaVu Serif");
    font.Size = size;
    font.Height = HeightFromSize(size);
    font.Pitch = TFontPitch::fpVariable;
}

Measured Run(const std::string& name, bool trace)
{
    InitializeApplication();
    TMainFormHolder main;
    TForm1& form = main.Form();
    const TPumpHookGuard pump(QtEventPump());
    form.show();
    const Scenario& scenario = Named(name);
    const UnicodeString text = MakeWorkload(scenario.line)->text;
    WarmUp(form);
    form.IRCEdit->setText(ToQString(text));
    for (int r = 0; r < scenario.renders; ++r)
        QTest::mouseClick(form.Button2, Qt::LeftButton);
    StretchMeter meter(form, text.Length() + 5, trace);
    meter.Start();
    meter.ClickEnded();
    Settle(meter);
    meter.Stop();

    const auto command = [&](const std::function<void()>& act) {
        return Measure(meter, [&] {
            meter.Start();
            act();
        });
    };
    switch (scenario.kind) {
    case Kind::Dark: return command([&] { form.DarkBackground1->trigger(); });
    case Kind::Light: return command([&] { form.LightBackground1->trigger(); });
    case Kind::AutoColor: return command([&] { form.ToggleCheck->click(); });
    case Kind::FontAlone:
        form.FontDialog1->SetChooser([&](TFont& font) {
            ChooseOther(font, scenario.size);
            meter.Start();
            return true;
        });
        return Measure(meter, [&] { form.Font1->trigger(); });
    case Kind::FontNext:
        form.FontDialog1->SetChooser([&](TFont& font) {
            ChooseOther(font, scenario.size);
            return true;
        });
        form.Font1->trigger();
        meter.Start();
        meter.ClickEnded();
        Settle(meter);
        meter.Stop();
        return MeasureLine(meter, form);
    case Kind::Render:
    case Kind::FontPasses:
    case Kind::FontApply: break;
    }

    // The second render, with "Font" chosen once at the first pump that
    // finds the render where the scenario wants it.
    form.FontDialog1->SetChooser([&](TFont& font) {
        ChooseOther(font, scenario.size);
        return true;
    });
    const int previewLines = form.TestRTF->LinesCount();
    const int listingLines = text.Length() + 5;
    bool chosen = scenario.kind == Kind::Render;
    QTimer chooser;
    chooser.setInterval(0);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        if (chosen || form.Button2->isEnabled())
            return;
        const bool appended = form.TestRTF->LinesCount() > previewLines;
        const bool listed = form.ResultMemo->document()->blockCount() >= listingLines;
        if ((scenario.kind == Kind::FontPasses && listed && !appended)
            || (scenario.kind == Kind::FontApply && appended)) {
            chosen = true;
            form.Font1->trigger();
        }
    });
    chooser.start();
    const Measured f = MeasureLine(meter, form);
    if (!chosen)
        std::fprintf(stderr, "%s: the render never reached the point where \"Font\" was to be chosen\n", name.c_str());
    return f;
}

} // namespace

bool IsFontChild(const std::string& name)
{
    for (const Scenario& s : Scenarios)
        if (name == s.name)
            return true;
    return false;
}

int FontChild(const std::string& name, bool trace, int argc, char** argv)
{
    QApplication app(argc, argv);
    const Measured f = Run(name, trace);
    std::printf("%.3f|%.3f|%.3f\n", f.handlerMs, f.settleMs, f.stretchMs);
    return 0;
}

void PrintFontFigures(bool trace, int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf(
        "\n\"Font\" with a line rendered by \"Line\" in the preview (W4 once, unless said), confirmed through\n");
    std::printf(
        "the chooser, and the preview's other commands; one child process per row. handler: the confirmation\n");
    std::printf("or the command (a render: the click) until its handler returns; settle and stretch as above.\n\n");
    std::printf("%-16s %-48s %11s %11s %11s\n", "scenario", "about", "handler", "settle", "stretch");
    for (const Scenario& s : Scenarios) {
        QStringList args;
        if (trace)
            args << QStringLiteral("--trace");
        const QStringList fields = RunChild(QString::fromLatin1(s.name), args);
        if (fields.size() != 3) {
            std::printf("%-16s the child process failed\n", s.name);
            std::fflush(stdout);
            continue;
        }
        std::printf("%-16s %-48s %11s %11s %11s\n", s.name, s.about, Readable(fields[0].toDouble()).c_str(),
                    Readable(fields[1].toDouble()).c_str(), Readable(fields[2].toDouble()).c_str());
        std::fflush(stdout);
    }
}
