// What the trading and profit and loss window (RptPNL) and the balance sheet window (RptBS)
// share: the dates, the stock values, "With detail", the destination, the print mode and page
// settings, and Ok, which stores the stock values, builds the window's run and sends it to the
// screen, the text printer or a text file. A failing build is rolled back and shown, and the
// window stays usable; a served run disables Ok (one run per opening of the window). The window
// owns its run: closing it deletes the rows.
#pragma once

#include "OptionsWindowParts.h"
#include "StatementBuild.h"
#include "StatementText.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class WorkProgress;

class StatementOptionsWindow : public QWidget
{
    Q_OBJECT
public:
    qint64 lngPLStdId() const { return m_session.runId(); }
    QWidget* lastScreen() const { return m_screen; }

protected:
    using Kind = StatementText::Kind;
    StatementOptionsWindow(Kind kind, QWidget* parent);

    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr; // the profit and loss account only
    QLineEdit* TxtOpStk = nullptr;
    QLineEdit* TxtClStk = nullptr;
    QPushButton* cmdCal = nullptr; // "C&alculate Stock Values"
    QProgressBar* pg = nullptr;    // shown while the stock values are worked out
    QCheckBox* chkDet = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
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
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdClose = nullptr;
    QLineEdit* txtHidPNL = nullptr; // the balance sheet's year result, not an input

private:
    void destinationChanged();
    void calculateStockValues();
    void modeChanged();
    void accept();
    void build(QList<StatementBuild::Row>& rows, bool& noCapital, WorkProgress& progress);
    StatementText::Options textOptions() const;
    QDate periodEnd() const;

    Kind m_kind;
    StatementBuild::Session m_session;
    LedgerWindowParts::Destination m_dest;
    OptionsWindowParts::Setting m_setting;
    QPointer<QWidget> m_screen;
};
