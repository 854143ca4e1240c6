#include "RatePrdPick.h"

#include "Dialogs.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "db/Query.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace RatePrdPick {

QList<qint64> pickProducts(QWidget* parent)
{
    QDialog dlg(parent);
    dlg.setObjectName(QStringLiteral("frmSrchMultiPrd"));
    dlg.setWindowTitle(QStringLiteral("Select Products"));
    auto* layout = new QVBoxLayout(&dlg);
    auto* filter = new QLineEdit(&dlg);
    filter->setPlaceholderText(QStringLiteral("Product name contains"));
    auto* list = new QListWidget(&dlg);
    list->setObjectName(QStringLiteral("lstPrd"));
    layout->addWidget(filter);
    layout->addWidget(list);
    try {
        QSqlQuery q =
            db::exec(g().cnMaster,
                     QStringLiteral("select PrdId, PrdName from PrdMst where NewId = ? order by PrdName"),
                     {g().intCompId});
        while (q.next()) {
            auto* item = new QListWidgetItem(q.value(1).toString(), list);
            item->setData(Qt::UserRole, q.value(0));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Select Products"));
        return {};
    }
    QObject::connect(filter, &QLineEdit::textChanged, list, [list](const QString& text) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setHidden(!list->item(i)->text().contains(text.trimmed(), Qt::CaseInsensitive));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    dlg.resize(420, 480);
    if (Dialogs::exec(dlg) != QDialog::Accepted)
        return {};
    QList<qint64> ids;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ids << list->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

} // namespace RatePrdPick
