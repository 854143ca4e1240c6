// What one document kind differs by, as one value: its ids, where it is stored and which numbers
// it shares, its item columns (one table: grid column, stored column, load rule), and what it
// posts on which side. A family (sales, purchase, ...) builds its kinds from its settings when a
// window opens; the shared runs (DocumentSave, DocumentLoad, DocumentDelete) read nothing else.
#pragma once

#include "DocumentWriter.h"
#include "GridColumn.h"
#include "LineCalc.h"
#include "Refusal.h"
#include "StaleEdit.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace Entry {

// The side a document posts on. A sale debits the party and credits the sales account and the
// charges; a sales return and a purchase take every side the other way round; a purchase return
// posts as a sale.
enum class Side { Sale, SalesReturn, Purchase, PurchaseReturn };

inline bool mirrored(Side side)
{
    return side == Side::SalesReturn || side == Side::Purchase;
}

// Where the kind's documents live: the header table and its key, the lines table, its key and the
// column naming the header, the header's columns of prefix, number and kind (a text kind column
// holds the kind as text: HotBill1.BillType '2'), and the module its links carry (MdlsDefM.MdlId:
// 2 documents, 4 restaurant bills).
struct Store
{
    QString header = QStringLiteral("SP");
    QString headerKey = QStringLiteral("SPId");
    QString lines = QStringLiteral("SPDet");
    QString lineKey = QStringLiteral("SpDetId");
    QString lineHeaderKey = QStringLiteral("SpId");
    QString prefix = QStringLiteral("DocPref");
    QString number = QStringLiteral("DocNo");
    QString kind = QStringLiteral("DocId");
    // The header's column of the party the document posts to (the excise purchase keeps its supplier
    // apart from the account in Act1Id): an edit or delete finds the party's bill-wise rows by it.
    QString party = QStringLiteral("Act1Id");
    bool kindIsText = false;
    int mdlId = 2;
    // The lines' column read first for their order, then the key ("" none: an accounts voucher's
    // File2 keeps its lines in key order).
    QString lineOrder = QStringLiteral("SrNo");
    // Tables that keep rows of a document by its key besides its lines (table, key column), as a
    // quantity break-up or batch movements: they go whenever the document is removed, kept as
    // deleted or not. Keys are reused (the next document takes the largest plus one), so a row
    // left behind would belong to the next document of the key.
    QList<QPair<QString, QString>> besideLines;

    // The same tables as the stale-edit check names them.
    StaleEdit::Tables staleTables() const
    {
        return {header, headerKey, lines, lineHeaderKey, kind, prefix, number};
    }
};

// Where a stored line is read back: the files, the document's date and its company, year and key
// (the closing stock of a line is taken on the document's date; a look-up of another table by the
// line names the document).
// Names of masters (a product's code and name, a unit's short name) by look-up and key, read once
// by a run that loads many documents.
using MasterNames = QHash<QPair<QString, qint64>, QString>;

struct LineSource
{
    QSqlDatabase year;
    QSqlDatabase master;
    QDate date;
    int companyId = 0;
    int yearId = 0;
    qint64 headerId = 0;
    // Whether a column of the product's closing stock looks it up; a load that only works the
    // document's figures out again leaves it empty, as the look-up reads every movement of the
    // product in the year.
    bool closingStock = true;
    // Kept names for the lines to share; none: each line looks its names up.
    std::shared_ptr<MasterNames> names;
};

// A stored line being read back into cells: the row of the lines table, the cells made so far and
// where it is read from. A column the table lacks reads as null (0, "").
struct StoredLine
{
    const QSqlRecord& record;
    const QStringList& cells;
    const LineSource& source;

    QVariant value(const QString& column) const
    {
        return record.indexOf(column) >= 0 ? record.value(column) : QVariant();
    }
    double number(const QString& column) const { return value(column).toDouble(); }
    double cell(int column) const { return cells.value(column).toDouble(); }
};

// One column of the item grid: the grid column, the figure of the line record it shows, and what
// is stored of it. The cell is what is saved: write (when set) makes the stored value from the
// line's cells, otherwise a numeric column stores the cell's leading number and a text column its
// text; copies are further stored columns that keep the same value. On reading back, load (when
// set) makes the cell from the stored line; a derived column's load runs after every other
// column's, so it may read their cells. Without load, read (when set) makes the cell from the
// stored value, otherwise the column's cell rule writes it. A column with no stored name and no
// load stays empty.
struct ItemColumn
{
    Documents::GridColumn grid;
    QString stored;
    QStringList copies;
    std::function<QVariant(const QStringList& cells)> write;
    std::function<QString(const QVariant& value)> read;
    std::function<QString(const StoredLine& line)> load;
    bool derived = false;

    // The line record's figure in this cell (none for a text or key column), the figure the
    // operator types here (none: the calculation never starts from it), the cell text of the
    // figure, and whether an entry writes the figure even when it did not change (a figure the
    // calculation always works out, so a tax in the footer still reads "0").
    double Documents::ItemLine::*figure = nullptr;
    std::optional<Documents::LineCalc::Field> field;
    std::function<QString(double value, const Documents::LineCalcOptions& options)> text;
    bool computed = false;
};

// The grid columns a stock line is read from.
struct StockColumns
{
    int serial = 0;
    int product = 0;
    int qty = 0;
    int unit = 0;
    int rate = 0; // per stock unit
};

// What the kind posts: a stock journal, an accounts voucher (the party against the header
// account and the charges' accounts of the posting definition of definitionKind), on a side.
struct Posting
{
    bool stock = false;
    bool accounts = false;
    bool billWise = true; // a party's bill-wise item is kept (restaurant bills keep none)
    Side side = Side::Sale;
    int definitionKind = 0; // the TaxSet1.DocId whose definition gives the charges' accounts
};

// The box of a delete that failed other than on another PC's lock: the lead before the error's
// description, number and source, the box's title and its icon. A form whose own delete speaks
// otherwise gives its own.
struct DeleteFailureBox
{
    QString lead = QStringLiteral("(Deleting) ");
    QString title = QStringLiteral("Infomation message");
    Documents::Refusal::Icon icon = Documents::Refusal::Icon::Information;
};

struct DocumentKind
{
    int docId = 0;
    QString caption;
    Store store;
    QList<int> sharing; // kinds whose documents also use the series' numbers
    // The numbers run over every prefix of the kind: a new document takes the largest number of
    // the kind plus one whatever its prefix (a prefix made of the supplier's bill).
    bool numbersOverPrefixes = false;
    // The values the header's kind column holds for documents of this kind; empty: docId alone.
    // A row of any other value (a deleted bill kept under 207, another kind that took a freed
    // key) is never read as one of them, nor rewritten by their save.
    QList<int> storedKinds;
    // When set, a delete keeps the header and lines under this kind (a deleted bill: its number
    // stays taken) after removing its postings, instead of removing them.
    int keptDeletedAs = 0;
    DeleteFailureBox deleteFailure;
    QList<ItemColumn> columns;       // the grid, in order; numbers never move
    DocumentWriter::Row fixedStored; // stored line columns the grid does not hold (constants)
    StockColumns stockColumns;
    Posting posting;

    // The kinds whose numbers count for this kind's series: the kind itself and those it shares.
    QList<int> seriesKinds() const
    {
        QList<int> kinds{docId};
        kinds << sharing;
        return kinds;
    }
    // Whether a header row whose kind column holds stored is a document of this kind; a store
    // without a kind column holds one kind.
    bool holds(int stored) const
    {
        return store.kind.isEmpty() ||
               (storedKinds.isEmpty() ? stored == docId : storedKinds.contains(stored));
    }
    const ItemColumn* column(int number) const
    {
        for (const ItemColumn& c : columns) {
            if (c.grid.number == number)
                return &c;
        }
        return nullptr;
    }
};

} // namespace Entry
