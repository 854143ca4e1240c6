#include "frmSelCompFur.h"

#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "MergeSource.h"
#include "Msg.h"
#include "db/DataFiles.h"
#include "db/DbError.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmSelCompFur::frmSelCompFur(const QString& folder, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelCompFur"));
    setWindowTitle(QStringLiteral("Select Company"));
    auto* box = new QVBoxLayout(this);
    TvwNewOld = new QTreeWidget(this);
    TvwNewOld->setObjectName(QStringLiteral("TvwNewOld"));
    TvwNewOld->setHeaderHidden(true);
    box->addWidget(TvwNewOld, 1);
    auto* cmdOk = FormButtons::make(QStringLiteral("OK"), QStringLiteral("cmdOk"), this);
    auto* cmdCancel = FormButtons::make(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this);
    box->addLayout(FormButtons::row({cmdOk, cmdCancel}));
    connect(cmdOk, &QPushButton::clicked, this, &frmSelCompFur::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    try {
        const QSqlDatabase sys = db::openDataFile(MergeSource::systemFilePath(folder), db::FileKind::System);
        for (const MergeSource::Company& c : MergeSource::companies(sys)) {
            auto* node = new QTreeWidgetItem(TvwNewOld, {c.name});
            for (const MergeSource::Year& y : c.years) {
                auto* year = new QTreeWidgetItem(node, {MergeSource::yearText(y)});
                year->setData(0, Qt::UserRole, y.id);
                year->setData(0, Qt::UserRole + 1, c.id);
            }
        }
    } catch (const db::DbError& e) {
        Msg::critical(e.description(), QStringLiteral("Validation Message"));
    }
    TvwNewOld->expandAll();
    if (TvwNewOld->topLevelItemCount() > 0)
        TvwNewOld->setCurrentItem(TvwNewOld->topLevelItem(0));
    // OK takes the node the operator last clicked, reached or collapsed: a year clicked and then
    // its company collapsed is no longer the choice, though the year stays the tree's current node.
    const auto touch = [this](QTreeWidgetItem* node) { m_touched = node; };
    connect(TvwNewOld, &QTreeWidget::itemClicked, this, touch);
    connect(TvwNewOld, &QTreeWidget::itemCollapsed, this, touch);
    connect(TvwNewOld, &QTreeWidget::currentItemChanged, this, touch);
    resize(480, 320);
}

void frmSelCompFur::accept()
{
    const QTreeWidgetItem* node = m_touched;
    const int year = node ? node->data(0, Qt::UserRole).toInt() : 0;
    const int company = node ? node->data(0, Qt::UserRole + 1).toInt() : 0;
    const QString problem = MergeSource::pickProblem(company, year);
    if (!problem.isEmpty()) {
        Msg::validation(problem);
        return;
    }
    try {
        MergeSource::ensureExciseInterestAccount(g().cnMaster, g().intCompId, g().intYearId);
    } catch (const db::DbError& e) {
        Msg::critical(e.description(), QStringLiteral("Validation Message"));
        return;
    }
    m_companyId = company;
    m_yearId = year;
    QDialog::accept();
}
