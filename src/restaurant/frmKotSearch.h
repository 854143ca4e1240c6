// KOT SEARCH: the numbers of a main table's open tickets, one of which KOT entry then loads.
#pragma once

#include <QDialog>
#include <QSqlDatabase>

class QListWidget;
class QPushButton;

class frmKotSearch : public QDialog
{
    Q_OBJECT
public:
    frmKotSearch(const QSqlDatabase& year, qint64 mainTblId, QWidget* parent = nullptr);

    // The number chosen with Ok or Enter; "" when cancelled.
    QString chosen() const { return m_chosen; }

    QListWidget* kotnolist = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void take();

    QString m_chosen;
};
