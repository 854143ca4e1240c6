// The one window of the receipt and payment vouchers (frmRecVchrWP, frmPayVchrWP): a kind's
// value (VoucherKind) decides its captions, header filter, columns, sides and rules. The header
// takes the prefix and number (the door to saved vouchers), the date, the cash or bank account with
// its balance and cheque (and on the receipt the bank the cheque is drawn on), the narration; the
// line grid takes an account and an amount a line, with its total.
//
// States (the frame's): opened (only the number boxes, arrows, New, Search, Cancel, Close),
// viewing a saved voucher (Edit, Delete, Print too), entering a new voucher or editing one (the
// fields and the grid; an edit of a voucher made from another document takes only the line
// amounts). Save and delete run in the
// store (VoucherSave), which keeps no transaction open while a person decides; a refused save
// keeps everything typed.
//
// The window stands on the document frame every document window shares (Entry::DocumentFrame):
// its number box, series walk, command buttons and their states, on the voucher's document kind
// (VoucherDocument); the save and the delete are the engine's runs (VoucherSave). The widget-free
// logic lives in VoucherStore, VoucherSave and VoucherLines; this class binds. Its members are
// split by what they hold: the window's layout (VoucherFrameLayout.cpp), the header's accounts
// (VoucherFrameHeader.cpp), the line grid (VoucherFrameGrid.cpp) and the rest here.
#pragma once

#include "DenominationsBox.h"
#include "DocumentSeries.h"
#include "DocumentState.h"
#include "FormRequest.h"
#include "VoucherStore.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace Entry {
class DocumentFrame;
}

namespace Documents {
class GridDelegate;
class GridRows;
struct Refusal;
} // namespace Documents

class VoucherFrame : public QWidget
{
    Q_OBJECT
public:
    VoucherFrame(const Vouchers::VoucherKind& kind, const FormRequest& request, QWidget* parent = nullptr);

    // Opened (no voucher), Entering (a new one), Viewing, Editing.
    using State = Entry::DocumentState;
    State state() const { return m_state; }
    const Vouchers::VoucherKind& kind() const { return m_kind; }
    Documents::GridRows* rows() const { return m_rows; }
    qint64 lngFile1Id() const { return m_shown.voucher.file1Id; }

    // Back to the browse state: everything cleared, the latest prefix offered.
    void SetDefaults();
    // Shows the saved voucher (viewing).
    void DisplayVoucher(qint64 file1Id);

private:
    void buildControls();
    void bindGrid();
    void setState(State state, bool amountsOnly = false);
    void clearFields();

    void prefixLeft();
    void numberLeft();
    void startNew(const QString& prefix, qint64 number);
    void stepSeries(Entry::Direction direction);
    qint64 nextNumber(const QString& prefix) const; // throws db::DbError
    void dateLeft();
    void headerCodeLeft();
    void headerNameLeft();
    void takeHeaderAccount(const QString& typed, bool byCode, QWidget* box);
    void refuseUnknownAccount(bool byCode, QWidget* box);
    void setHeaderAccount(const Vouchers::AccountInfo& a);
    void chequeFieldsFor(const QString& groupType);
    void bankCodeLeft();
    void bankNameLeft();
    void showSide(const QString& headerEffect);

    void newVoucher();
    void editVoucher();
    void deleteVoucher();
    void searchVoucher();
    void printVoucher(bool cheque = false);
    bool saveVoucher();
    void cancel();
    void closeAsked();

    // Grid.
    Documents::Refusal gate(int row, int col) const;
    Documents::Refusal checkAccount(int row, int col, const QString& typed);
    bool writeAccount(int row, int col, const QString& typed);
    void cellEntered(int row, int col);
    void cellPassed(int row, int col);
    void moveTo(int row, int col);
    void showTotal();
    void showUnderColumns(bool shown);
    void showColumns(const QList<QPair<int, int>>& widths, bool shown);
    // The debit/credit receipt: the cheque columns of a bank header, the header amounts typed or
    // following the lines, a chosen line's proposal, the drawn-on bank of a line.
    void showChequeColumns(bool shown);
    void headerAmountLeft(QLineEdit* box);
    void proposeAmount(int row);
    Documents::Refusal checkSideCell(int row, int col, const QString& typed);
    bool writeBank(int row, const QString& typed);
    QStringList noteList() const;

    Vouchers::Voucher voucherValue() const;
    Entry::Context context() const;
    Entry::Connections connections() const;
    QString balanceOf(qint64 actId) const;
    bool passwordAllows();

    Vouchers::VoucherKind m_kind;
    State m_state = State::Opened;
    bool m_amountsOnly = false;    // an edit of a voucher made from another document
    Vouchers::Loaded m_shown;      // the saved voucher on screen (file1Id 0: none)
    Entry::Series m_series;        // the series the arrows walk (closed: not open)
    Vouchers::AccountInfo m_found; // the account a grid check found, for its writer
    bool m_restoring = false;      // the boxes are being written by the window itself
    bool m_headerTyped = false;    // debit/credit receipt: the header amounts were typed, not balanced
    QString m_headerGroupType;     // debit/credit receipt: BANK asks each line's cheque
    qint64 m_printId = 0;          // the voucher a print prints: the one last shown or saved
    double m_printTotal = 0;       // its amount, rupees

public:
    QPushButton* cmdChq = nullptr;  // "Print Che&que" (payment only)
    QLineEdit* txtDocNo0 = nullptr; // the frame's prefix box
    QLineEdit* txtDocNo1 = nullptr; // the frame's number box
    QPushButton* cmdUp = nullptr;   // the frame's series buttons
    QPushButton* cmdDown = nullptr;
    QDateEdit* dtpDate = nullptr;
    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbActName = nullptr;
    QLabel* lblBalance = nullptr;
    QLineEdit* txtChqNo = nullptr;
    QDateEdit* dtpCheque = nullptr;
    QLineEdit* txtBnkCode = nullptr; // receipt only
    QComboBox* cmbBnkName = nullptr; // receipt only
    QComboBox* cmbCrDr = nullptr;    // journal: the header's side, "Credit" or "Debit"
    QLineEdit* txtAmt = nullptr;     // journal: the voucher amount, equal to the lines' total
    QLineEdit* txtDebAmt = nullptr;  // debit/credit receipt: the header's debit
    QLineEdit* txtCrAmt = nullptr;   // debit/credit receipt: the header's credit
    QLabel* lblDebitTotal = nullptr; // debit/credit receipt: header debit and the lines' debits
    QLineEdit* txtRmk = nullptr;
    QTableView* Fg = nullptr;
    QLabel* lblTotal = nullptr;
    DenominationsBox* notesBox = nullptr; // cash deposit: the notes counted
    // The frame's buttons in the voucher's order: 0 New, 1 Edit, 2 Delete, 3 Search, 4 Print,
    // 5 Save & Print, 6 Save, 7 Cancel, 8 Close.
    QList<QPushButton*> cmdVchr;

private:
    Entry::DocumentFrame* m_frame = nullptr;
    Documents::GridRows* m_rows = nullptr;
    Documents::GridDelegate* m_delegate = nullptr;
};
