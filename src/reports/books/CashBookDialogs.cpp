/*
 * Builds one small dialog in three variants, chosen by the kind given to the constructor, and runs
 * the older cash book's report from its Ok. The kind sets the object names, captions, mnemonics
 * and output choices; after that it matters only in accept(), which returns at once for the two
 * plain books. For the older book, accept() fills a report description with callbacks and hands it
 * to ReportWindowKit. The callbacks read the dates and the destination from the widgets when they
 * are called, not when Ok is pressed.
 */
#include "CashBookDialogs.h"

#include "AppPaths.h"
#include "CompanyFormulas.h"
#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "ReportRequest.h"
#include "ReportWindowKit.h"
#include "TemplateFiles.h"
#include "mdlDate.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace CashBookDialogs {

// The two carriage returns set the path apart from the sentence. The path is always given in the
// program folder, whatever other places the template search may cover.
QString missingTemplateText(const QString& name)
{
    return QStringLiteral("Following file is missing.\r\r") + AppPaths::join(AppPaths::programFolder(), name);
}

} // namespace CashBookDialogs

CashBookDialog::CashBookDialog(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    // The older window keeps its own control names, captions and destination list; Cash and Bank
    // differ only in window name, title and width.
    const bool older = kind == Kind::OlderCash;
    setObjectName(kind == Kind::Bank ? QStringLiteral("frmBankBook")
                  : older            ? QStringLiteral("frmRptCashBook")
                                     : QStringLiteral("frmCashBook"));
    setWindowTitle(kind == Kind::Bank ? QStringLiteral("Bank Book") : QStringLiteral("Cash Book"));
    auto* layout = new QVBoxLayout(this);
    auto* dates = new QFormLayout;
    // Both dates start on the same day, the report's today, and each picker is a child of the
    // dialog, so Qt deletes it with the window.
    const auto picker = [this](const char* name) {
        auto* d = new QDateEdit(mdlDate::ReportToday(), this);
        d->setObjectName(QString::fromLatin1(name));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    from = picker(older ? "dtpFrDt" : "DTPicker1");
    to = picker(older ? "dtpToDt" : "DTPicker2");
    dates->addRow(older ? QStringLiteral("From Date") : QStringLiteral("&From Date"), from);
    dates->addRow(older ? QStringLiteral("To Date") : QStringLiteral("&To Date"), to);
    layout->addLayout(dates);
    Printing::OutputBoxOptions o;
    o.title = older ? QStringLiteral("Destination") : QStringLiteral("Out Put");
    o.order = older ? QStringLiteral("SP") : QStringLiteral("SPF");
    o.mnemonics = !older;
    output = new Printing::ReportOutputBox(this, o);
    layout->addWidget(output);
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(older ? QStringLiteral("C&lose") : QStringLiteral("&Close"),
                                 QStringLiteral("cmdClose"), this);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));
    connect(cmdOk, &QPushButton::clicked, this, [this] { accept(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    FormButtons::escapePresses(this, cmdClose);
    LibFun01::InstallFormKeys(this);
    resize(kind == Kind::Bank ? 398 : 396, older ? 240 : 237);
    from->setFocus();
}

void CashBookDialog::accept()
{
    // The two plain books hold a period and a destination only: nothing stands behind their Ok.
    if (m_kind != Kind::OlderCash)
        return;
    using ReportWindowKit::Output;
    // The callbacks below capture the dialog itself, so it has to exist for as long as they may be
    // called.
    ReportWindowKit::Report report;
    report.window = this;
    report.build = [](WorkProgress&) {}; // the template reads the files itself
    report.output = [this] {
        // The destination has two outcomes here: 1 when the printer is chosen, 0 for anything
        // else. The request below uses the same rule, and the two must stay alike.
        return ReportWindowKit::templateOutput(output->optPrinter->isChecked() ? 1 : 0);
    };
    report.deliverTemplate([this] {
        Printing::ReportRequest rq;
        rq.setReportFileName(QString(CashBookDialogs::kTemplate));
        rq.setWindowState(2);
        Printing::setCompanyFormulas(rq);
        // The period reaches the template only through the two date formulas, whose names must
        // match those in the template.
        rq.setFormula(QStringLiteral("FrDate"), from->date());
        rq.setFormula(QStringLiteral("ToDate"), to->date());
        rq.setDataFile(0, g().strYearDb);
        rq.setDataFile(1, g().strMasterDb);
        rq.setDestination(output->optPrinter->isChecked() ? 1 : 0);
        // Looked up before the engine is started, so that a missing template ends in a message
        // naming the file and a false result, with no report run.
        if (Printing::findTemplate(rq.reportFileName()).isEmpty()) {
            Msg::show(CashBookDialogs::missingTemplateText(rq.reportFileName()), Msg::Icon::Information,
                      QStringLiteral("Information message"));
            return false;
        }
        return Printing::runReportReported(rq);
    });
    ReportWindowKit::accept(report);
}
