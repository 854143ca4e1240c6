// "Search Bill" with a box in every row: the sales bills of a period, of one salesman or of all,
// to pick any number of them for a report. It opens with the bills picked before ticked; "&Ok"
// gives the ticked bills in list order (none ticked: none), "&Cancel" and the close box keep the
// earlier pick.
#pragma once

#include "DocumentListDialog.h"

#include <QDate>

#include <optional>

class frmSrchBill : public DocumentListDialog
{
    Q_OBJECT
public:
    explicit frmSrchBill(QWidget* parent = nullptr);

    // Ticks the listed bills whose keys are among `picked`.
    void tick(const QList<qint64>& picked);
    QList<qint64> ticked() const { return tickedKeys(); }

    // The bills picked; nullopt when the search was cancelled or closed (the caller keeps its
    // pick). salesmanId below 1: every salesman's bills.
    static std::optional<QList<qint64>> pick(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                                             const QDate& from, const QDate& to, qint64 salesmanId,
                                             const QList<qint64>& picked, int companyId, int yearId,
                                             QWidget* parent = nullptr);
};
