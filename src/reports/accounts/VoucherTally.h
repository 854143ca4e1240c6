// The voucher totals check: every accounts voucher of the year with its header amount beside the
// net of its lines, the ones that differ marked, and a total line. Amounts are compared in whole
// paise on both sides, so a voucher is marked only when it really differs by a paisa or more.
// Nothing is written. A failing query throws db::DbError.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class WorkProgress;

namespace VoucherTally {

enum TallyColumn {
    ColDate,
    ColDocNo,
    ColType,
    ColParticulars,
    ColFile1,
    ColFile2,
    ColRemark,
    ColTrnId,
    ColDiff,
    TallyColumnCount
};

QStringList headers();
int widthTwips(int column);
bool rightAligned(int column);

struct Line
{
    QStringList texts;   // TallyColumnCount texts
    bool marked = false; // the File2 amount shown in red
    bool total = false;  // the closing total line, bold
    qint64 file1Id = 0;
    double docAmt = 0;
    double net = 0; // lines on the header's other side added, on its own side subtracted
};

// Vouchers of the company and year by date, then the total line.
QList<Line> check(const QSqlDatabase& year, const QSqlDatabase& masters, int companyId, int yearId,
                  WorkProgress* progress = nullptr);

} // namespace VoucherTally
