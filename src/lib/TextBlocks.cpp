#include "TextBlocks.h"

#include <algorithm>

namespace {

// A block's code units: 64 KB, some thousands of codes and names.
constexpr qsizetype kTextBlocksUnits = 32 * 1024;

} // namespace

QString TextBlocks::latin1(std::string_view text, bool upper)
{
    const qsizetype units = qsizetype(text.size());
    char16_t* const at = room(units);
    for (qsizetype i = 0; i < units; ++i) {
        char16_t c = static_cast<unsigned char>(text[size_t(i)]);
        if (upper && c >= u'a' && c <= u'z')
            c = char16_t(c - (u'a' - u'A'));
        at[i] = c;
    }
    return take(at, units);
}

char16_t* TextBlocks::room(qsizetype units)
{
    if (!m_block.d || m_used + units + 1 > m_block.constAllocatedCapacity()) {
        // A text longer than a block has a block of its own.
        m_block =
            QString::DataPointer(QTypedArrayData<char16_t>::allocate(std::max(kTextBlocksUnits, units + 1)));
        m_used = 0;
    }
    return m_block.data() + m_used;
}

QString TextBlocks::take(char16_t* at, qsizetype units)
{
    at[units] = u'\0';
    m_used += units + 1;
    // The text shares the block: a copy of the block's pointer (one more holder) narrowed to it.
    QString::DataPointer text(m_block);
    text.ptr = at;
    text.size = units;
    return QString(std::move(text));
}
