// The traditional day book window ("Day Book"): one date and a destination. Ok builds the day's
// rows and prints them through the traditional day book template, once per opening of the
// window; closing the window deletes the rows.
#pragma once

#include "TraditionalDayBook.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

class rptDayBook : public QWidget
{
    Q_OBJECT
public:
    explicit rptDayBook(QWidget* parent = nullptr);

    qint64 runId() const { return m_session.runId(); }

private:
    void dateLeft();
    void accept();

    QDateEdit* dtpDate = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    ReportRuns::Session m_session{QStringList{QString(TraditionalDayBook::kDayBookTable)}};
};
