/*
 * Builds the fixed description of a patti: where header and lines are stored, which columns the
 * grid has and how cells turn into stored values and back. The columns are laid down first, then
 * numbered by position and given their special load, read and write functions. Product and unit
 * are stored as keys and their texts fetched from the master, and the rate is converted by its
 * factor in both directions. The result is built on the first call of kind() and shared by later
 * callers.
 */
#include "PattiKind.h"

#include "PattiFigures.h"
#include "PattiPosting.h"
#include "db/Query.h"

namespace PattiKind {

namespace {

using Documents::CellRule;
using Documents::EditorKind;

// Looks up one text in the master the line came with, binding the line's stored value named by key
// to the single placeholder.
QString pattiMasterText(const Entry::StoredLine& line, const QString& sql, const QString& key)
{
    return db::scalar(line.source.master, sql, {line.value(key)}).toString();
}

Entry::ItemColumn pattiColumn(const char* caption, int width, EditorKind editor, CellRule rule,
                              const char* stored)
{
    Entry::ItemColumn c;
    c.grid = Documents::column(caption, width, editor, rule);
    c.stored = QString::fromLatin1(stored);
    return c;
}

Entry::DocumentKind pattiKind()
{
    Entry::DocumentKind k;
    k.docId = PattiPosting::kPattiKind;
    k.caption = QStringLiteral("Patti");
    k.store.header = QStringLiteral("Patti1");
    k.store.headerKey = QStringLiteral("Patti1Id");
    k.store.lines = QStringLiteral("Patti2");
    k.store.lineKey = QStringLiteral("Patti2Id");
    k.store.lineHeaderKey = QStringLiteral("Patti1Id");
    k.store.mdlId = PattiPosting::kPattiModule;
    const CellRule fixed = CellRule::Fixed;
    // The order must match enum Column: the code below addresses the columns, and the cells handed
    // to the write functions, by those numbers.
    k.columns = {
        pattiColumn("Sr.", 36, EditorKind::None, CellRule::Serial, ""),
        pattiColumn("Prod.Code", 90, EditorKind::Text, CellRule::Plain, ""),
        pattiColumn("Product Name", 300, EditorKind::List, CellRule::Plain, ""),
        pattiColumn("Pack", 90, EditorKind::Amount, fixed, "Qty4"),
        pattiColumn("Qty", 90, EditorKind::Amount, fixed, "Qty1"),
        pattiColumn("Unit", 70, EditorKind::List, CellRule::Plain, ""),
        pattiColumn("Rate", 110, EditorKind::Amount, fixed, "Rate"),
        pattiColumn("Amount", 120, EditorKind::Amount, fixed, "Amount"),
        pattiColumn("", 0, EditorKind::None, CellRule::Whole, "PrdId"),
        pattiColumn("", 0, EditorKind::None, CellRule::Whole, "UnitId"),
        pattiColumn("", 0, EditorKind::None, CellRule::Plain, "RateFac"),
    };
    for (int n = 0; n < k.columns.size(); ++n)
        k.columns[n].grid.number = n;
    for (const int n : {Qty, Rate, Amount})
        k.columns[n].grid.rightAligned = true;
    k.columns[Code].load = [](const Entry::StoredLine& l) {
        return pattiMasterText(l, QStringLiteral("select PrdCode from PrdMst where PrdId = ?"),
                               QStringLiteral("PrdId"));
    };
    k.columns[Name].load = [](const Entry::StoredLine& l) {
        return pattiMasterText(l, QStringLiteral("select PrdName from PrdMst where PrdId = ?"),
                               QStringLiteral("PrdId"));
    };
    k.columns[Unit].load = [](const Entry::StoredLine& l) {
        return pattiMasterText(l, QStringLiteral("select UnitSName from UnitMst where UnitId = ?"),
                               QStringLiteral("UnitId"));
    };
    // The rate is kept per single unit; the grid shows it per factor units.
    k.columns[Rate].write = [](const QStringList& cells) {
        // A shown rate of 1200 with factor 100 is stored as 12, and loading gives 12 * 100, shown
        // as "1200.00" again. The conversion needs the factor cell of the same row as well as the
        // rate.
        return QVariant(PattiFigures::storedRate(PattiFigures::figure(cells.value(Rate)),
                                                 PattiFigures::figure(cells.value(Factor))));
    };
    k.columns[Rate].load = [](const Entry::StoredLine& l) {
        return PattiFigures::text(
            PattiFigures::shownRate(l.number(QStringLiteral("Rate")), l.number(QStringLiteral("RateFac"))));
    };
    // A negative factor is stored as 0, which storedRate() and shownRate() treat as a rate per
    // single unit.
    k.columns[Factor].write = [](const QStringList& cells) {
        return QVariant(qMax(0.0, PattiFigures::figure(cells.value(Factor))));
    };
    k.columns[Factor].read = [](const QVariant& v) {
        return v.toDouble() > 0 ? QString::number(v.toDouble()) : QStringLiteral("0");
    };
    k.columns[Pack].read = [](const QVariant& v) { return PattiFigures::text(v.toDouble()); };
    k.fixedStored = {{QStringLiteral("Disc1Rate"), 0}, {QStringLiteral("Disc1Val"), 0}};
    return k;
}

} // namespace

const Entry::DocumentKind& kind()
{
    static const Entry::DocumentKind k = pattiKind();
    return k;
}

} // namespace PattiKind
