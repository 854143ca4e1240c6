// "Products Cleanup": lists the company's products that no year uses (PrdClean), and deletes the
// ticked ones with a log row each. Deleted rows stay in the list in red until the next "&Start".
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class frmPrdClean : public QWidget
{
    Q_OBJECT
public:
    explicit frmPrdClean(QWidget* parent = nullptr);

    void start();
    void deleteSelected();

private:
    void recount();

    QPushButton* cmdStart = nullptr;
    QTreeWidget* lvwPrd = nullptr;
    QCheckBox* chkSelAll = nullptr;
    QLabel* lblTotPrd = nullptr;
    QLabel* lblSelPrd = nullptr;
    QProgressBar* PG = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;
};
