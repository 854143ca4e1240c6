// "Entry form customisation": which optional fields and grid columns of the customisable entry
// forms are shown, per document kind; Reset restores the standard forms from the template.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QTabWidget;
class QTableWidget;

class frmFormDef : public QDialog
{
    Q_OBJECT
public:
    explicit frmFormDef(QWidget* parent = nullptr);

    // A key typed into a grid cell, as the grids' key handling passes it on.
    void keyInCell(QTableWidget* grid, int row, int column, const QString& keyText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearEditor();
    void showDefinitions();
    void save();
    void reset();

    QComboBox* cboDoc = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdClose = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QTableWidget* FG = nullptr;
    QTableWidget* FGP = nullptr;
};
