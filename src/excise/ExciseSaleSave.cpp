/*
 * Completes a shared save request with what this invoice needs, mostly as callbacks that the save
 * runs later. The issues are built once from the grid lines and shared between two of them:
 * checkInside finds their entries and afterStock writes them, so the check has to run first. The
 * grid order ties each issue to the line ids the save hands back. The posting figures are taken
 * from the footer when complete() is called and travel inside the posting callback.
 */
#include "ExciseSaleSave.h"

#include "DocumentWriter.h"
#include "ExcisePurchaseRows.h"
#include "ExciseSaleGrid.h"
#include "ExciseSalePosting.h"
#include "LeadingNumber.h"
#include "db/Query.h"

#include <QTime>

#include <memory>

namespace ExciseSaleSave {

namespace {

using namespace ExciseSaleGrid;

// value() yields an empty text for a row that has fewer cells than the column asked for, so a
// short row is not read out of range.
double exciseSaleSaveCell(const QStringList& cells, int column)
{
    return NumberText::leadingNumber(cells.value(column));
}

} // namespace

QList<ExciseSaleRows::Issue> issues(const QList<QStringList>& lines)
{
    QList<ExciseSaleRows::Issue> out;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList& l = lines[i];
        ExciseSaleRows::Issue issue;
        // Numbering starts at 1, and it has to: firstOverdrawnLine() returns 0 for "every line
        // fits", so an overdrawn line numbered 0 would pass the check.
        issue.line = i + 1;
        issue.prdId = qint64(exciseSaleSaveCell(l, kProductId));
        issue.entryNo = l.value(kEntry);
        issue.pageNo = l.value(kPage);
        issue.qty = exciseSaleSaveCell(l, kQty);
        issue.unitId = qint64(exciseSaleSaveCell(l, kUnitId));
        issue.rate = exciseSaleSaveCell(l, kRate);
        out << issue;
    }
    return out;
}

void complete(const Entry::ProfileDocument& doc, const Entry::Context& ctx, const Entry::Connections& cn,
              Entry::SaveRequest& r)
{
    // The VAT posts by the VAT kind whatever type the invoice names (its STaxType is kept apart).
    r.taxKind = QStringLiteral("1");
    // The service charges stay in the sales amount: no account of their own is looked up.
    r.charges.surcharge = 0;
    // The earlier row builder is copied before it is replaced. The new one calls that copy and
    // then overrides columns; going through r.headerRow instead would make it call itself.
    const auto header = r.headerRow;
    r.headerRow = [header](const Entry::Identity& identity, bool newDocument) {
        DocumentWriter::Row row = header(identity, newDocument);
        ExcisePurchaseRows::setColumn(row, QStringLiteral("Grp2Id"), kSalesGroup);
        ExcisePurchaseRows::setColumn(row, QStringLiteral("Act2Id"), ExciseSalePosting::kSalesAccount);
        ExcisePurchaseRows::setColumn(row, QStringLiteral("CNTId"), 0);
        // The RG balances count only movements whose SP row has UpStk "1"; without it this
        // invoice's issues would not lower what their entries hold.
        ExcisePurchaseRows::setColumn(row, QStringLiteral("UpStk"), QStringLiteral("1"));
        // A time of issue or removal left empty is the time of the save.
        for (auto& [name, value] : row) {
            if ((name == QLatin1String("IssTime") || name == QLatin1String("RemvTime")) &&
                value.toString().trimmed().isEmpty())
                value = QTime::currentTime().toString(QStringLiteral("HH:mm"));
        }
        return row;
    };
    const QSqlDatabase year = cn.cnYear;
    // Held by shared pointer so that the entries resolve() finds in checkInside are seen by
    // afterStock; two separate copies would leave prdEntId at 0 in the rows written.
    auto lines = std::make_shared<QList<ExciseSaleRows::Issue>>(issues(doc.lines));
    ExciseSaleRows::Invoice invoice;
    invoice.spId = doc.id;
    invoice.companyId = ctx.companyId;
    invoice.yearId = ctx.yearId;
    invoice.date = doc.identity.date;
    // Each line's entry is found, and what it holds checked, inside the transaction before any write.
    r.checkInside = [year, invoice, lines] { return ExciseSaleRows::resolve(year, invoice, *lines); };
    r.removeLines = [year](qint64 id) {
        DocumentWriter::deleteWhere(year, QStringLiteral("SPDet"), QStringLiteral("SpId"), id);
        ExciseSaleRows::removeIssues(year, id);
    };
    // Ids and the document number come from what was actually written, not from the document as it
    // was when complete() ran. Line i of the grid takes lineIds[i] and sf2Ids[i], so the issues
    // must keep the grid's order and none may be skipped.
    r.afterStock = [year, invoice, lines](const Entry::Written& w) {
        QList<ExciseSaleRows::Issue> rows = *lines;
        for (int i = 0; i < rows.size(); ++i) {
            rows[i].spDetId = w.lineIds.value(i);
            rows[i].sf2Id = w.sf2Ids.value(i);
        }
        ExciseSaleRows::Invoice v = invoice;
        v.spId = w.id;
        v.sf1Id = w.sf1Id;
        v.prefix = w.identity.prefix;
        v.docNo = w.identity.docNo;
        v.date = w.identity.date;
        ExciseSaleRows::writeIssues(year, v, rows);
    };
    ExciseSalePosting::Figures f;
    f.roundedNet = doc.footer.net;
    // The footer's net already includes the rounding: a net of 1250.00 with a round of 0.40 gives
    // 1249.60 here, and Figures::rounding() gets the 0.40 back.
    f.unroundedNet = doc.footer.net - doc.footer.round;
    // The footer's values are read by position: 0 the discount, 1 the VAT, 2 the freight. A
    // missing one counts as 0.
    f.discount = doc.footer.values.value(0);
    f.vat = doc.footer.values.value(1);
    f.freight = doc.footer.values.value(2);
    const Entry::Account sales{ExciseSalePosting::kSalesAccount,
                               Entry::accountGroup(cn.cnMaster, ExciseSalePosting::kSalesAccount)};
    r.postingLines = [sales, f](const Entry::Accounts& accounts) {
        return ExciseSalePosting::postingLines(sales, f, accounts);
    };
    // The header names its accounts voucher, as the books' drill-downs read it.
    r.afterAccounts = [year](const Entry::Written& w) {
        // The voucher is reached through the link from this invoice, so this step needs the
        // accounts to be written already.
        const qint64 file1Id = DocumentWriter::linkedVoucher(
            year, DocumentWriter::findLink(year, 3, w.id, DocumentWriter::AccountsEngine));
        db::exec(year, QStringLiteral("update SP set File1Id = ? where SPId = ?"), {file1Id, w.id});
    };
}

} // namespace ExciseSaleSave
