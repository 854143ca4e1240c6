// The voucher totals check window: "S&how" lists every voucher of the year with its amount and
// the net of its lines, the ones that differ in red; "&Ok" closes. See VoucherTally.
#pragma once

#include <QWidget>

class QPushButton;
class QTreeWidget;

class FrmTallyActAmt : public QWidget
{
    Q_OBJECT
public:
    explicit FrmTallyActAmt(QWidget* parent = nullptr);

private:
    void showList();

    QTreeWidget* LVWActT = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* CmdOk = nullptr;
};
