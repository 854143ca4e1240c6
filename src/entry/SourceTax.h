// The tax and discounts on the lines of a document another is made from (a challan read into a
// bill, an old bill copied into its return), and what a form can take of them: a form with a tax
// column on each line takes each line's tax where its lines share one kind; a form with one tax
// for the whole document takes the one kind and rate all the lines carry (a line without tax is a
// rate of its own); a form without discount columns takes no line discount. What a form cannot
// take is refused by name, with the place that can. Widget-free: the window asks and shows.
#pragma once

#include "BillParts.h"
#include "SourceLines.h"
#include "VariantProfileParts.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace Entry {

struct Profile;

// A line's tax kind and rate; kind 0 at rate 0 is a line without tax.
struct LineTaxRate
{
    int kind = 0;
    double rate = 0;
    bool taxed() const { return kind != 0 || rate != 0; }
    bool operator==(const LineTaxRate&) const = default;
};

struct SourceTax
{
    QList<LineTaxRate> rates; // each kind and rate of the lines once, in the order of their first line
    QList<int> kinds;         // the kinds of the taxed lines, each once
    double value = 0;         // the lines' taxes summed
    bool discount = false;    // a line carries a discount
    bool taxed() const { return !kinds.isEmpty() || value != 0; }
};

// The tax kind a line's stored tax text names: the number its first two characters begin with
// ("1X" is 1); 0 for none.
int lineTaxKind(const QVariant& prdExt5);

// The tax kind and rate of a source's line: a line with neither a tax rate nor a tax value has
// none, whatever kind it names.
LineTaxRate lineTaxRate(const SourceLines::PickedLine& line);

SourceTax sourceTax(const QList<SourceLines::PickedLine>& lines);

// The figures on the lines of the saved source spId, each summed over them, that a copy of its
// lines would drop: every line figure but the goods, their discount and their tax, which the copy
// takes by its own rule. Throws db::DbError.
PartAmounts droppedLineFigures(const QSqlDatabase& cnYear, qint64 spId);

// The refusal of a source holding such figures: named (source: "DC no. DC12"), what it holds, and
// where it can be made (document: "bill", "return"; window: how a refusal names the Sales Invoice
// window, which holds every such figure but the third line discount).
QString droppedFiguresRefused(const QString& source, const PartAmounts& dropped, const QString& document,
                              const QString& window);

// The tax kinds of the profile by name: its list of kinds, its lines' list, else its names.
QList<ProfileChoice> taxKindNames(const Profile& profile);

// The kinds and rates as a refusal names them ("VAT 4.00 %, CST 2.00 % and no tax"), a kind by
// its name in kinds.
QString taxRatesNamed(const QList<LineTaxRate>& rates, const QList<ProfileChoice>& kinds);

// What the profile's form takes of a challan's lines: a refusal's words ("" taken), and, with one
// tax for the whole bill, the kind and rate its footer tax takes.
struct ChallanTax
{
    QString refused;
    bool footer = false; // the footer's tax takes the kind and rate below
    LineTaxRate footerRate;
};
// number: the challan's prefix and number; place: how the refusal names the Sales Invoice window.
ChallanTax challanTax(const Profile& profile, const SourceTax& tax, const QString& number,
                      const QString& place);

// The footer charge of the profile that is its tax; -1 none.
int taxCharge(const Profile& profile);

// What a return copied from an old bill takes of its lines' tax: the refusal's words ("" taken),
// and the kind and rate the return's tax boxes take (none when its lines carry no tax).
struct CopiedTax
{
    QString refused;
    bool taken = false;
    LineTaxRate rate;
};
// footerTax: the old bill's own tax on its footer; kinds: the tax kinds as the refusals name them;
// windowPlace: how a refusal names the Sales Invoice window.
CopiedTax copiedTax(const SourceTax& tax, double footerTax, const QString& number,
                    const QList<ProfileChoice>& kinds, const QString& windowPlace);

// The refusal of a return netted off its bill whose old bill added a tax on its lines: the bill's
// charges fall on what the return leaves of its gross. place: the form that keeps the return
// beside its bill.
QString nettedTaxRefused(const QString& number, const LineTaxRate& copied, const QList<ProfileChoice>& kinds,
                         const QString& place);

} // namespace Entry
