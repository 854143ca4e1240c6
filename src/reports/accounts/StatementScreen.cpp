/*
 * Turns a run's rows into the lines of a two-sided statement, and a line's ids back into the names
 * a drill-down can open. items walks the rows once with a running total per side, puts the gross
 * result in where a profit and loss run changes section, and ends with the net result, if the
 * statement has one, and the totals. Rows must come in section order, since a change is seen only
 * against the row before.
 */
#include "StatementScreen.h"

#include "LibFun01Format.h"
#include "LibFun03.h"
#include "TrialBuild.h"
#include "db/Query.h"

#include <cmath>

namespace StatementScreen {

namespace {

QString statementScreenFigure(qint64 paise)
{
    return LibFun01::FormatNumber(double(paise) / 100, 2);
}

// drCrSide leaves the wording to FormatDrCr; otherwise a value above zero reads Cr and one below
// reads Dr, so -250 gives 250.00 Dr. A side with no text, no amount or a zero amount shows a
// blank.
QString statementScreenAmount(const StatementBuild::Side& s, bool drCrSide)
{
    if (s.text.trimmed().isEmpty() || !s.amount || *s.amount == 0)
        return QStringLiteral(" ");
    const double v = *s.amount;
    if (drCrSide)
        return LibFun03::FormatDrCr(v);
    return v > 0 ? LibFun01::FormatNumber(v, 2) + QStringLiteral(" Cr")
                 : LibFun01::FormatNumber(std::fabs(v), 2) + QStringLiteral(" Dr");
}

// The four ids stay empty, so choices reads them as 0 and a result, total or blank line offers
// nothing to open.
Item statementScreenLine(const QString& a, const QString& b, const QString& c, const QString& d)
{
    Item it;
    it.texts = {a, b, c, d, QString(), QString(), QString(), QString()};
    return it;
}

} // namespace

QStringList headers(Kind kind)
{
    const bool pnl = kind == Kind::ProfitAndLoss;
    return {pnl ? QStringLiteral("Particulars") : QStringLiteral("Liabilities"),
            QStringLiteral("Amount"),
            pnl ? QStringLiteral("Particulars") : QStringLiteral("Assets"),
            QStringLiteral("Amount"),
            QStringLiteral("GrpId1"),
            QStringLiteral("ActId1"),
            QStringLiteral("GrpId2"),
            QStringLiteral("ActId2")};
}

int widthTwips(int column, Kind)
{
    // The id columns stay hidden in both statements.
    static constexpr int kWidths[StatementColumnCount] = {4000, 1500, 4000, 1500, 0, 0, 0, 0};
    return column >= 0 && column < StatementColumnCount ? kWidths[column] : 0;
}

QList<Item> items(const QList<StatementBuild::Row>& rows, Kind kind)
{
    const bool pnl = kind == Kind::ProfitAndLoss;
    QList<Item> out;
    // Whole paise add up without the drift of doubles, so the sign test on the difference is
    // exact.
    qint64 left = 0, right = 0;
    int previous = 0;
    for (const StatementBuild::Row& r : rows) {
        // previous is 0 until a row has been seen, so no result comes before the first row. With
        // 700.00 left and 1,000.00 right, d is 30000 paise: Gross Profit 300.00 goes left, both
        // totals read 1,000.00, and the next section's right side starts from the 300.00 brought
        // down.
        if (pnl && previous != 0 && previous != r.sec) {
            const qint64 d = right - left;
            if (d >= 0) {
                Item a =
                    statementScreenLine(QStringLiteral("Gross Profit"), statementScreenFigure(d), " ", " ");
                a.bold = {ColLeft, ColLeftAmt};
                a.leftTint = Tint::Blue;
                Item t =
                    statementScreenLine(" ", statementScreenFigure(right), " ", statementScreenFigure(right));
                t.bold = {ColLeftAmt, ColRightAmt};
                t.leftTint = t.rightTint = Tint::Magenta;
                Item b =
                    statementScreenLine(" ", " ", QStringLiteral("Gross Profit"), statementScreenFigure(d));
                b.bold = {ColRight, ColRightAmt};
                b.rightTint = Tint::Blue;
                out << a << t << statementScreenLine(" ", " ", " ", " ") << b;
                left = 0;
                right = d;
            } else {
                // The mirror case: 1,000.00 left against 700.00 right puts a loss of 300.00 on the
                // right and restarts the left side at 300.00.
                Item a =
                    statementScreenLine(" ", " ", QStringLiteral("Gross Loss"), statementScreenFigure(-d));
                a.bold = {ColRight, ColRightAmt};
                a.rightTint = Tint::Red;
                Item t =
                    statementScreenLine(" ", statementScreenFigure(left), " ", statementScreenFigure(left));
                t.bold = {ColLeftAmt, ColRightAmt};
                t.leftTint = t.rightTint = Tint::Magenta;
                Item b =
                    statementScreenLine(QStringLiteral("Gross Loss"), statementScreenFigure(-d), " ", " ");
                b.bold = {ColLeft, ColLeftAmt};
                b.leftTint = Tint::Red;
                out << a << t << statementScreenLine(" ", " ", " ", " ") << b;
                left = -d;
                right = 0;
            }
        }
        // Each amount is rounded to paise before it is added; a side that is not counted is still
        // listed.
        if (r.left.counted())
            left += std::llround(r.left.value() * 100);
        if (r.right.counted())
            right += std::llround(r.right.value() * 100);
        previous = r.sec;
        Item it;
        // The order follows StatementColumn, and choices relies on the ids coming as group,
        // account, group, account. The two amounts get opposite flags, so a positive balance sheet
        // amount on the left reads Cr.
        it.texts = {r.left.actId > 0 ? QStringLiteral("    ") + r.left.text : r.left.text,
                    statementScreenAmount(r.left, pnl),
                    r.right.actId > 0 ? QStringLiteral("    ") + r.right.text : r.right.text,
                    statementScreenAmount(r.right, !pnl),
                    QString::number(r.left.grpId),
                    QString::number(r.left.actId),
                    QString::number(r.right.grpId),
                    QString::number(r.right.actId)};
        if (r.left.actId == 0 && r.left.grpId > 0) {
            it.bold << ColLeft << ColLeftAmt;
            it.leftTint = r.left.value() < 0 ? Tint::Red : Tint::Blue;
        }
        if (r.right.actId == 0 && r.right.grpId > 0) {
            it.bold << ColRight << ColRightAmt;
            it.rightTint = r.right.value() > 0 ? Tint::Red : Tint::Blue;
        }
        out << it;
    }
    Item totalsRow;
    if (pnl) {
        // The difference includes any gross result brought down. A run with no rows still gets Net
        // Profit 0.00 and a totals line.
        const qint64 d = right - left;
        if (d >= 0) {
            Item n = statementScreenLine(QStringLiteral("Net Profit"), statementScreenFigure(d), " ", " ");
            n.bold = {ColLeft, ColLeftAmt};
            n.leftTint = Tint::Blue;
            out << n;
            totalsRow =
                statementScreenLine(" ", statementScreenFigure(left + d), " ", statementScreenFigure(right));
        } else {
            Item n = statementScreenLine(" ", " ", QStringLiteral("Net Loss"), statementScreenFigure(-d));
            n.bold = {ColRight, ColRightAmt};
            n.rightTint = Tint::Red;
            out << n;
            totalsRow =
                statementScreenLine(" ", statementScreenFigure(left), " ", statementScreenFigure(right - d));
        }
    } else {
        // The balance sheet gets no balancing line: each side shows its own sum, so a difference
        // between them stays visible.
        totalsRow = statementScreenLine(" ", statementScreenFigure(left), " ", statementScreenFigure(right));
    }
    totalsRow.bold = {ColLeftAmt, ColRightAmt};
    totalsRow.leftTint = totalsRow.rightTint = Tint::Magenta;
    out << totalsRow;
    return out;
}

QString heading(Kind kind, const QDate& from, const QDate& to)
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    if (kind == Kind::ProfitAndLoss)
        return QStringLiteral("  Profit & Loss Amount   From ") + from.toString(format) +
               QStringLiteral("  To ") + to.toString(format) + QStringLiteral("  ");
    return QStringLiteral("  Balance Sheet As On ") + to.toString(format) + QStringLiteral("  ");
}

QList<Choice> choices(const QStringList& ids, const QSqlDatabase& masters)
{
    QList<Choice> list;
    if (ids.size() < 4)
        return list;
    // The account id is tested first, so a side that carries both ids opens the account and not
    // its group.
    auto side = [&](qint64 grp, qint64 act) -> std::optional<Choice> {
        if (act > 0)
            return Choice{
                db::scalar(masters, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"), {act})
                    .toString(),
                act, false};
        if (grp > 0)
            return Choice{TrialBuild::groupName(masters, grp), grp, true};
        return std::nullopt;
    };
    const auto first = side(ids[0].toLongLong(), ids[1].toLongLong());
    const auto second = side(ids[2].toLongLong(), ids[3].toLongLong());
    if (first)
        list << *first;
    // The empty entry keeps the second side at index 1: ids 0, 0, 5, 12 give an empty choice and
    // then account 12, while 5, 0, 0, 0 give group 5 alone.
    if (second) {
        if (!first)
            list << Choice{};
        list << *second;
    }
    return list;
}

} // namespace StatementScreen
