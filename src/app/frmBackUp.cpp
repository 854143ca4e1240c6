/*
 * One window serves both directions, and the mode given at construction picks the captions and the
 * action. The folder comes from a text box and a tree that follow each other, and run() checks
 * that one was chosen before it hands over to backUp or restore. Both block the interface while
 * files are copied and then list the outcome in the report box. Restore also has to release each
 * database connection first and open the system files again afterwards, whether or not any file
 * was replaced.
 */
#include "frmBackUp.h"

#include "Backup.h"
#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "MDIZntCor1.h"
#include "Msg.h"
#include "RunReportBox.h"
#include "Startup.h"
#include "YearSession.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "frmMsg.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

namespace {

const QString kBackUpInfoTitle = QStringLiteral("Informative message");

// The list of failures appears only when there are some, and each entry is printed as the copier
// worded it.
QString backUpReport(const Backup::Result& r)
{
    QString text = QStringLiteral("Copied into %1:\n").arg(QDir::toNativeSeparators(r.folder));
    for (const QString& name : r.copied)
        text += QStringLiteral("    ") + name + u'\n';
    if (!r.failed.isEmpty()) {
        text += QStringLiteral("Not copied:\n");
        for (const QString& failure : r.failed)
            text += QStringLiteral("    ") + failure + u'\n';
    }
    return text;
}

} // namespace

frmBackUp::frmBackUp(Mode mode, QWidget* parent) : QWidget(parent), m_mode(mode)
{
    const bool backup = mode == Mode::Backup;
    setObjectName(backup ? QStringLiteral("frmBackUp") : QStringLiteral("frmRestore"));
    setWindowTitle(backup ? QStringLiteral("BackUp Data") : QStringLiteral("Restore Data"));
    // Closing the window also deletes it, so its members must not be used once control is back in
    // the event loop after close().
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(
        backup ? QStringLiteral("BackUp Data &To :") : QStringLiteral("Restore Data &From :"), this);
    grid->addWidget(label, 0, 0);
    txtFolder = new QLineEdit(this);
    txtFolder->setObjectName(QStringLiteral("txtFolder"));
    label->setBuddy(txtFolder);
    grid->addWidget(txtFolder, 1, 0);

    m_folders = new QFileSystemModel(this);
    // Folders and drives only; the two dot entries are left out so that each row names a real
    // folder.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QString());
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(m_folders);
    // Column 0 is the name; the model's other columns, such as size and date, say little about a
    // folder.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        Dir1->hideColumn(column);
    Dir1->header()->hide();
    grid->addWidget(Dir1, 2, 0);
    // Tree to text: moving through the tree overwrites whatever was typed.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    txtFolder->setText(QDir::toNativeSeparators(m_folders->filePath(current)));
            });
    // Text to tree, once typing is finished. A path the model does not know gives an invalid index
    // and leaves the tree where it was, but the typed text still counts as the choice.
    connect(txtFolder, &QLineEdit::editingFinished, this, [this] {
        const QModelIndex index = m_folders->index(QDir::fromNativeSeparators(txtFolder->text().trimmed()));
        if (index.isValid()) {
            // Keeps the handler above from firing and rewriting the text the user has just typed.
            const QSignalBlocker quiet(Dir1->selectionModel());
            Dir1->setCurrentIndex(index);
            Dir1->scrollTo(index);
        }
    });

    txtReport = RunReportBox::make(this, QStringLiteral("txtReport"));
    grid->addWidget(txtReport, 3, 0);
    cmdBackUp = FormButtons::make(backup ? QStringLiteral("&BackUp") : QStringLiteral("&Restore"),
                                  QStringLiteral("cmdBackUp"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);
    grid->addLayout(FormButtons::row({cmdBackUp, cmdCancel}), 4, 0);
    connect(cmdBackUp, &QPushButton::clicked, this, &frmBackUp::run);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(560, 560);
}

// Turns the typed text into one spelling, so "D:/Save/../Copy/" gives "D:/Copy". A blank text
// stays empty, which is how run() knows that nothing was chosen.
QString frmBackUp::chosenFolder() const
{
    const QString typed = txtFolder->text().trimmed();
    return typed.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(typed));
}

void frmBackUp::run()
{
    const QString folder = chosenFolder();
    if (folder.isEmpty()) {
        Msg::show(m_mode == Mode::Backup ? QStringLiteral("Please select the folder to take back up in.")
                                         : QStringLiteral("Please select the folder to restore data from."),
                  Msg::Icon::Information, QStringLiteral("Validation Message"));
        txtFolder->setFocus();
        return;
    }
    if (m_mode == Mode::Backup)
        backUp(folder);
    else
        restore(folder);
}

void frmBackUp::backUp(const QString& folder)
{
    // Canonical paths resolve links and relative parts, so the data folder is recognised under
    // another spelling too. A folder that does not exist has an empty canonical path and therefore
    // differs from an existing data folder.
    if (QDir(folder).canonicalPath() == QDir(g().strDataPath).canonicalPath()) {
        Msg::show(QStringLiteral("Please select a folder other than the data folder."),
                  Msg::Icon::Information, QStringLiteral("Validation Message"));
        return;
    }
    frmMsg wait;
    wait.setText(QStringLiteral("Please wait, now taking back up of data..."));
    wait.show();
    // The copying below runs on this thread without returning to the event loop, so the wait
    // window gets its chance to be painted here.
    QApplication::processEvents();
    const Backup::Result r = Backup::backupTo(g().strDataPath, folder);
    wait.close();
    txtReport->setPlainText(backUpReport(r));
    // No failures is not enough: with nothing to copy the result would also be free of them, so at
    // least one file must have been copied.
    if (r.ok() && !r.copied.isEmpty())
        Msg::show(QStringLiteral("Completed back up of data"), Msg::Icon::Information, kBackUpInfoTitle);
    else
        Msg::show(
            QStringLiteral("The back up is not complete: %1 file(s) could not be copied. See the list in "
                           "the window.")
                .arg(r.failed.size()),
            Msg::Icon::Warning, kBackUpInfoTitle);
}

// The order matters: check the folder, ask, make sure no other work is open, log out, drop all
// connections, and only then replace files. Each return before the handles are cleared leaves the
// connections to the system files as they were.
void frmBackUp::restore(const QString& folder)
{
    if (Backup::dataFileNames(folder).isEmpty()) {
        Msg::show(QStringLiteral("The folder %1 holds no data files.").arg(QDir::toNativeSeparators(folder)),
                  Msg::Icon::Information, QStringLiteral("Validation Message"));
        return;
    }
    if (Msg::show(
            QStringLiteral("The data files in %1 replace those of the data folder %2. The files as they "
                           "are now are first copied into a new safety folder there. The open company "
                           "is closed; log in again after the restore.\n\nDo you want to restore data?")
                .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(g().strDataPath)),
            Msg::Icon::Question, QStringLiteral("Confirmation message"),
            Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return;
    MDIZntCor1* main = MDIZntCor1::current();
    if (main && main->refuseWhileWindowsOpen(this))
        return;
    // With a company open or a user logged in, the main window does the closing; if the log-out
    // does not go through, the restore stops here. With neither, there is nothing to log out.
    if (main && (g().intCompId > 0 || g().intUserId != 0) && !main->logOut(this))
        return;
    // Without a main window nobody else ends the open year, so it is done directly.
    if (!main)
        YearSession::closeYear();
    // Nothing of this process may hold a file while it is replaced.
    for (QSqlDatabase* cn : {&g().cnSys, &g().cnSet1, &g().cnMaster, &g().cnYear, &g().cnSet, &g().cnWork,
                             &g().cnFrmt, &g().cnSec})
        *cn = QSqlDatabase();
    db::closeAll();

    frmMsg wait;
    wait.setText(QStringLiteral("Please wait, now restoring data..."));
    wait.show();
    QApplication::processEvents();
    const Backup::RestoreResult r =
        Backup::restoreFrom(folder, g().strDataPath, QDateTime::currentDateTime());
    wait.close();

    // The report is put together and shown before the system files are opened again, so the user
    // can see what happened to the files even if that opening fails.
    QString text;
    if (!r.safetyFolder.isEmpty())
        text += QStringLiteral("The files as they were are kept in %1\n")
                    .arg(QDir::toNativeSeparators(r.safetyFolder));
    text += QStringLiteral("Restored:\n");
    for (const QString& name : r.restored)
        text += QStringLiteral("    ") + name + u'\n';
    if (!r.failed.isEmpty()) {
        text += QStringLiteral("Not restored:\n");
        for (const QString& failure : r.failed)
            text += QStringLiteral("    ") + failure + u'\n';
    }
    txtReport->setPlainText(text);

    try {
        // Needed after a failed restore as well: cnSys and cnSet1 were emptied above, and the
        // program cannot go on without them. If it fails, the window stays open with its report.
        Startup::OpenSystemFiles();
    } catch (const db::DbError& e) {
        Msg::show(e.description(), Msg::Icon::Critical, QStringLiteral("Critical message"));
        return;
    }
    if (r.ok())
        Msg::show(QStringLiteral("Completed restoring of data"), Msg::Icon::Information, kBackUpInfoTitle);
    else if (r.restored.isEmpty())
        Msg::show(
            QStringLiteral("Nothing has been restored; the data files are as they were. See the list in the "
                           "window."),
            Msg::Icon::Warning, kBackUpInfoTitle);
    else
        Msg::show(QStringLiteral(
                      "The restore is not complete. The files as they were are in the safety folder.\n\n") +
                      text,
                  Msg::Icon::Warning, kBackUpInfoTitle);
    // With nothing restored the window stays open, so the list of reasons can be read and another
    // folder tried.
    if (r.restored.isEmpty())
        return;
    // The company is opened again from the restored files; this window would be in the way.
    close();
    // close() only schedules the deletion, and from here on just the local pointer is used.
    if (main)
        main->chooseFirstDialog(false);
}
