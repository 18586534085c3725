// The preview menu's commands and the AutoColor check box. None of them
// re-renders: a change shows with the next "Line".
#include "MainForm.h"

#include "Color.h"
#include "InfoBox.h"
#include "PreviewFont.h"
#include "Pump.h"
#include "RichEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextDocument>

void TForm1::LightBackground1Click(TObject*)
{
    TestRTF->SetColor(ColorFromTColor(0xFFFFFF));
    TestRTF->SetFontColor(ColorFromTColor(0x000000));
}

void TForm1::DarkBackground1Click(TObject*)
{
    TestRTF->SetColor(ColorFromTColor(DarkBack));
    TestRTF->SetFontColor(ColorFromTColor(0xFFFFFF));
}

void TForm1::ToggleCheckClick(TObject*) { colortype = ToggleCheck->isChecked(); }

void TForm1::Font1Click(TObject*)
{
    TControlFont preview(*TestRTF);
    FontDialog1->Font = preview.Get();
    FontDialog1->SampleBackground = TestRTF->Color(); // the sample as the preview would show it
    if (!FontDialog1->Execute())
        return;
    // The font as confirmed, whatever the window's events do meanwhile; a
    // second "Font" waits until this one is taken, or it would be replaced
    // by the older choice.
    const TFont chosen = FontDialog1->Font;
    Font1->setEnabled(false);
    const auto enable = qScopeGuard([this] { Font1->setEnabled(true); });
    // The preview is drawn once, at the new font, not first with all of it
    // selected at the old one.
    const TRichEdit::PaintHold hold(*TestRTF);
    const auto focusAndSelectAll = [this] {
        TestRTF->setFocus();
        TestRTF->selectAll();
    };
    focusAndSelectAll();
    // The select-all places the caret at the end of the last row, which Qt
    // shapes again, and the new font lays every row out again: on long rows
    // two long steps, with the window's events between them (the picture
    // at the new font is drawn after, a row at a time). A click let in
    // there (a "Line" run, the caret placed) does not undo the command's
    // focus and selection.
    ProcessEventsNow();
    const QTextCursor now = TestRTF->textCursor();
    if (focusWidget() != TestRTF || now.selectionStart() != 0
        || now.selectionEnd() != TestRTF->document()->characterCount() - 1)
        focusAndSelectAll();
    // The style is not taken over: the preview keeps its own. The copies
    // reach the preview as one change of its font, so that a long preview
    // is laid out once, not after every copy.
    const TControlFont::Change change(preview);
    preview.SetCharset(chosen.Charset);
    preview.SetColor(chosen.Color);
    preview.SetHeight(chosen.Height);
    preview.SetName(chosen.Name);
    preview.SetPitch(chosen.Pitch);
    preview.SetSize(chosen.Size);
}

void TForm1::Info1Click(TObject*) { infoBox_(QString::fromLatin1(InfoBoxText)); }
