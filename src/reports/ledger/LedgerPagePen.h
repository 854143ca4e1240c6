// The pen the drawn prints of the ledgers share (the account ledger, the cash and bank books, the
// multiple ledger): DejaVu Sans at a size, a text at a position in twips on the current line, a
// line down by the font's height, and the pieces every one of them draws the same way (the
// company's heading, the ledger's column titles and posting line, a posting's narration and
// cheque).
#pragma once

#include "LedgerBuild.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

class LedgerPagePen
{
public:
    // Twips become pixels by the device's horizontal resolution, or by its vertical one.
    LedgerPagePen(QPainter& p, QPagedPaintDevice& d, bool verticalDpi = false);

    void setFont(int points, bool bold);
    void at(int twips, const QString& text);
    void newLine();
    void line(const QString& text, int twips = 0);
    double lineHeight() const;

    double y() const { return m_y; }
    void setY(double y) { m_y = y; }
    double twip() const { return m_twip; }
    QPagedPaintDevice& device() { return m_device; }

    // The company's name in bold (centred in `nameWidth` characters), its two address lines and a
    // blank line.
    void companyHead(int nameWidth);
    // Dashes (in the current font), the ledger's column titles in bold, dashes.
    void ledgerColumnTitles();
    // A posting of the ledger on one line, date to balance; `blankFirst`: the document number and
    // type follow a blank rather than end with one.
    void ledgerRow(const LedgerBuild::Rows& rows, const LedgerBuild::Row& r, bool blankFirst);
    // The narration (in pieces of `piece` characters; 0: on one line) and the cheque at `twips`
    // in 8 points, `next` after each line; the font is 10 points again after them.
    void notes(const LedgerBuild::Rows& rows, const LedgerBuild::Row& r, int twips, int piece,
               const std::function<void()>& next);

private:
    QPainter& m_p;
    QPagedPaintDevice& m_device;
    double m_twip;
    double m_y = 0;
};
