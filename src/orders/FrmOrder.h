// The entry window of the order and challan family: one window for the delivery challans (kinds 10
// and 171), the goods received note (9), the sales and purchase orders (3, 4) and the quotation
// (77). The kind's variant says which header boxes it shows, its grid, its line rules and its
// footer; the window itself only places them and hands each key and entry to the family's rules.
// Several windows may be open at once, one per form.
#pragma once

#include "ChallanSettings.h"
#include "DocumentKind.h"
#include "DocumentState.h"
#include "FormRequest.h"
#include "LineCalcOptions.h"
#include "OrderFooterCalc.h"
#include "OrderKind.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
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
struct Refusal;
} // namespace Documents

class FrmOrder : public QWidget
{
    Q_OBJECT
public:
    // The form is the request's form name (frmDC, frmDC171, frmGRN, FrmSO, FrmPO, frmQuatation), or
    // its kind when the name is none of them.
    explicit FrmOrder(const FormRequest& request, QWidget* parent = nullptr);

    int lngDocId = Orders::kChallan171;
    qint64 lngTrnId = 0; // document on screen; 0 none

    const Orders::Variant& variant() const { return *m_variant; }
    Documents::GridRows* rows() const { return m_rows; }
    Entry::DocumentState state() const { return m_state; }
    const Documents::ItemFooter& footer() const { return m_footer; }

    // The idle state: no document, no party, the proposed prefix, the work date.
    void ResetForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using State = Entry::DocumentState;

    void buildControls();
    void buildFooter(class QGridLayout* foot);
    void designGrid();
    void setState(State state);

    void prefixLeft();
    void numberLeft();
    void newDocument();
    void dateLeft();
    void dueDaysEdited();
    void dueDateEdited();
    void partyCodeLeft();
    void partyNameLeft();
    void cancel();
    bool closeConfirmed();

    void fillProduct(int row, qint64 prdId);
    Documents::Refusal checkFigure(int row, int col, const QString& typed);
    void figureCommitted(int row, int col);

    // The lines of the grid (the blank last row left out) as the calculation reads them.
    QList<Documents::ItemLine> linesOnScreen() const;
    // The footer from the lines and its boxes; the boxes and the net shown again.
    void recalcFooter();
    void showFooter();
    void footerTyped(int box, const QString& text);
    void footerLeft(int box);

    bool leaving() const;

    const Orders::Variant* m_variant = nullptr;
    Orders::ChallanSettings m_settings;
    Entry::DocumentKind m_kind;
    State m_state = State::Opened;
    bool m_settingDates = false;
    bool m_showingFooter = false;
    bool m_closing = false;
    struct Pending
    {
        bool valid = false;
        int row = -1;
        int col = -1;
        Documents::ItemLine before;
        Documents::ItemLine after;
    } m_pending;
    Documents::ItemFooter m_footer;
    Documents::NetRounding m_roundNet;
    int m_unitColumn = -1; // the grid's unit column; -1 none
    OrderFooterCalc::Boxes m_footerBoxes;

    Entry::DocumentFrame* m_frame = nullptr;
    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* txtDocNo = nullptr;
    QDateEdit* dtpDate = nullptr;
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLineEdit* TxtDueDays = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QLabel* LblNet = nullptr;
    QLabel* LblGross = nullptr;
    QLineEdit* TxtRound = nullptr;
    QHash<int, QLineEdit*> m_footerEdits; // by FooterEdited
    QTableView* Fg = nullptr;
    Documents::GridRows* m_rows = nullptr;
    Documents::GridDelegate* m_delegate = nullptr;
    Entry::GridEntry* m_gridEntry = nullptr;
    Entry::ProductPick* m_pick = nullptr;
    QStandardItemModel* m_products = nullptr;
};
