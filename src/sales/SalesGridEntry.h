// What the sales grid does beyond typing a figure: the product chosen by name (added to the
// master on request) or by code, the unit and tax type from their lists, the rate and discount
// lists on F3, the quantity break-up on F5, the row check when the cursor leaves a row and the
// end of the item entry. It works through the grid's one delegate (its column checks and writers)
// and the plain functions of SalesProductLookup, PriceLevels, PackQtyStore and SalesRowCheck;
// the window gives it the document's date, party and salesman and hears when a line changed.
#pragma once

#include "BatchPickStore.h"
#include "GridColumn.h"
#include "InvoiceSettings.h"
#include "SalesProductLookup.h"

#include <QObject>
#include <functional>

class QStandardItemModel;
class QTableView;

namespace Documents {
class GridDelegate;
class GridRows;
} // namespace Documents

class SalesGridEntry : public QObject
{
    Q_OBJECT
public:
    using ContextSource = std::function<SalesProductLookup::FillContext()>;

    SalesGridEntry(QTableView* grid, Documents::GridRows* rows, Documents::GridDelegate* delegate,
                   const Sales::InvoiceSettings& settings, ContextSource context, QObject* parent);

    // The lists of the product, unit and tax columns: the products loaded once into a model the
    // window keeps (returned, a child of owner) and filtered as the name is typed, the units of the
    // unit master, the six tax types.
    static QStandardItemModel* addLists(QList<Documents::GridColumn>& columns, QObject* owner);
    // What a product fill reads of a window on the sales columns: the document's date, party,
    // salesman and kind (the kind the batch picker and the look-ups go by), the company's rate
    // pick-up and layout, the open files. A challan typed on the document is the window's to add.
    static SalesProductLookup::FillContext context(const Sales::InvoiceSettings& settings,
                                                   const Documents::LineCalcOptions& options, QDate date,
                                                   qint64 partyId, qint64 salesmanId, int docId);
    void setProductList(QStandardItemModel* products) { m_products = products; }

    // The level of the rate list entry the operator chose last ("S", "A" ...; empty before any).
    QString rateLevel() const { return m_rateLevel; }
    void setRateLevel(const QString& level) { m_rateLevel = level; }

    // A new document: the window's temporary break-up rows go.
    void reset();

    // Whether the grid takes keys: off while a saved document is only shown (the loader sets it;
    // the cursor still moves).
    void setEditable(bool editable) { m_editable = editable; }

    // The window's key for its temporary rows, the document on screen and whether it is new.
    void setBreakUpKey(qint64 tempLanId, qint64 spId, int tempId)
    {
        m_tempLanId = tempLanId;
        m_spId = spId;
        m_tempId = tempId;
    }

    // Picks a rate or discount level for the row (what Enter on the list does): the value into the
    // cell, the level remembered, the line recalculated.
    void pickRate(int row, double value, const QString& letter);
    void pickDiscount(int row, double value, const QString& letter);
    // The break-up totals into the row's first quantity and quantity, and the line recalculated.
    void takeBreakUp(int row, double packs, double qty);
    // The chosen batch into the row: its number, exempted rate, its balance as the quantity, its id
    // and balance; the line recalculated.
    void takeBatch(int row, const BatchPickStore::Batch& batch);

Q_SIGNALS:
    // A line changed other than through a typed figure: the window recomputes its footer.
    void lineChanged(int row);

private:
    Documents::Refusal checkProduct(int row, const QString& typed);
    bool writeProduct(int row, const QString& typed);
    Documents::Refusal checkCode(int row, const QString& typed);
    bool writeCode(int row, const QString& typed);
    Documents::Refusal checkUnit(int row, const QString& typed);
    bool writeUnit(int row, const QString& typed);
    bool writeTax(int row, const QString& typed);
    void functionKey(int row, int col, int key);
    void showLevels(int row, int col);
    void breakUp(int row);
    // Removes a row whose product was emptied (not the blank last one), with its break-up rows.
    void removeRow(int row);
    void fill(int row, qint64 prdId, SalesProductLookup::FillBy by);
    // Offers the product's batches after a fill, when the company keeps stock by batch.
    void pickBatch(int row, const SalesProductLookup::FillContext& ctx);

    QTableView* m_grid;
    Documents::GridRows* m_rows;
    Documents::GridDelegate* m_delegate;
    const Sales::InvoiceSettings& m_settings;
    ContextSource m_context;
    QString m_rateLevel;
    bool m_editable = true;
    qint64 m_tempLanId = 0;
    qint64 m_spId = 0;
    int m_tempId = 0;
    // The product the check of column 1 or 2 found, filled in by its writer.
    struct Found
    {
        int row = -1;
        qint64 prdId = 0;
    } m_found;
    qint64 m_unitId = 0;
    QStandardItemModel* m_products = nullptr;
};
