// "Import Products": imports products with their groups, or sales rates and MRPs, from the
// workbook "Product List.xls" (or .xlsx), or customers or suppliers from "Import.mdb", all found
// in a folder the operator picks (PrdImport, mdlExcelFileRates).
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

class FrmImpPrd : public QWidget
{
    Q_OBJECT
public:
    explicit FrmImpPrd(QWidget* parent = nullptr);

    void setFolder(const QString& folder);
    // "&Ok": runs the chosen import; false when a check stopped it, it failed or it read only part
    // of the rate list.
    bool ok();

private:
    void optionChanged();
    void browse();
    bool importParties(int kind);
    bool importWorkbook();

    QRadioButton* optPrd = nullptr;
    QRadioButton* optExcel = nullptr;
    QRadioButton* optCust = nullptr;
    QRadioButton* optSupp = nullptr;
    QGroupBox* Frame2 = nullptr; // "Match as Per"
    QGroupBox* Frame3 = nullptr; // "Data Range"
    QLineEdit* txtFrom = nullptr;
    QLineEdit* txtTo = nullptr;
    QRadioButton* optCode = nullptr;
    QRadioButton* optName = nullptr;
    QLineEdit* Dir1 = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QProgressBar* PgBar1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
};
