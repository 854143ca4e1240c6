// The product cells of an item grid (its code and its name): leaving one with a text finds the
// product the text names (by code, or by name through the window's own rule, which may ask to add
// it), and only then fills the line from it; an emptied product cell takes its line away. A text
// that named no product leaves the line as it was. One for every document window with a grid.
#pragma once

#include "Refusal.h"

#include <QObject>
#include <QString>

#include <functional>

namespace Documents {
class GridDelegate;
class GridRows;
} // namespace Documents

namespace Entry {

class GridEntry;

class ProductPick : public QObject
{
    Q_OBJECT
public:
    struct Rules
    {
        int codeColumn = -1;
        int nameColumn = -1;
        Documents::Refusal codeNotFound; // a code that names no product
        // The product a name typed names; 0 when none (the cell is refused without a word: any
        // question was asked inside). Throws db::DbError.
        std::function<qint64(const QString& name)> byName;
        // A further check of the product found for the row (none when unset). Throws db::DbError.
        std::function<Documents::Refusal(int row, qint64 prdId)> accept;
        // Fills the line from the product; typed is the cell's text trimmed, col the cell left.
        std::function<void(int row, int col, qint64 prdId, const QString& typed)> fill;
        // How a failed read is reported: the box's title and the step of each column.
        QString errorTitle;
        QString codeStep;
        QString nameStep;
    };

    // Installs itself as the check and writer of the two product columns of the grid.
    ProductPick(GridEntry* entry, Documents::GridRows* rows, Documents::GridDelegate* delegate, Rules rules,
                QObject* parent);

    // The check of a product cell: the product found is kept for the row until written.
    Documents::Refusal check(int row, int col, const QString& typed);
    // The writer: true when the cell's text was taken (or its line removed).
    bool write(int row, int col, const QString& typed);
    // Forgets a product found and not yet written (a window reset).
    void clear() { m_found = {}; }

private:
    GridEntry* m_entry;
    Documents::GridRows* m_rows;
    Rules m_rules;
    struct Found
    {
        int row = -1;
        qint64 id = 0;
    } m_found;
};

} // namespace Entry
