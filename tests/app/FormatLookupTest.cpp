// Long lines of the memo and the preview resolve their formats once per
// layout: they look exactly as without it, before and after the user edits
// or composes in them, and only long lines take it.
#include "FormatLookup.h"
#include "AppTestSupport.h"
#include "MemoLines.h"
#include "QtText.h"
#include "RichEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>

namespace {

// A line of Latin, Hebrew and Arabic words with digits, a tab and a sign
// between, so that its directions, scripts and fonts change all the time.
// The Arabic words are long and joined: a line split into items anywhere
// inside one draws its letters apart.
QString MixedLine(int units)
{
    static const QString words[] = {QStringLiteral("abc "), QString::fromUtf8("\u05D0\u05D1\u05D2 "),
                                    QString::fromUtf8("\u0639\u0631\u0628\u064A").repeated(12) + ' ',
                                    QStringLiteral("12,5\t"), QString::fromUtf8("\u2193x ")};
    QString s;
    for (int i = 0; s.size() < units; ++i)
        s += words[i % 5];
    s.truncate(units);
    return s;
}

// Colours every seventh to eleventh unit differently, as the preview's runs do.
void Colour(QTextDocument& doc)
{
    QTextCursor c(&doc);
    // Laid out once, not after every run.
    c.beginEditBlock();
    const int end = doc.characterCount() - 1;
    for (int at = 0, n = 0; at < end; at += 7 + n % 5, ++n) {
        c.setPosition(at);
        c.setPosition(std::min(end, at + 3 + n % 4), QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setForeground(QColor::fromHsv(n * 37 % 360, 255, 200));
        if (n % 3 == 0)
            f.setFontWeight(QFont::Bold);
        if (n % 4 == 1)
            f.setFontUnderline(true);
        c.mergeCharFormat(f);
    }
    c.endEditBlock();
}

// The widget as its window shows it, scrolled to the given share of its width.
QImage Shown(QAbstractScrollArea& view, double share)
{
    QScrollBar* bar = view.horizontalScrollBar();
    bar->setValue(static_cast<int>(bar->maximum() * share));
    QCoreApplication::processEvents();
    return view.viewport()->grab().toImage();
}

enum class Edit { None, TypedInside, TypedAtEnd, Composing, Composed };

// What the user does to the first line of the view.
void Apply(QAbstractScrollArea& view, QTextDocument& doc, Edit edit)
{
    QTextCursor c(&doc);
    c.setPosition(doc.firstBlock().length() / 2);
    if (edit == Edit::TypedAtEnd)
        c.setPosition(doc.firstBlock().length() - 1);
    auto* plain = qobject_cast<QPlainTextEdit*>(&view);
    auto* rich = qobject_cast<QTextEdit*>(&view);
    const auto setCursor = [&](const QTextCursor& at) {
        if (plain)
            plain->setTextCursor(at);
        else
            rich->setTextCursor(at);
    };
    setCursor(c);
    switch (edit) {
    case Edit::None: break;
    case Edit::TypedInside:
    case Edit::TypedAtEnd: {
        QTest::keyClick(&view, Qt::Key_K);
        // A letter of a keyboard layout for Hebrew.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u05D3"));
        QCoreApplication::sendEvent(&view, &press);
        break;
    }
    case Edit::Composing:
    case Edit::Composed: {
        QList<QInputMethodEvent::Attribute> attributes;
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, 2, underline);
        QInputMethodEvent open(QString::fromUtf8("\u05D4\u05D5"), attributes);
        QCoreApplication::sendEvent(&view, &open);
        if (edit == Edit::Composed) {
            QInputMethodEvent done;
            done.setCommitString(QString::fromUtf8("\u05D4\u05D5"));
            QCoreApplication::sendEvent(&view, &done);
        }
        break;
    }
    }
}

// A memo or preview control holding the line, with or without the lookup.
std::unique_ptr<QAbstractScrollArea> View(bool rich, const QString& line, bool lookUp)
{
    std::unique_ptr<QAbstractScrollArea> view;
    QTextDocument* doc = nullptr;
    if (rich) {
        auto edit = std::make_unique<QTextEdit>();
        edit->setLineWrapMode(QTextEdit::NoWrap);
        doc = edit->document();
        view = std::move(edit);
    } else {
        auto edit = std::make_unique<QPlainTextEdit>();
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        doc = edit->document();
        view = std::move(edit);
    }
    view->resize(420, 90);
    QTextCursor c(doc);
    c.insertText(line);
    if (lookUp)
        LookUpFormatsOnce(doc->firstBlock());
    c.insertText(QStringLiteral("\nshort"));
    if (rich)
        Colour(*doc);
    view->show();
    return view;
}

QTextDocument& Document(QAbstractScrollArea& view)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&view))
        return *plain->document();
    return *qobject_cast<QTextEdit*>(&view)->document();
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class FormatLookupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitializeApplication(); }

    void looksAsWithout_data()
    {
        QTest::addColumn<bool>("rich");
        QTest::addColumn<Edit>("edit");
        for (const bool rich : {false, true}) {
            const char* kind = rich ? "preview" : "memo";
            QTest::addRow("%s", kind) << rich << Edit::None;
            QTest::addRow("%s, typed inside", kind) << rich << Edit::TypedInside;
            QTest::addRow("%s, typed at the end", kind) << rich << Edit::TypedAtEnd;
            QTest::addRow("%s, composing", kind) << rich << Edit::Composing;
            QTest::addRow("%s, composed", kind) << rich << Edit::Composed;
        }
    }

    void looksAsWithout()
    {
        QFETCH(bool, rich);
        QFETCH(Edit, edit);
        const QString line = MixedLine(LookUpFormatsFrom + 3000);
        const auto with = View(rich, line, true);
        const auto without = View(rich, line, false);
        QVERIFY(QTest::qWaitForWindowExposed(with.get()));
        QVERIFY(QTest::qWaitForWindowExposed(without.get()));
        QVERIFY(!Document(*with).firstBlock().layout()->formats().isEmpty());
        for (QAbstractScrollArea* view : {with.get(), without.get()})
            Apply(*view, Document(*view), edit);
        QCOMPARE(Document(*with).toPlainText(), Document(*without).toPlainText());
        for (const double share : {0.0, 0.25, 0.37, 0.5, 0.75, 1.0})
            QCOMPARE(Shown(*with, share), Shown(*without, share));
        QCOMPARE(Document(*with).firstBlock().layout()->lineCount(), 1);
        QCOMPARE(Document(*with).firstBlock().layout()->lineAt(0).naturalTextWidth(),
                 Document(*without).firstBlock().layout()->lineAt(0).naturalTextWidth());
        // A composition replaces the range with its own formats, and takes
        // them away when it ends: the line then looks up as before.
        QCOMPARE(Document(*with).firstBlock().layout()->formats().isEmpty(), edit == Edit::Composed);
    }

    // The memo's lines and the preview's new line take the range from the
    // length on, counted in units as the line holds them.
    void onlyLongLines_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("lookedUp");
        QTest::newRow("short") << 120 << false;
        QTest::newRow("one below") << LookUpFormatsFrom - 1 << false;
        QTest::newRow("at the length") << LookUpFormatsFrom << true;
        QTest::newRow("a million") << (1 << 20) << true;
    }

    void onlyLongLines()
    {
        QFETCH(int, units);
        QFETCH(bool, lookedUp);
        const UnicodeString line = FromQString(MixedLine(units));

        QPlainTextEdit memo;
        TMemoLines lines(memo);
        lines.Add("Section");
        lines.AddStrings({UnicodeString("a"), line, UnicodeString("b")});
        lines.Add(line);
        for (const int at : {2, 4})
            QCOMPARE(!memo.document()->findBlockByNumber(at).layout()->formats().isEmpty(), lookedUp);
        for (const int at : {0, 1, 3})
            QVERIFY(memo.document()->findBlockByNumber(at).layout()->formats().isEmpty());

        TRichEdit preview;
        preview.LinesAdd("first");
        preview.LinesAdd(line);
        preview.LinesAdd("last");
        QVERIFY(preview.document()->findBlockByNumber(0).layout()->formats().isEmpty());
        QCOMPARE(!preview.document()->findBlockByNumber(1).layout()->formats().isEmpty(), lookedUp);
        QVERIFY(preview.document()->findBlockByNumber(2).layout()->formats().isEmpty());
    }
};

QTEST_MAIN(FormatLookupTest)
#include "FormatLookupTest.moc"
