// "Search for Stock": the modal list of the stock vouchers of one kind (82 shortage, 83 excess) of
// the open company and year, by key, each as "prefix  number" and its date. Ok (or Enter) hands
// back the voucher highlighted, the first one when none was touched; Cancel hands back none.
// Without a voucher of the kind it says "There is no Stock Information." and only Cancel works.
#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

class frmSearchStk : public QDialog
{
    Q_OBJECT
public:
    explicit frmSearchStk(int docId, QWidget* parent = nullptr);

    // The SF1Id handed back by Ok; 0 before Ok or when nothing is listed.
    qint64 chosen() const { return m_accepted; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    qint64 highlighted() const;

    QTreeWidget* lvwDoc = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    qint64 m_accepted = 0;
    bool m_toldEmpty = false;
};
