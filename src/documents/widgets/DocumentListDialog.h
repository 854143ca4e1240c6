// The one layout of the document list dialogs (frmSearchDoc, FrmMultiDocSrch): a list lvwDoc of
// saved documents, "&Ok" (cmdDoc0) and "&Cancel" (cmdDoc1). Columns "Doc No", "Doc Date", the
// hidden key, "Party Name", the hidden sort date ("yyyyMMdd") and, where asked, "Party bill No";
// a click on a heading sorts ascending by that column's text, "Doc Date" by the hidden sort date
// so that dates sort in calendar order (or by its shown text where a dialog asks). An empty list
// says "There is no Voucher." (or the text set for it) and leaves only "&Cancel". An "Amount"
// column, right-aligned, is shown where asked. Enter moves on as Tab does; Esc cancels.
#pragma once

#include "DocumentSearch.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QTreeWidget;

class DocumentListDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column { DocNoCol = 0, DocDateCol, KeyCol, PartyCol, SortDateCol, BillNoCol, AmountCol };

    // Columns shown with their widths in pixels (0 hides); checkable puts a box in every row.
    DocumentListDialog(const QString& objectName, bool checkable, bool partyShown, bool billNoShown,
                       QWidget* parent = nullptr);

    // Fills the list; an empty one shows the box and disables the list and "&Ok".
    void setRows(const QList<DocumentSearch::Row>& rows);
    // The message an empty list gives (title "Search for Voucher"); "" gives none.
    void setEmptyText(const QString& text) { m_emptyText = text; }
    // How "Doc Date" shows a date (default "dd/MMM/yyyy"); set before setRows.
    void setDateFormat(const QString& format) { m_dateFormat = format; }
    // A click on "Doc Date" sorts by its shown text instead of the calendar.
    void setDateSortedAsText(bool asText) { m_dateSortedAsText = asText; }
    // The column the filled list is sorted on, ascending, by its text (-1 none: the rows' order);
    // the row chosen at once stays the first row given. Set before setRows.
    void setSortColumn(int column) { m_sortColumn = column; }

    // Fills the list from read, or shows a failed read's box (tag first) and returns false.
    bool fill(const std::function<QList<DocumentSearch::Row>()>& read, const QString& tag);

    QTreeWidget* lvwDoc = nullptr;
    QPushButton* cmdDoc0 = nullptr; // "&Ok"
    QPushButton* cmdDoc1 = nullptr; // "&Cancel"

protected:
    // The keys of the rows in list order: the current one, or every ticked one.
    qint64 currentKey() const;
    QList<qint64> tickedKeys() const;
    // A single-choice list shown modally: the key of the current row on "&Ok" (the first row
    // unless another was chosen), 0 on "&Cancel", Esc, the close box or a failed read.
    static qint64 chooseOne(DocumentListDialog& d, const std::function<QList<DocumentSearch::Row>()>& read);

private:
    bool m_checkable = false;
    QString m_emptyText = QString(DocumentSearch::kNoVoucher);
    QString m_dateFormat = QStringLiteral("dd/MMM/yyyy");
    bool m_dateSortedAsText = false;
    int m_sortColumn = -1;
};
