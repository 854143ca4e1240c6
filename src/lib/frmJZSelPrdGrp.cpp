/*
 * Lets the user pick a product group from a combo box filled from the database. choose() keeps one
 * dialog between calls and refills it each time, and load() puts the previous selection back where
 * the new list still has it. Group id 0 stands for no selection throughout.
 */
#include "frmJZSelPrdGrp.h"

#include "Dialogs.h"
#include "LibFun01Keys.h"
#include "db/Query.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

frmJZSelPrdGrp::frmJZSelPrdGrp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmJZSelPrdGrp"));
    setWindowTitle(QStringLiteral("Form1"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Select product sub group for newly added product."), this);
    CboGroup = new QComboBox(this);
    CboGroup->setObjectName(QStringLiteral("CboGroup"));
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    layout->addWidget(label);
    layout->addWidget(CboGroup);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    LibFun01::InstallFormKeys(this);
}

QList<QPair<QString, qint64>> frmJZSelPrdGrp::groups(const QSqlDatabase& masters, int companyId)
{
    QList<QPair<QString, qint64>> list;
    // The id as second sort key gives groups of the same name a fixed order.
    QSqlQuery q = db::exec(masters,
                           QStringLiteral("select PrdGrpName, PrdGrpId from PrdGrpMst where NewId = ? "
                                          "order by PrdGrpName, PrdGrpId"),
                           {companyId});
    while (q.next())
        list.append({q.value(0).toString(), q.value(1).toLongLong()});
    return list;
}

void frmJZSelPrdGrp::load(const QSqlDatabase& masters, int companyId)
{
    // Must be read before clear(), which drops the selection.
    const qint64 last = selectedGroup();
    CboGroup->clear();
    for (const auto& [name, id] : groups(masters, companyId))
        CboGroup->addItem(name, id);
    // With 7 selected before, a list of 4 and 7 selects 7 again; a list of 4 and 9 falls back to
    // its first entry, and an empty list to -1.
    const int again = last > 0 ? CboGroup->findData(last) : -1;
    CboGroup->setCurrentIndex(again >= 0 ? again : (CboGroup->count() > 0 ? 0 : -1));
}

qint64 frmJZSelPrdGrp::selectedGroup() const
{
    return CboGroup->currentIndex() >= 0 ? CboGroup->currentData().toLongLong() : 0;
}

qint64 frmJZSelPrdGrp::choose(const QSqlDatabase& masters, int companyId)
{
    // The QPointer turns null when the parent window deletes the dialog, and the next call then
    // makes a new one, with no earlier selection.
    static QPointer<frmJZSelPrdGrp> dialog;
    if (!dialog)
        dialog = new frmJZSelPrdGrp(QApplication::activeWindow());
    dialog->load(masters, companyId);
    // Without groups there is nothing to ask: no dialog appears and the result is 0.
    if (dialog->CboGroup->count() > 0) {
        dialog->CboGroup->setFocus();
        Dialogs::exec(*dialog); // Ok or the window frame: either way the selection counts
    }
    return dialog->selectedGroup();
}
