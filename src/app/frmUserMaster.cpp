#include "frmUserMaster.h"

#include "Dialogs.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "UserStore.h"
#include "frmUserEntry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

const QString kUserMasterTitle = QStringLiteral("User Master");

QPushButton* userListButton(QWidget* parent, int index, const char* text)
{
    return FormButtons::make(QString::fromLatin1(text), QStringLiteral("Command1_") + QString::number(index),
                             parent);
}

} // namespace

frmUserMaster::frmUserMaster(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserMaster"));
    setWindowTitle(kUserMasterTitle);
    setModal(false);
    lvwTermMst = new QTreeWidget(this);
    lvwTermMst->setObjectName(QStringLiteral("lvwTermMst"));
    lvwTermMst->setRootIsDecorated(false);
    lvwTermMst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwTermMst->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwTermMst->setHeaderLabels({QStringLiteral("Sr. No."), QStringLiteral("User Name"),
                                 QStringLiteral("User Short Name"), QStringLiteral("User Id")});
    lvwTermMst->setColumnWidth(0, 47);
    lvwTermMst->setColumnWidth(1, 167);
    lvwTermMst->setColumnWidth(2, 167);
    lvwTermMst->hideColumn(3);
    lvwTermMst->header()->setSectionsClickable(true);
    lvwTermMst->setMinimumSize(420, 300);
    connect(lvwTermMst->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvwTermMst->sortItems(column, Qt::AscendingOrder); });
    lvwTermMst->installEventFilter(this);
    lblTermId = new QLabel(this);
    lblTermId->setObjectName(QStringLiteral("lblTermId"));
    lblTermId->hide();

    cmdNew = userListButton(this, 0, "&New");
    cmdEdit = userListButton(this, 1, "&Edit");
    cmdDelete = userListButton(this, 2, "&Delete");
    cmdPrint = userListButton(this, 3, "&Print");
    cmdClose = userListButton(this, 4, "&Close");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdEdit, cmdDelete, cmdPrint, cmdClose})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwTermMst);
    layout->addLayout(buttons);

    connect(cmdNew, &QPushButton::clicked, this, &frmUserMaster::newUser);
    connect(cmdEdit, &QPushButton::clicked, this, &frmUserMaster::editUser);
    connect(cmdDelete, &QPushButton::clicked, this, &frmUserMaster::deleteUser);
    connect(cmdPrint, &QPushButton::clicked, this, &frmUserMaster::print);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    LibFun01::InstallFormKeys(this);

    try {
        UserStore::OpenSecurity();
    } catch (const std::exception& e) {
        FormErrors::report(e, kUserMasterTitle);
    }
    refresh();
}

void frmUserMaster::refresh()
{
    lvwTermMst->setSortingEnabled(false);
    lvwTermMst->clear();
    QList<UserStore::User> users;
    try {
        users = UserStore::companyUsers(g().cnSec, g().intCompId);
    } catch (const std::exception& e) {
        FormErrors::report(e, kUserMasterTitle);
    }
    if (users.isEmpty())
        Msg::info(QStringLiteral("There is no record in the User master"));
    int n = 0;
    for (const UserStore::User& u : users) {
        auto* item = new QTreeWidgetItem(lvwTermMst);
        item->setText(0, QString::number(++n));
        item->setText(1, u.name);
        item->setText(2, u.shortName);
        item->setText(3, QString::number(u.id));
    }
    if (lvwTermMst->topLevelItemCount() > 0)
        lvwTermMst->setCurrentItem(lvwTermMst->topLevelItem(0));
    cmdEdit->setEnabled(!users.isEmpty());
    cmdDelete->setEnabled(!users.isEmpty());
}

int frmUserMaster::selectedId() const
{
    const QTreeWidgetItem* item = lvwTermMst->currentItem();
    return item ? item->text(3).toInt() : 0;
}

void frmUserMaster::openEntry(int userId)
{
    lblTermId->setText(userId > 0 ? QString::number(userId) : QString());
    frmUserEntry entry(userId, this);
    Dialogs::exec(entry);
    refresh();
    lvwTermMst->setFocus();
}

void frmUserMaster::newUser()
{
    openEntry(0);
}

void frmUserMaster::editUser()
{
    if (selectedId() > 0)
        openEntry(selectedId());
}

void frmUserMaster::deleteUser()
{
    const int id = selectedId();
    if (id <= 0)
        return;
    if (Msg::show(QStringLiteral("Are you sure to delete the entry?"), Msg::Icon::Question,
                  QStringLiteral("Confirmation Message"), Msg::Buttons::YesNo) == Msg::Answer::Yes) {
        try {
            UserStore::remove(g().cnSec, id);
        } catch (const std::exception& e) {
            FormErrors::report(e, kUserMasterTitle);
        }
        refresh();
    }
    lvwTermMst->setFocus();
}

void frmUserMaster::print()
{
    // A plain list of the users, previewed before it goes to the printer.
    QString html = QStringLiteral("<h3>User Master Report</h3><table border=1 cellspacing=0 cellpadding=3>"
                                  "<tr><th>Sr. No.</th><th>User Name</th><th>User Short Name</th></tr>");
    for (int i = 0; i < lvwTermMst->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwTermMst->topLevelItem(i);
        html += QStringLiteral("<tr><td>") + item->text(0).toHtmlEscaped() + QStringLiteral("</td><td>") +
                item->text(1).toHtmlEscaped() + QStringLiteral("</td><td>") + item->text(2).toHtmlEscaped() +
                QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument doc;
    doc.setHtml(html);
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    preview.setWindowTitle(QStringLiteral("User Master Report"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&doc](QPrinter* p) { doc.print(p); });
    Dialogs::exec(preview);
}

bool frmUserMaster::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvwTermMst && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (cmdDelete->isEnabled())
            deleteUser();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
