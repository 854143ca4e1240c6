// The stock voucher window: one window for the shortage of stock (kind 82, "Shortage of Stock",
// form FrmShortStk) and the excess of stock (kind 83, "Excess Of Stock", form FrmExcsStk), the two
// kinds being data (StockVoucher::Variant). The number box opens a saved voucher or, on Yes to
// "Do you want to add new record?", a new one; PgUp/PgDn walk the series of the prefix; the grid
// takes products by code or name with their quantity, unit and rate; Save, Edit, Delete, Search and
// Print run on the entry engine (StockVoucherStore) and the stock print window.
#pragma once

#include "DocumentKind.h"
#include "DocumentSeries.h"
#include "DocumentState.h"
#include "StaleEdit.h"
#include "StockVoucherKind.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace Entry {
class DocumentFrame;
class GridEntry;
class ProductPick;
} // namespace Entry
namespace Documents {
class GridDelegate;
class GridRows;
} // namespace Documents

class FrmStockVoucher : public QWidget
{
    Q_OBJECT
public:
    explicit FrmStockVoucher(int docId, QWidget* parent = nullptr);
    // The boxes lose the focus while the window is taken down: their checks no longer run then.
    ~FrmStockVoucher() override;

    qint64 lngSF1Id = 0; // the voucher shown or being edited; 0 none
    qint64 lngTemp = 0;  // the voucher last shown or saved: what Print prints

    const StockVoucher::Variant& variant() const { return m_variant; }
    Documents::GridRows* rows() const { return m_rows; }
    Entry::DocumentState state() const { return m_state; }

    // Shows the saved voucher; false when it is not there.
    bool showVoucher(qint64 id);
    // Save: the checks, then the save; true when saved.
    bool save();

private:
    using State = Entry::DocumentState;

    void buildControls();
    void designGrid();
    void setState(State state);
    void reset();
    void prefixLeft();
    // The next number of the prefix's series in the number box.
    void proposeNumber();
    void numberLeft();
    // New: the next number of the prefix's series, the voucher begun without a question.
    void startNew();
    void enterNew();
    void dateLeft();
    void seriesStep(Entry::Direction direction);
    void edit();
    void remove();
    void search();
    void print();
    void cancel();
    void closeAsked();
    void restoreNumber();

    // The product a name typed names, the excess window first offering to add one. Throws
    // db::DbError.
    qint64 productByName(const QString& typed);

    const StockVoucher::Variant& m_variant;
    Entry::DocumentKind m_kind;
    State m_state = State::Opened;
    Entry::Series m_series;
    StaleEdit::Loaded m_loaded;

    Entry::DocumentFrame* m_frame = nullptr;
    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QDateEdit* DTPDate = nullptr;
    QTableView* Fg = nullptr;
    Documents::GridRows* m_rows = nullptr;
    Documents::GridDelegate* m_delegate = nullptr;
    Entry::GridEntry* m_gridEntry = nullptr;
    Entry::ProductPick* m_pick = nullptr;
    QStandardItemModel* m_products = nullptr;
};
