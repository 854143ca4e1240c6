// "Opening Stock": the opening stock of the open year, one line per product (or per product and
// unit where the company allows a product on several lines). "S&how" loads the saved lines of the
// products the group filters choose, "&Save" writes them back, "&Print" prints what is saved. The grid's
// rules are OpenStockGrid's, the reads and writes OpenStockStore's; this window only shows and collects.
#pragma once

#include "OpenStockGrid.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

class FrmOpenStock : public QWidget
{
    Q_OBJECT
public:
    explicit FrmOpenStock(QWidget* parent = nullptr);

    // "S&how": asks first when lines typed since the last load would be lost; false when the
    // operator kept them or the read failed.
    bool cmdShow_Click();
    // "&Save": true when the lines were written (the grid is then reset).
    bool CmdSave_Click();
    // The reset: an empty grid, "&Save" disabled until the next "S&how".
    void SetDefault();

    Documents::GridRows* rows() const { return m_rows; }
    const QList<qint64>& removedIds() const { return m_removed; }
    bool isDirty() const { return m_dirty; }

    QComboBox* cboMnGrp = nullptr;
    QComboBox* cboSubGrp = nullptr;
    QPushButton* cmdShow = nullptr;
    QTableView* Fg = nullptr;
    QComboBox* CboSrchPrd = nullptr;
    QPushButton* CmdSearch = nullptr;
    QLabel* lblTotQty = nullptr;
    QLabel* LblTotAmt = nullptr;
    QLabel* pic = nullptr;
    QProgressBar* pg = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OpenStockGrid::Context context() const;
    void bindEditors();
    void fillSubGroups();
    void refreshTotals();
    void rebuildSearchList();
    void searchProduct();
    void moveOn(int row, int col);
    void setCurrent(int row, int col);
    bool productNameEntered(int row, const QString& typed, bool byEnter);

    Documents::GridRows* m_rows = nullptr;
    QList<OpenStockStore::Product> m_products; // the product editor's list, from the last "S&how"
    QList<qint64> m_removed;                   // stored rows of lines removed since the last load
    bool m_dirty = false;                      // lines typed since the last load or save
};
