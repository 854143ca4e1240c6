// "Merge": copies the masters and the dated rates of a company of another data folder into the
// open company, and writes what each step added into KMerge.log.
#pragma once

#include <QDate>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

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
