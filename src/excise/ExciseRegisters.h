// The excise registers without a window: the PLA register, the CENVAT register, the RG23D
// register and the daily stock account. Each fill writes its lines into its work table under the
// run id it is given, in one transaction on the work file (a failure rolls the whole run back and
// nothing of it is printed), reading the open year's file and, where it names products and
// parties, the company's masters. Each report is a request for its template that selects the
// run's lines. Every value is bound; nothing is read across year files.
#pragma once

#include "ExciseDuty.h"
#include "Refusal.h"
#include "ReportRequest.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace ExciseRegisters {

enum class Kind { Pla, Cenvat, RG23D, DailyStock };

struct Sources
{
    QSqlDatabase year;
    QSqlDatabase masters;
    QSqlDatabase work;
    int companyId = 0;
    int yearId = 0;
    QDate yearFrom;
};

// The work tables a kind's run writes.
QStringList workTables(Kind kind);

// The checks of the period. The PLA, CENVAT and daily stock registers: a From or To outside the
// open year ("Out of financial year."), then a From after the To; the RG23D register only the
// order. The focus names the date box (DTPFrDt, DTPToDt).
Documents::Refusal checkPeriod(Kind kind, const QDate& from, const QDate& to, const QDate& yearFrom,
                               const QDate& yearTo);
// The daily stock account's chapter heading: "Please select Chapter Heading." when blank.
Documents::Refusal checkChapterHead(const QString& chapterHead);

// PLA register: the opening line, then each deposit and debit of the period in date order (and
// the order they were saved) with the running balance of each head. Answers the opening balances.
ExciseDuty::Heads fillPla(const Sources& s, const QDate& from, const QDate& to, qint64 runId,
                          WorkProgress* progress = nullptr);
// CENVAT register: each credit and debit of the period by date, prefix and number, with each
// head's balance before and after it. Answers the opening balances (computed whether or not the
// period has lines).
ExciseDuty::Heads fillCenvat(const Sources& s, const QDate& from, const QDate& to, qint64 runId,
                             WorkProgress* progress = nullptr);
// The CENVAT debits of the period marked paid (IsPay "1"): their numbers (prefix and number) in the
// order they were saved, joined by ", "; "" when there are none. The printed register does not
// show them.
QString paidDebitEntries(const Sources& s, const QDate& from, const QDate& to,
                         WorkProgress* progress = nullptr);
// RG23D register: per register entry of the company, its opening line (dated From, a negative
// movement id) when it holds a balance at From, then its receipts of the period, and each issue of
// the period once, under the opening line or else the entry's first receipt of the period. The
// movements counted are those of RGMods::GetRGEntryBalance: receipts of kinds 1, 3, 174 and 202,
// issues of kinds 2 and 4, on documents of the year that update stock; so an entry's opening,
// receipts less issues come to its balance at To. An entry with nothing to show has no line.
// Answers the number of lines.
int fillRG23D(const Sources& s, const QDate& from, const QDate& to, qint64 runId,
              WorkProgress* progress = nullptr);
// Daily stock account: the lines of production (180, 182) and removal (161, 165, 224) of the
// period, each product's stock running from its stock at From (its production less its removals
// dated in the year before From). Answers the number of lines.
int fillDailyStock(const Sources& s, const QDate& from, const QDate& to, qint64 runId,
                   WorkProgress* progress = nullptr);
// The daily stock account of one product over the year: its lines of production (180, 182) and
// removal (161, 165; not 224) in date order with one running stock from 0, a removal's value its
// quantity times its rate (the line's discounts not taken off), the cess from the line's ECessRate
// and EcessVal, no chapter heading. Answers the number of lines.
int fillDailyStockForProduct(const Sources& s, qint64 prdId, qint64 runId, WorkProgress* progress = nullptr);

// The company particulars and period a register's template is handed.
struct Heading
{
    QString name, add1, add2, city, pin, phone, phone2, eccNo, division, range, commissioner;
};

Printing::ReportRequest plaReport(const Heading& h, const QDate& from, const ExciseDuty::Heads& opening,
                                  qint64 runId, const QString& workFile);
Printing::ReportRequest cenvatReport(const Heading& h, const QDate& from, const QDate& to,
                                     const ExciseDuty::Heads& opening, qint64 runId, const QString& workFile);
Printing::ReportRequest rg23dReport(const Heading& h, const QDate& from, const QDate& to, qint64 runId,
                                    const QString& workFile, const QString& yearFile,
                                    const QString& mastersFile);
// The daily stock account of one chapter heading: the removals of the run that bear duty; the
// goods' description is the chapter heading's first remark.
Printing::ReportRequest dailyStockReport(const Heading& h, const QString& chapterHead, const QString& goods,
                                         qint64 runId, const QString& workFile, const QString& mastersFile);
// The excise duty and education cess report of sales or purchases, straight from the documents.
Printing::ReportRequest dutyReport(const Heading& h, bool sales, const QDate& from, const QDate& to,
                                   int companyId, int yearId, const QString& yearFile,
                                   const QString& mastersFile);

// The chapter headings of the company's product groups, distinct and sorted.
QStringList chapterHeads(const QSqlDatabase& masters, int companyId);
// The first remark of the chapter heading's groups ("" none).
QString chapterGoods(const QSqlDatabase& masters, int companyId, const QString& chapterHead);

} // namespace ExciseRegisters
