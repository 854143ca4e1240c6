// The reprocess window: a period and the kinds of documents whose postings are reset or written
// afresh, each run asked first (the reset after the company's edit/delete password, as a
// document's delete, and by a warning whose default is No), refused with its message when nothing
// is ticked or the dates are the wrong way round, and reported with its counts.
#pragma once

#include "RecalcRun.h"
#include "Reprocess.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QDateEdit;
class QPlainTextEdit;
class QPushButton;

class frmReproc : public QWidget
{
    Q_OBJECT
public:
    explicit frmReproc(const Recalc::Place& place, QWidget* parent = nullptr);

    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    std::array<QCheckBox*, Reprocess::kOptions> boxes{};
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdProc = nullptr;
    QPushButton* cmdClose = nullptr;
    QPlainTextEdit* txtReport = nullptr;

    QCheckBox* box(Reprocess::Option o) const { return boxes[int(o)]; }
    void resetData();
    void startProcess();

private:
    Reprocess::Choice choice() const;
    Recalc::Place m_place;
};
