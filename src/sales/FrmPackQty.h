// The quantity break-up of one line: rows of a count of packs ("Col1") and the quantity in each,
// kept as the line's temporary rows in the work file (PackQtyStore) on "&OK (F12)"; the two totals
// go back to the caller. "&Cancel" changes nothing.
#pragma once

#include "PackQtyStore.h"

#include <QDialog>
#include <QSqlDatabase>

class QTableView;
namespace Documents {
class GridRows;
}

class FrmPackQty : public QDialog
{
    Q_OBJECT
public:
    explicit FrmPackQty(QWidget* parent = nullptr);

    // The caller's settings, before start().
    qint64 lngPrdIdPub = 0;
    qint64 lngSpIdPub = 0;
    int intSrNo = 0;
    int intLocTempId = 0;
    qint64 intLocTempLanId = 0;
    QString strFrmCap;
    QSqlDatabase cnWork;

    // The totals after "&OK (F12)": packs and the quantity (sum of count x quantity).
    double lngTotQty1Pub = 0;
    double lngTotQty2Pub = 0;

    // Reads the line's rows and takes the caption.
    void start();
    // Shows the dialog modally; true when it was saved.
    bool run();

    Documents::GridRows* rows() const { return m_rows; }

private:
    PackQtyStore::LineKey key() const;
    void save();
    bool writeCount(int row, const QString& typed);
    void passed(int row, int col);

    QTableView* fg = nullptr;
    Documents::GridRows* m_rows = nullptr;
};
