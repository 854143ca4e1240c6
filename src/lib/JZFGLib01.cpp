/*
 * Lays out and fills the grid of a document's extra fields, empties its typed values again, and
 * tests column widths for the Enter key. A load starts from a cleared grid, so it can be repeated
 * for another document kind. The width test keeps no state and works on any table view.
 */
#include "JZFGLib01.h"

#include "LibFun01Keys.h"
#include "db/Query.h"

#include <QHeaderView>
#include <QSqlQuery>
#include <QTableWidget>

namespace JZFGLib01 {
namespace {
// Twips to pixels at the usual 15 twips a pixel.
constexpr int pixels(int twips)
{
    // Integer division drops any remainder: 285 twips give 19 pixels, 2100 give 140.
    return twips / 15;
}
} // namespace

void LoadDocExtraFields(QTableWidget* grid, int docId, int companyId, const QSqlDatabase& cn)
{
    grid->clear();
    grid->setRowCount(0);
    grid->setColumnCount(5);
    grid->horizontalHeader()->setVisible(false);
    grid->verticalHeader()->setMinimumSectionSize(pixels(285));
    grid->setColumnWidth(0, pixels(1800));
    grid->setColumnWidth(1, pixels(2100));
    for (int c = 2; c < 5; ++c)
        grid->setColumnWidth(c, 0);
    grid->setProperty("Tag", LibFun01::kNoEnterTag);

    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT SPFldName, SPFldId FROM SPFldMst WHERE SPFldDocId = ? "
                                          "AND SPFldNewId = ? ORDER BY SPFldId"),
                           {docId, companyId});
    // The rows are gathered first because setItem needs its row to exist, so the count must be
    // known before the items are placed.
    QList<std::pair<QString, QString>> rows;
    while (q.next())
        rows << std::pair{q.value(0).toString(), q.value(1).toString()};
    grid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        auto* name = new QTableWidgetItem(rows.at(i).first);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        grid->setItem(i, 0, name);
        grid->setItem(i, 1, new QTableWidgetItem(QString()));
        grid->setItem(i, 2, new QTableWidgetItem(rows.at(i).second));
    }
}

void ClearExtraFieldValues(QTableWidget* grid)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        // A cell that was never given an item reads null and gets an empty one here.
        if (QTableWidgetItem* item = grid->item(r, 1))
            item->setText(QString());
        else
            grid->setItem(r, 1, new QTableWidgetItem(QString()));
    }
}

bool IsLastVisibleColumn(const QTableView* grid, int column)
{
    const int columns = grid->model() ? grid->model()->columnCount() : 0;
    // Without a model the count is 0, so a column from 0 up reads as the last.
    if (column + 1 >= columns)
        return true;
    for (int c = column + 1; c < columns; ++c) {
        if (grid->columnWidth(c) > 0 && !grid->isColumnHidden(c))
            return false;
    }
    return true;
}

} // namespace JZFGLib01
