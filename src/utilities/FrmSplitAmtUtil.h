// The split reposting window: one button reposts every sales invoice, purchase bill, sales return
// and purchase return of the open year with its charges on their own accounts, under a progress
// box, and shows what each kind came to.
#pragma once

#include "RecalcRun.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class FrmSplitAmtUtil : public QWidget
{
    Q_OBJECT
public:
    explicit FrmSplitAmtUtil(const Recalc::Place& place, QWidget* parent = nullptr);

    QPushButton* CmdUpdate = nullptr;
    QPushButton* CmdCancel = nullptr;
    QLabel* lblInfo = nullptr;
    QPlainTextEdit* txtReport = nullptr;

    void update();

private:
    Recalc::Place m_place;
};
