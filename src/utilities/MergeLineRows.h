// The rows a merged document keeps beside its lines, copied with it in the same transaction: the
// quantity break-ups of its lines (SPDetQty), the values of its extra fields (SPFldDet) and its
// batch and excise register movements (PrdEntDet) with the entries they draw on or fill (PrdEnt).
//
// Keys are translated: the document's and its lines' new keys and serial numbers, its stock
// journal's, the products and units by name, the extra fields by kind and name (added when the
// open company has none), and the entries by product, entry number and page number (added when
// the open year has none, so that the entry's number names an entry of the open year). An entry
// counts as merged when one of its receipts lies in a document the merge copies (a purchase, a
// goods received note, a return, dated within the open year); a movement on any other entry (its
// purchase in another year, or an entry carried in as an opening document) is left out: the
// line is kept without its entry and the log names it.
//
// Built for runs of many documents: every statement is prepared once per step and each entry and
// field is looked up once.
#pragma once

#include "MergeYear.h"

#include <memory>

namespace MergeLineRows {

struct Line
{
    qint64 sourceId = 0; // the source line's SpDetId
    int sourceSrNo = 0;
    qint64 sourcePrdId = 0;
    qint64 sourceUnitId = 0;
    qint64 id = 0; // the merged line's SpDetId
    int srNo = 0;
    qint64 prdId = 0;
    qint64 unitId = 0;
    qint64 sf2Id = 0; // its stock line; 0 when none was written
};

struct Document
{
    qint64 sourceSpId = 0;
    qint64 spId = 0; // the merged document
    int docId = 0;
    QString prefix;
    qint64 docNo = 0;
    QDate date;       // the merged document's date
    qint64 sf1Id = 0; // its stock journal; 0 when none was written
    QList<Line> lines;
    QString name; // the source document as the log names it
};

class Copier
{
public:
    // Prepares the statements of a step; inside the step's transaction.
    explicit Copier(const MergeYear::Place& p);
    ~Copier();
    Copier(const Copier&) = delete;
    Copier& operator=(const Copier&) = delete;

    // The rows of the source document written for the merged one; a movement left out is noted.
    void copy(const Document& d, QStringList& notes);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace MergeLineRows
