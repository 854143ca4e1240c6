// "Set Unit": the company's units for calculation, typed by short name into a grid and saved as
// one list. A unit is typed into a combo laid over the grid's cell; Enter takes it.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QTableWidget;

class FrmQtySetUnit : public QDialog
{
    Q_OBJECT
public:
    explicit FrmQtySetUnit(QWidget* parent = nullptr);

    void showList();                               // "S&how": the stored list
    bool save();                                   // "&Save": the grid's units replace the stored list
    bool deleteList();                             // "&Delete": the stored list goes
    void openEditor(int row, const QString& text); // the combo over the row's unit cell
    bool takeEditor();                             // Enter in the combo; false when the unit was refused
    QList<qint64> unitIds() const;                 // the grid's units, in order

    QTableWidget* fg = nullptr;
    QComboBox* CmbUnit = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetGrid();
    void setRow(int row, const QString& unit, qint64 id);
    void renumber();
    void closeEditor();
    bool gridKey(class QKeyEvent* key);

    int m_editRow = -1; // the row the combo is over; -1 while hidden
};
