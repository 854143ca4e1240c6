// The product master window: the company's main groups, sub groups and products as one tree with
// their totals, and the commands that add, edit and delete at each level, open a product's rates,
// find a product, print the product master and show a product's stock.
#pragma once

#include "PrdMasterLink.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class FrmProductMaster : public QDialog
{
    Q_OBJECT
public:
    explicit FrmProductMaster(QWidget* parent = nullptr);

    void PopTView();                    // rebuilds the tree and the totals
    bool selectKey(const QString& key); // selects a node by key, its parents opened

    void addMain();
    void editMain();
    void deleteMain();
    void addSub();
    void editSub();
    void deleteSub();
    void addProduct();
    void editProduct();
    void deleteProduct();
    void showStock();

    PrdMasterLink link; // CnView, blnAdd, intId, blnAddOk and the selected node for the dialogs
    QString strNodeVal; // type letter of the selected node

    QTreeWidget* TView1 = nullptr;
    QLabel* lblMain = nullptr;
    QLabel* lblSub = nullptr;
    QLabel* lblPrd = nullptr;
    QLabel* LblPrdStk = nullptr;
    QPushButton *CmdMAdd = nullptr, *CmdMEdit = nullptr, *CmdMDelete = nullptr;
    QPushButton *CmdAdd = nullptr, *CmdEdit = nullptr, *cmdDelete = nullptr;
    QPushButton *CmdPAdd = nullptr, *CmdpEdit = nullptr, *CmdpDelete = nullptr, *CmdRate = nullptr;
    // "Code Ran&ges": the serial-code ranges of the chosen product.
    QPushButton* cmdCodRng = nullptr;
    QPushButton *cmdSearch = nullptr, *CmdPrint = nullptr, *Command1 = nullptr, *CmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void nodeSelected();
    void setButtons(bool mainEdit, bool addSub, bool subEdit, bool newPrd, bool prdEdit, bool rate);
    void openRates();
    void search();
    void print();
    void cleanUp();
    void codeRanges();
    QString selectedKey() const;
    bool confirmDelete();
};
