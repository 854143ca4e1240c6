// What the ledger screens share (the account ledger's frmLedger, the cash book's frmLedgerCash):
// the bold heading, the list of the run's lines in the report's columns (widths, alignment, bold
// and red cells), a click or Enter on a posting line opening the document or voucher behind it, and the Close
// button. The list is a view on a model over the lines (LedgerScreenModel), so a year's lines show
// at once: a line's texts are made when it is drawn. The screen keeps what it was given: the run's
// rows may be deleted while it is open.
#pragma once

#include "LedgerScreenLines.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>

class LedgerScreenModel;
class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;

class LedgerScreenWindow : public QWidget
{
    Q_OBJECT
public:
    // Opens what stands behind a posting (TrnId, DocId); the drill-down of the accounts journal
    // unless a test puts another in its place.
    using DrillDown = std::function<void(qint64 trnId, int docId)>;
    void setDrillDown(DrillDown drill) { m_drill = std::move(drill); }

    // The screen's designed size, which the main window's work area gives it.
    QSize sizeHint() const override { return m_size; }

    // The columns of a screen.
    struct Columns
    {
        QStringList headers;
        int count = 0;
        std::function<int(int)> widthTwips; // 0 hides the column
        std::function<bool(int)> rightAligned;
        QString widest;          // no shown column is narrower than this text
        bool widestBold = false; // ... in bold
    };

protected:
    // trnOnly: only a line with a transaction opens anything (else a document alone does too).
    LedgerScreenWindow(const QString& heading, const Columns& columns,
                       std::shared_ptr<const LedgerScreenLines> lines, bool trnOnly, QWidget* parent);

private:
    void drillInto(const QModelIndex& index);

    QLabel* lblHdng = nullptr;
    QTreeView* lvwLedger = nullptr;
    LedgerScreenModel* m_model = nullptr;
    QPushButton* cmdClose = nullptr;
    DrillDown m_drill;
    // The line last opened and when: the clicks of a double click, or a click and the activation
    // it also causes, open it once.
    int m_lastDrilled = -1;
    QElapsedTimer m_sinceDrill;
    QSize m_size;
    bool m_trnOnly = false;
};
