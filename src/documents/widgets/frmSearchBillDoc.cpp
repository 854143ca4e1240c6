#include "frmSearchBillDoc.h"

#include "Dialogs.h"
#include "Msg.h"

#include <QTreeWidget>

namespace {

// Documents of kind 4 are made from delivery challans and never opened from this list.
constexpr int kSearchBillDocFromChallan = 4;

} // namespace

frmSearchBillDoc::frmSearchBillDoc(QWidget* parent)
    : DocumentListDialog(QStringLiteral("frmSearchBillDoc"), false, false, false, parent)
{
    setDateSortedAsText(true);
    // Columns 2500 and 1500 twips; the dialog 4755 by 6060.
    lvwDoc->setColumnWidth(DocNoCol, 167);
    lvwDoc->setColumnWidth(DocDateCol, 100);
    resize(317, 404);
}

bool frmSearchBillDoc::hasEntryForm(int docId)
{
    return docId == 3 || docId == 5 || docId == 6 || docId == 77;
}

qint64 frmSearchBillDoc::choose(const QSqlDatabase& cnYear, int docId, int companyId, int yearId,
                                QWidget* parent)
{
    frmSearchBillDoc d(parent);
    if (!d.fill([&] { return DocumentSearch::billDocuments(cnYear, docId, companyId, yearId); },
                QStringLiteral("(Searching) ")))
        return 0;
    if (d.lvwDoc->topLevelItemCount() > 0) {
        d.lvwDoc->sortItems(DocNoCol, Qt::AscendingOrder);
        d.lvwDoc->setCurrentItem(d.lvwDoc->topLevelItem(0));
    }
    if (Dialogs::exec(d) != QDialog::Accepted)
        return 0;
    if (docId == kSearchBillDocFromChallan) {
        Msg::show(QStringLiteral("From DC required here"), Msg::Icon::Information,
                  QStringLiteral("Informative message"));
        return 0;
    }
    return hasEntryForm(docId) ? d.currentKey() : 0;
}
