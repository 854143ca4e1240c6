// "Product Code Reng": the serial-code ranges of one product in a grid (from prefix, from code,
// to prefix, to code), with a blank last row for a new range. "C&lose" (and Esc) saves them
// through PrdCodeRanges::save and closes; a refused save keeps the window open with the edits.
// Closing the window by its frame drops the edits.
#pragma once

#include "PrdCodeRanges.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace Documents {
class GridRows;
}

class FrmPrdCodReng : public QDialog
{
    Q_OBJECT
public:
    explicit FrmPrdCodReng(qint64 prdId, QWidget* parent = nullptr);

    // The grid's data rows (the blank last row left out).
    QList<PrdCodeRanges::Range> rows() const;
    // "C&lose": saves and closes; false (window kept) when the save was refused or failed.
    bool saveAndClose();

protected:
    // Esc presses "C&lose", as the window's cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool writeCell(int row, int col, const QString& typed);

    qint64 m_prdId = 0;
    Documents::GridRows* m_rows = nullptr;
    QTableView* Fg = nullptr;
    QLabel* lblPrd = nullptr;
    QPushButton* CmdClose = nullptr;
};
