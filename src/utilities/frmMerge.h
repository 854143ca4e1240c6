// "Merge": copies the masters, the dated rates and the ticked kinds of transactions of a company
// of another data folder into the open company and year, and writes what each step added into
// KMerge.log.
#pragma once

#include <QDate>
#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmMerge : public QWidget
{
    Q_OBJECT
public:
    explicit frmMerge(QWidget* parent = nullptr);

    QLineEdit* txtFolder = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* CmdSelComp = nullptr;
    QLabel* lblCompName = nullptr;
    QCheckBox* ChMaster = nullptr;
    QCheckBox* chkRates = nullptr;
    QCheckBox* ChTrans = nullptr;
    QList<QCheckBox*> kindBoxes; // ChDC, ChGRN, ChSale... in the order the run merges them
    QRadioButton* OptAdd = nullptr;
    QRadioButton* OptRpl = nullptr;
    QRadioButton* OptSkip = nullptr;
    QCheckBox* chkImport = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    // The source as the picker returned it; what the Select Company button does after the picker.
    void chooseSource(const QString& folder, int companyId, int yearId);
    void selectCompany();
    void runMerge();

private:
    QString m_folder;
    int m_srcCompId = 0;
    int m_srcYearId = 0;
    QString m_srcCompany;
    QDate m_srcFrom, m_srcTo;
};
