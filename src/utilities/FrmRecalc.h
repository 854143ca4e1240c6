// The recalculation window: the kinds of documents to work out again and post again, ticked; the
// passes run in a fixed order, each under a progress box, and a kind done is ticked off and
// disabled until the window is opened again. What each pass did is shown below. The run is marked
// in the year file while it goes (RecalcMark).
#pragma once

#include "RecalcRun.h"
#include "RecalcSettings.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

class FrmRecalc : public QWidget
{
    Q_OBJECT
public:
    explicit FrmRecalc(const Recalc::Place& place, QWidget* parent = nullptr);

    std::array<QCheckBox*, Recalc::kBoxes> boxes{};
    QCheckBox* ChkDc = nullptr;
    QCheckBox* ChkGRN = nullptr;
    QPushButton* CmdReCalc = nullptr;
    QPushButton* cmdClose = nullptr;
    QPlainTextEdit* txtReport = nullptr;

    QCheckBox* box(Recalc::Box b) const { return boxes[int(b)]; }
    // The run of the Recalculate button.
    void run();

protected:
    // Opened on a year whose last run did not finish: says so.
    void showEvent(QShowEvent* event) override;

private:
    // Runs one ticked box's pass; false when it failed (reported) and the run stops.
    bool runBox(Recalc::Box b, bool& done, QStringList& report);

    Recalc::Place m_place;
    bool m_told = false;
    // The stored options as the run under way read them at its start.
    Recalc::StoredOptions m_runOptions;
    // Its mark in the year file.
    qint64 m_runMark = 0;
};
