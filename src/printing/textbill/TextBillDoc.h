// A saved document as the text bill layouts print it: its header (SP), its lines (SPDet) in the
// order they were saved, and the names the layouts look up in the masters (party, counter
// customer, products, units). Read on the open year's and company's connections.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include <optional>

namespace TextBill {

// One line of the document, with the names it prints.
struct DocLine
{
    QSqlRecord row;      // the SPDet row as saved
    QString productName; // PrdMst.PrdName; empty when the product is gone
    QString unit;        // UnitMst.UnitSName; empty when the unit is gone

    double qty() const;  // quantity in the line's unit
    double rate() const; // rupees per unit
    double disc1Rate() const;
    double disc1Val() const;
    // Quantity x rate less the line discount: the amount a line prints, rupees.
    double amount() const;
    double number(const char* column) const; // any REAL column; Null reads 0
};

struct Doc
{
    QSqlRecord header; // the SP row as saved
    QList<DocLine> lines;
    QString partyName;         // ActName of SP.Act1Id
    QString partyGroupType;    // ActGrpType of the party's group, trimmed and upper-cased
    QString counterName;       // ActName of SP.CNTId (the customer named on a bill)
    QString grp1Type;          // ActGrpType of the group SP.Grp1Id, trimmed and upper-cased
    QString salesmanName;      // ActName of SP.SManId
    QSqlRecord partyDetails;   // the party's ActDet row; empty when it has none
    QSqlRecord counterDetails; // the ActDet row of SP.CNTId; empty when it has none
    QString message;           // MsgMst.Msg of the company and the document's kind; "" when none
    // The document's saved net (Printing::SavedNet), rupees to the paisa: what the bill's total
    // and its words show.
    double net = 0;

    qint64 id() const;
    QString text(const char* column) const;  // Null reads ""
    double number(const char* column) const; // Null reads 0
    QString date(const char* column) const;  // "dd/MM/yyyy"; "" when empty
    QString docNumberText() const;           // DocPref followed by DocNo
    double quantityTotal() const;            // sum of the lines' quantities
    double discountTotal() const;            // SP.DiscVal plus every line's Disc1Val
};

// The sales tax a document carries, as a bill's tax line prints it: the footer's tax and its
// lines' together. A bill taxed on its lines holds its tax there and none in the footer, so the
// footer's alone would print a bill whose figures fall short of its net by the whole tax.
struct SalesTax
{
    double value = 0; // rupees to the paisa
    // The footer's rate when the footer carries the tax (or nothing carries any), else the rate
    // every taxed line shares; nothing when the taxed lines differ in rate.
    std::optional<double> rate;
};
SalesTax salesTax(const Doc& d);

// The order a document's lines are read in: as saved (their key), or by their serial number SrNo.
enum class LineOrder { Saved, SerialNumber };

// The document with that SP id, or nothing when there is no such row. Throws db::DbError.
std::optional<Doc> readDoc(qint64 spId, LineOrder order = LineOrder::Saved);

} // namespace TextBill
