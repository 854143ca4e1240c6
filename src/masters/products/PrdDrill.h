// The figures of the product drill-down (frmPrdInfo): the stock of the company's product main
// groups, of the sub groups of one main group, of the products of one sub group, of one
// product's twelve months and of the days of one month, and the stock lines of one day. Quantities
// come from the stock journal of the year (LibRG); nothing here writes or knows a widget.
//
// Opening is the stock before the period, closing the stock at its end (opening stock plus the
// receipt kinds less the issue kinds). The group levels count receipts and issues by the fixed
// movement classes REC and ISS; the product, month and day levels by the document-class codes of
// the stock movement's transaction options (recCodes and issCodes), so a row need not add up.
#pragma once

#include "LibRG.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace PrdDrill {

struct Scope
{
    QSqlDatabase year;
    QSqlDatabase masters;
    int companyId = 0;
    int yearId = 0;
    QDate from; // first day of the year
    QDate to;   // last day of the year
    QString recCodes = QString(LibRG::kDefaultRecTrnCodes);
    QString issCodes = QString(LibRG::kDefaultIssTrnCodes);
};

// The open company and year, with the given code lists.
Scope openScope(const QString& recCodes, const QString& issCodes);

// A summary line: a group, a product, a month or a day.
struct Row
{
    QString text;
    double opening = 0;
    double receipts = 0;
    double issues = 0;
    double closing = 0;
    qint64 id = 0; // PrdGrpMnId, PrdGrpId or PrdId
    int month = 0; // months: 1..12
    int year = 0;  // months: the calendar year
    QDate day;     // days
};

// The messages of a level without rows ("Informative message").
inline constexpr QLatin1StringView kNoMainGroups = QLatin1StringView("There are no products main groups.");
inline constexpr QLatin1StringView kNoGroups = QLatin1StringView("There are no products groups.");
inline constexpr QLatin1StringView kNoProducts = QLatin1StringView("There are no products under this gruop.");

// The main groups with receipts, issues or closing stock (each figure tested as shown, to two
// decimals), by name. read counts every main group looked at.
QList<Row> mainGroups(const Scope& s, int* read = nullptr, WorkProgress* progress = nullptr);
// The sub groups of a main group with any figure not zero, by name.
QList<Row> groups(const Scope& s, qint64 mainGroupId, int* read = nullptr, WorkProgress* progress = nullptr);
// The products of a sub group with any figure not zero, by name.
QList<Row> products(const Scope& s, qint64 groupId, int* read = nullptr, WorkProgress* progress = nullptr);
// The twelve months of the year from its first month, each listed, zero or not.
QList<Row> months(const Scope& s, qint64 prdId);
// The days of a month with a receipt or an issue (tested before rounding).
QList<Row> days(const Scope& s, qint64 prdId, int month, int year);

// A stock line of one day.
struct Line
{
    QDate date;
    QString docNo;       // the prefix, then the number with a leading blank when not negative
    QString type;        // the document-class code (FurModTemp::GetDocTypeCode)
    QString particulars; // "Excess of Stock", "Shortage of Stock", ..., else the party's name
    QString receipt;     // formatted quantity, or "0"
    QString issue;
    qint64 sf1Id = 0;
    qint64 sf2Id = 0;
    int docId = 0;
};
// The product's stock lines of the day, by date and entry; kind 147 is never listed.
QList<Line> lines(const Scope& s, qint64 prdId, const QDate& day);

// Names of the keys, empty when there is none.
QString mainGroupName(const QSqlDatabase& masters, qint64 id);
QString groupName(const QSqlDatabase& masters, qint64 id);
QString productName(const QSqlDatabase& masters, qint64 id);
// The sub group and main group of a product (0 when unknown).
QPair<qint64, qint64> groupsOfProduct(const QSqlDatabase& masters, qint64 prdId);

// A quantity as every list shows it: two decimals, no grouping ("1234.50", "-3.00").
QString qtyText(double value);

} // namespace PrdDrill
