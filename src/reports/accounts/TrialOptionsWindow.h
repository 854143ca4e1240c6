// What the trial balance window (rptTotBal) and the schedule window (RptSchedule) share: the
// as-on date, the destination, the print mode and the page settings, and Ok, which builds the
// window's run of closing balances and sends it to the screen, the text printer, the report
// template or a text file. The window owns its run: each Ok replaces it and closing the window
// deletes it. A failing build is rolled back and shown, and nothing is printed.
#pragma once

#include "OptionsWindowParts.h"
#include "TrialBuild.h"
#include "TrialText.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

class TrialOptionsWindow : public QWidget
{
    Q_OBJECT
public:
    // The run id to read the table by: the held rows are written on the first ask.
    qint64 lngTBWrkId() { return m_session.tableRunId(); }
    // The screen the last Ok opened, if it is still open.
    QWidget* lastScreen() const { return m_screen; }

protected:
    enum class Kind { TrialBalance, Schedule };
    TrialOptionsWindow(Kind kind, QWidget* parent);

    // Builds the window: the schedule adds its group picker to the grid first.
    void setUp(QGridLayout* top);
    void accept();

    // The schedule's checks before a build, its group and its heading; the trial balance has none.
    virtual bool readyToBuild() { return true; }
    virtual qint64 scheduleGroup() const { return 0; }
    virtual QString scheduleName() const { return {}; }
    virtual QString screenHeading() const { return {}; }
    virtual bool withPhones() const { return false; }

    QDateEdit* DTPFrDt = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optPreview = nullptr; // the schedule only
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QGroupBox* frPrMode = nullptr;
    QRadioButton* optTextMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* OptA4 = nullptr;
    QRadioButton* Opt12 = nullptr;
    QCheckBox* chSelPg = nullptr;
    QLineEdit* txtPgNo = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void destinationChanged();
    void modeChanged();
    TrialText::Options textOptions() const;
    void showScreen(const QList<TrialBuild::Row>& rows);
    bool printTemplate(int destination); // false after its box

    Kind m_kind;
    TrialBuild::Session m_session;
    LedgerWindowParts::Destination m_dest;
    OptionsWindowParts::Setting m_setting;
    QPointer<QWidget> m_screen;
};
