// What a ledger screen lists, line by line: a line's texts and looks are made when they are asked
// for, from the rows the build holds, so a year's list costs no text or item per line until a line
// is drawn. The account ledger (LedgerScreen::Lines) and the cash book (CashBookScreen::Lines)
// each say what their lines are; the screen's model (LedgerScreenModel) shows either.
#pragma once

#include <QString>

class LedgerScreenLines
{
public:
    virtual ~LedgerScreenLines() = default;

    // Lines, columns 0 to the screen's column count - 1.
    virtual int count() const = 0;
    virtual QString text(int line, int column) const = 0;
    virtual bool bold(int line, int column) const = 0;
    virtual bool red(int line, int column) const = 0;
    // The posting behind a line: 0 and 0 on a line that carries none (opening, balance,
    // narration, cheque and total lines).
    virtual qint64 trnId(int line) const = 0;
    virtual int docId(int line) const = 0;
};
