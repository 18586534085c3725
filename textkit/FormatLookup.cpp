// A long line's character formats resolved once per layout.
#include "FormatLookup.h"

#include <QTextLayout>

#include <limits>

void LookUpFormatsOnce(const QTextBlock& block)
{
    // The block's length counts its break.
    if (!block.isValid() || block.length() - 1 < LookUpFormatsFrom)
        return;
    QTextLayout* layout = block.layout();
    if (!layout || !layout->formats().isEmpty())
        return;
    QTextLayout::FormatRange whole;
    whole.start = 0;
    // Half the range of int: its end never overflows.
    whole.length = std::numeric_limits<int>::max() / 2;
    layout->setFormats({whole});
}
