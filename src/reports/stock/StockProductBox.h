// The product choice of the stock report windows: the code box txtPrdId (its "Tag" holds the
// chosen product id), the name combo cboProduct and "&Advance Search". Leaving a box looks the
// typed text up and fills the other, or refuses it and keeps the focus there.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

class StockProductBox : public QObject
{
    Q_OBJECT
public:
    // Adds the rows "Product Name:" and the code box with the search button to the grid at row.
    StockProductBox(QWidget* form, QGridLayout* grid, int row, const QString& searchCaption);

    qint64 productId() const;
    QString code() const;
    void fill(); // the company's product names, in name order

    QLineEdit* txtPrdId = nullptr;
    QComboBox* cboProduct = nullptr;
    QPushButton* cmdAdvSrchPrd = nullptr;

private:
    void codeLeft();
    void nameLeft();
    void search();
    void choose(qint64 id);
    void keepFocus(QWidget* box);

    QWidget* m_form;
};
