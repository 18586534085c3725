// An item's glyphs within the line, read from the text engine once shaped.
#include "ItemGlyphs.h"

TItemGlyphs::TItemGlyphs(QTextEngine& engine, int item, int lineFrom, int lineEnd) : si_(engine.layoutData->items[item])
{
    if (!si_.num_glyphs)
        engine.shape(item);
    length_ = engine.length(item);
    from_ = qMax(lineFrom, si_.position) - si_.position;
    to_ = qMin(lineEnd, si_.position + length_) - si_.position;
    clusters_ = engine.logClusters(&si_);
    glyphs_ = engine.shapedGlyphs(&si_);
}

QFixed TItemGlyphs::Advance(int from, int to) const
{
    QFixed advance;
    for (int g = GlyphAt(from), end = GlyphAt(to); g < end; ++g)
        advance += glyphs_.effectiveAdvance(g);
    return advance;
}
