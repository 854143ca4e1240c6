// Many short texts read at once (a master's codes and names, thousands per read) made as QStrings
// that share large blocks of memory: one allocation per block of a few thousand texts rather than
// one per text, and as few frees when the last of them goes. Each text is a QString like any
// other (ended by a 0, copied by a count, changed only on its own copy); a block lives while any
// of its texts does.
//
//     TextBlocks texts;
//     for (...) names << texts.latin1(bytes, true);
#pragma once

#include <QString>

#include <string_view>

class TextBlocks
{
public:
    // `text` (Latin-1; the ASCII of a UTF-8 text alike), in capitals (a to z) when `upper`. An
    // empty text gives an empty (not null) QString.
    QString latin1(std::string_view text, bool upper);

private:
    // Room for `units` code units and the ending 0 in the current block, a new block when full;
    // where they go.
    char16_t* room(qsizetype units);
    // The text of `units` code units just written at `at`.
    QString take(char16_t* at, qsizetype units);

    QString::DataPointer m_block; // the block being filled; its own size stays 0
    qsizetype m_used = 0;         // code units of the block given out
};
