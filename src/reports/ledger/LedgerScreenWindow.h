// What the ledger screens share (the account ledger's frmLedger, the cash book's frmLedgerCash):
// the bold heading, the list of the run's lines in the report's columns (widths, alignment, bold
// and red cells), a click or Enter on a posting line opening the document or voucher behind it, and the Close
// button. The screen keeps what it was given: the run's rows may be deleted while it is open.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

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

    // The columns of a screen and the lines it shows.
    struct Columns
    {
        QStringList headers;
        int count = 0;
        std::function<int(int)> widthTwips; // 0 hides the column
        std::function<bool(int)> rightAligned;
        QString widest;          // no shown column is narrower than this text
        bool widestBold = false; // ... in bold
    };
    struct Line
    {
        QStringList texts;
        qint64 trnId = 0;
        int docId = 0;
        QList<int> bold; // columns shown in bold
        QList<int> red;  // columns shown in red
    };

protected:
    // trnOnly: only a line with a transaction opens anything (else a document alone does too).
    LedgerScreenWindow(const QString& heading, const Columns& columns, const QList<Line>& lines, bool trnOnly,
                       QWidget* parent);

private:
    void drillInto(QTreeWidgetItem* item);

    QLabel* lblHdng = nullptr;
    QTreeWidget* lvwLedger = nullptr;
    QPushButton* cmdClose = nullptr;
    DrillDown m_drill;
    // The line last opened and when: the clicks of a double click, or a click and the activation
    // it also causes, open it once.
    QTreeWidgetItem* m_lastDrilled = nullptr;
    QElapsedTimer m_sinceDrill;
    QSize m_size;
    bool m_trnOnly = false;
};
