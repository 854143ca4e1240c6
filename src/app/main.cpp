// Zentavo's entry point: the fixed state and system files, the program folder's provisioning,
// then the main window and its first dialog.
#include "AccountForms.h"
#include "BillWiseForms.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "LibProc02.h"
#include "MDIZntCor1.h"
#include "Msg.h"
#include "ProductForms.h"
#include "RateForms.h"
#include "ReportPreview.h"
#include "SettingsForms.h"
#include "ShellForms.h"
#include "Startup.h"
#include "db/DbError.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Zentavo"));

    try {
        Startup::OpenSystemFiles();
        Startup::WriteShippedTemplates();
        if (!Startup::ProvisionFiles()) {
            Msg::show(Startup::kProvisionError, Msg::Icon::Critical, Startup::kProvisionErrorTitle);
            return 1;
        }
    } catch (const db::DbError& e) {
        Msg::critical(
            QStringLiteral("The data files cannot be opened.\n\n%1 %2").arg(e.number()).arg(e.description()),
            QStringLiteral("Zentavo"));
        return 1;
    }

    // Each subsystem adds its windows to the form registry here.
    ShellForms::registerForms();
    AccountForms::registerForms();
    BillWiseForms::registerForms();
    ProductForms::registerForms();
    RateForms::registerForms();
    SettingsForms::registerForms();
    AccountForms::setWindowOpener([](const FormRequest& r) { return MDIZntCor1::current()->openForm(r); });

    MDIZntCor1 window;
    // Report previews open inside the main window.
    Printing::setPreviewHost([&window](QWidget* preview) {
        QMdiSubWindow* sub = window.mdiArea()->addSubWindow(preview);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        preview->isMaximized() ? sub->showMaximized() : sub->show();
    });
    // Drill-down from a ledger or stock row opens the document's own window.
    LibProc02::SetWindowOpener([&window](const LibProc02::DrillTarget& target) {
        using LibProc02::OpenResult;
        if (target.kind == LibProc02::TargetKind::MenuRoute) {
            // The dispatch tells the user itself when no window serves the menu.
            window.ShowForm(g().cnSet, g().cnSet1, target.name);
            return OpenResult::Reported;
        }
        if (!FormRegistry::has(target.name))
            return OpenResult::NotAvailable;
        return window.openForm(FormRequest{target.name, {}, target.docId, {}, {}}) ? OpenResult::Shown
                                                                                   : OpenResult::Reported;
    });
    window.showMaximized();
    window.load();
    return QApplication::exec();
}
