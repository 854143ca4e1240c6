// "Patti": the window in which the commission agent's pattis are typed, shown, changed, deleted,
// searched and printed. The shared document frame (number box, series keys, command buttons), the
// patti's own header boxes, its item grid on the shared delegate and grid walk, and its deduction
// boxes; the figures, checks, save and posting are PattiFigures and PattiStore.
#pragma once

#include "DocumentSeries.h"
#include "DocumentState.h"
#include "FormRequest.h"
#include "PattiStore.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace Entry {
class DocumentFrame;
class DueDateBoxes;
class GridEntry;
class ProductPick;
} // namespace Entry
namespace Documents {
class GridDelegate;
class GridRows;
} // namespace Documents

class frmPatti : public QWidget
{
    Q_OBJECT
public:
    explicit frmPatti(const FormRequest& request = {}, QWidget* parent = nullptr);

    qint64 lngTrnId = 0;   // the patti on screen; 0 none
    qint64 lngPrnSpId = 0; // the patti saved last, for Save & Print
    Entry::DocumentState state() const { return m_state; }
    Documents::GridRows* rows() const { return m_rows; }

    // The idle state: no patti, the latest patti's prefix proposed, the work date.
    void SetDefaults();
    // Shows the saved patti; false when it is not there.
    bool showPatti(qint64 id);
    // Save: the checks, the save; true when saved (the window is idle again).
    bool save();
    void edit();
    void remove();
    void search();
    void print(qint64 id);
    // The patti as the boxes and grid hold it.
    PattiStore::Patti pattiOnScreen() const;

    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QDateEdit* DTPDate = nullptr;
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLineEdit* TxtDueDays = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QLineEdit* txtRmk = nullptr;
    QLineEdit* txtVechNo = nullptr;
    QLineEdit* txtDispThrough = nullptr;
    QTableView* Fg = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtComPer = nullptr;
    // The commission amount first, then hamali, kiraya, tolai, chatai, warai, other expenses, advance.
    QList<QLineEdit*> deductionBoxes;
    QLabel* lblTotExp = nullptr;
    QLabel* LblTot = nullptr;
    QLabel* lblExp = nullptr;
    QLabel* lblNet = nullptr;
    QPushButton* cmdPrdWise = nullptr;

private:
    using State = Entry::DocumentState;

    void buildControls();
    void designGrid();
    void setState(State state);
    void prefixLeft();
    // The next number of the prefix's series in the number box.
    void proposeNumber();
    void numberLeft();
    // New: the next number of the prefix's series, the patti begun without a question.
    void startNew();
    void enterNew();
    void stepSeries(Entry::Direction direction);
    void partyCodeLeft();
    void partyNameLeft();
    void cancel();
    // The figures from the lines and the boxes, shown again.
    void recalculate();
    void percentLeft();
    void commissionLeft();
    void deductionLeft(QLineEdit* box);
    void lineEntered(int row, int col);
    void fillProduct(int row, qint64 prdId);
    Documents::Refusal gate(int row, int col) const;
    Documents::Refusal checkUnit(const QString& typed);
    bool writeUnit(int row, const QString& typed);
    void restoreNumber();
    void focusRefusal(const Documents::Refusal& r);

    State m_state = State::Opened;
    StaleEdit::Loaded m_loaded;
    Entry::Series m_series;
    qint64 m_unitFound = 0;
    Entry::DocumentFrame* m_frame = nullptr;
    Entry::DueDateBoxes* m_due = nullptr;
    Documents::GridRows* m_rows = nullptr;
    Documents::GridDelegate* m_delegate = nullptr;
    Entry::GridEntry* m_gridEntry = nullptr;
    Entry::ProductPick* m_pick = nullptr;
    QStandardItemModel* m_products = nullptr;
};
