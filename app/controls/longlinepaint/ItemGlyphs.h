#pragma once
// One item of the line edit's laid-out line and its glyphs: the glyphs that
// a range of the item's units gives and the sum of their effective advances,
// as QTextLineItemIterator (qtextengine.cpp, the same in Qt 6.4.2 and 6.8.2)
// takes them, for an item's width in its line (next) and for the part of
// an item a selection covers (getSelectionBounds). EditFieldTest's
// looksLikeALineEdit, every row, and each row with a selection, pin both.
// Only for this folder's sources: it holds the text engine's private parts.
#include <QtGui/private/qtextengine_p.h>

class TItemGlyphs {
public:
    // The item's units within the line [lineFrom, lineEnd); the item is
    // shaped first where it is not yet.
    TItemGlyphs(QTextEngine& engine, int item, int lineFrom, int lineEnd);

    const QScriptItem& Item() const { return si_; }
    int Length() const { return length_; }
    // A tab or an object: a width of its own, no glyphs summed.
    bool IsTab() const { return si_.analysis.flags >= QScriptAnalysis::TabOrObject; }
    // The item's units in the line, [From(), To()) from the item's start.
    int From() const { return from_; }
    int To() const { return to_; }

    // The first glyph of the unit at (from the item's start); at the item's
    // end, the end of its glyphs.
    int GlyphAt(int at) const { return at == length_ ? si_.num_glyphs : clusters_[at]; }
    // The effective advances of the glyphs of the units [from, to).
    QFixed Advance(int from, int to) const;
    // The item's width in the line: a tab's own width, else the advances of
    // its units in the line.
    QFixed Width() const { return IsTab() ? si_.width : Advance(from_, to_); }

private:
    const QScriptItem& si_;
    int length_ = 0;
    int from_ = 0;
    int to_ = 0;
    const unsigned short* clusters_ = nullptr;
    QGlyphLayout glyphs_;
};
