#pragma once
// A long line's character formats looked up once per layout, not at every
// turn. Qt asks a line's format of each of its items several times while it
// shapes, lays out and draws them (QTextEngine::formatIndex), and without
// formats of the line's own every answer walks the document's fragment tree
// from the top, a walk that grows with the document: on a line of a million
// items in directions or scripts that change at every character, in a memo of
// a million lines, those walks are a sixth of what a layout of the line costs
// and nearly half of what a paint of it costs. A line given one format range
// of its own has Qt resolve every item's format once as it splits the line
// (QTextEngine::resolveFormats) and answer from that list.
//
//     QTextCursor c(doc);
//     c.insertText(line);
//     LookUpFormatsOnce(c.block());
//
// The range sets no property and reaches past any end the line can have, so
// the line looks as without it, and no item is split at its ends
// (QTextEngine::addRequiredBoundaries sets no boundary past the text). A
// composition in the line replaces it with the composition's formats and
// takes them away when it ends: from then on the line costs as before.
//
// This follows QTextEngine (qtextengine.cpp) as of Qt 6.4.2 and 6.8.2
// (Debian 12 and 13), checked by FormatLookupTest::looksAsWithout (the same
// picture, typed into and composed in, and the range gone after a
// composition) and FormatLookupTest::onlyLongLines (the lines given it).
#include <QTextBlock>

// From how many units a line is given the range.
inline constexpr int LookUpFormatsFrom = 4096;

void LookUpFormatsOnce(const QTextBlock& block);
