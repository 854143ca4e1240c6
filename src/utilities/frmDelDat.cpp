#include "frmDelDat.h"

#include "DocumentChange.h"
#include "FormButtons.h"
#include "FormLayout.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RunReportBox.h"
#include "WorkProgress.h"
#include "YearEndRun.h"
#include "db/Query.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <algorithm>

frmDelDat::frmDelDat(const YearEnd::OpenYear& open, const QSqlDatabase& catalogue, QWidget* parent)
    : QWidget(parent), m_open(open), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("frmDelDat"));
    setWindowTitle(QStringLiteral("Delete Data"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Data deletion"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    box->addWidget(heading);

    Frame1 = new QGroupBox(QStringLiteral("Deletion Options"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frame = new QGridLayout(Frame1);
    auto* options = new QButtonGroup(this);
    const auto option = [&](QRadioButton*& b, const QString& name, const QString& caption, int row) {
        b = new QRadioButton(caption, Frame1);
        b->setObjectName(name);
        options->addButton(b);
        frame->addWidget(b, row, 0);
    };
    option(optActTrn, QStringLiteral("optActTrn"), QStringLiteral("&Accounts && Transactions"), 0);
    option(optPrdTrn, QStringLiteral("optPrdTrn"), QStringLiteral("&Products && Transactions"), 1);
    option(optTrn, QStringLiteral("optTrn"), QStringLiteral("&Transactions"), 2);
    option(optCashTrn, QStringLiteral("optCashTrn"), QStringLiteral("Delete only &Cash Transactions"), 3);
    option(optDelTrnNoOp, QStringLiteral("optDelTrnNoOp"),
           QStringLiteral("Delete all transactions other than &opening stock && opening balance."), 4);
    option(optAct, QStringLiteral("optAct"), QStringLiteral("&Delete all transactions of account."), 5);
    const auto kind = [&](QCheckBox*& c, const QString& name, const QString& caption, int row, int column) {
        c = FormLayout::makeCheckBox(Frame1, name, caption);
        frame->addWidget(c, row, column);
    };
    kind(ChkSale, QStringLiteral("ChkSale"), QStringLiteral("Sales"), 0, 1);
    kind(ChkSalRet, QStringLiteral("ChkSalRet"), QStringLiteral("Sales Return"), 1, 1);
    kind(ChkPurchase, QStringLiteral("ChkPurchase"), QStringLiteral("Purchase"), 2, 1);
    kind(ChkPurRet, QStringLiteral("ChkPurRet"), QStringLiteral("Purchase Return"), 3, 1);
    kind(ChkDC, QStringLiteral("ChkDC"), QStringLiteral("DC"), 0, 2);
    kind(ChkGRN, QStringLiteral("ChkGRN"), QStringLiteral("GRN"), 1, 2);
    kind(ChkRec, QStringLiteral("ChkRec"), QStringLiteral("Receipt"), 2, 2);
    kind(ChkPay, QStringLiteral("ChkPay"), QStringLiteral("Payment"), 3, 2);
    frame->setColumnStretch(0, 1);
    box->addWidget(Frame1);

    auto* account = new QGridLayout;
    cmbAct = new QComboBox(this);
    cmbAct->setObjectName(QStringLiteral("cmbAct"));
    cmbAct->addItem(QString(), 0);
    QSqlQuery q = db::exec(
        m_open.masters, QStringLiteral("SELECT ActId, ActName FROM ActMst WHERE NewId = ? ORDER BY ActName"),
        {m_open.companyId});
    while (q.next())
        cmbAct->addItem(q.value(1).toString(), q.value(0));
    DTPFrDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPFrDt"), m_open.from);
    DTPToDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPToDt"), m_open.to);
    auto* label2 = new QLabel(QStringLiteral("Delete all transactions of following"), this);
    label2->setBuddy(cmbAct);
    account->addWidget(label2, 0, 0);
    account->addWidget(cmbAct, 0, 1, 1, 3);
    account->addWidget(new QLabel(QStringLiteral("From"), this), 1, 0);
    account->addWidget(DTPFrDt, 1, 1);
    account->addWidget(new QLabel(QStringLiteral("To"), this), 1, 2);
    account->addWidget(DTPToDt, 1, 3);
    box->addLayout(account);

    auto* selected = new QGridLayout;
    chkDelSelTrn = FormLayout::makeCheckBox(this, QStringLiteral("chkDelSelTrn"),
                                            QStringLiteral("Delete &selected transactions"));
    chkSaleDel = FormLayout::makeCheckBox(this, QStringLiteral("chkSaleDel"), QStringLiteral("Sales"));
    chkDCDel = FormLayout::makeCheckBox(this, QStringLiteral("chkDCDel"), QStringLiteral("D.C."));
    chkPurDel = FormLayout::makeCheckBox(this, QStringLiteral("chkPurDel"), QStringLiteral("Purchase"));
    DTPFrTrn = FormLayout::makeDateEdit(this, QStringLiteral("DTPFrTrn"), m_open.from);
    DTPToTrn = FormLayout::makeDateEdit(this, QStringLiteral("DTPToTrn"), m_open.to);
    selected->addWidget(chkDelSelTrn, 0, 0);
    selected->addWidget(chkSaleDel, 0, 1);
    selected->addWidget(chkDCDel, 0, 2);
    selected->addWidget(chkPurDel, 0, 3);
    selected->addWidget(new QLabel(QStringLiteral("From"), this), 1, 0);
    selected->addWidget(DTPFrTrn, 1, 1);
    selected->addWidget(new QLabel(QStringLiteral("To"), this), 1, 2);
    selected->addWidget(DTPToTrn, 1, 3);
    box->addLayout(selected);

    txtReport = RunReportBox::make(this, QStringLiteral("txtReport"));
    box->addWidget(txtReport, 1);
    cmdYes = FormButtons::make(QStringLiteral("&Yes"), QStringLiteral("cmdYes"), this);
    cmdNo = FormButtons::make(QStringLiteral("&No"), QStringLiteral("cmdNo"), this);
    FormButtons::markLeaving(cmdNo);
    box->addLayout(FormButtons::row({cmdYes, cmdNo}));

    for (QAbstractButton* b : options->buttons())
        connect(b, &QAbstractButton::toggled, this, &frmDelDat::enableBoxes);
    connect(chkDelSelTrn, &QCheckBox::toggled, this, [this, options](bool on) {
        if (on) {
            options->setExclusive(false);
            for (QAbstractButton* b : options->buttons())
                b->setChecked(false);
            options->setExclusive(true);
        }
        enableBoxes();
    });
    connect(cmdYes, &QPushButton::clicked, this, &frmDelDat::deleteData);
    connect(cmdNo, &QPushButton::clicked, this, &QWidget::close);
    enableBoxes();
    LibFun01::InstallFormKeys(this);
    resize(820, 600);
}

void frmDelDat::enableBoxes()
{
    const bool selected = chkDelSelTrn->isChecked();
    Frame1->setEnabled(!selected);
    for (QCheckBox* c : {ChkSale, ChkSalRet, ChkPurchase, ChkPurRet, ChkDC, ChkGRN, ChkRec, ChkPay})
        c->setEnabled(optCashTrn->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{cmbAct, DTPFrDt, DTPToDt})
        w->setEnabled(!selected && optAct->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{chkSaleDel, chkDCDel, chkPurDel, DTPFrTrn, DTPToTrn})
        w->setEnabled(selected);
}

DeleteData::Request frmDelDat::request() const
{
    DeleteData::Request r;
    using DeleteData::Option;
    r.option = optActTrn->isChecked()       ? Option::AccountsAndTransactions
               : optPrdTrn->isChecked()     ? Option::ProductsAndTransactions
               : optTrn->isChecked()        ? Option::Transactions
               : optCashTrn->isChecked()    ? Option::CashTransactions
               : optDelTrnNoOp->isChecked() ? Option::AllButOpening
               : optAct->isChecked()        ? Option::AccountTransactions
                                            : Option::None;
    r.kinds = {ChkSale->isChecked(), ChkSalRet->isChecked(), ChkPurchase->isChecked(), ChkPurRet->isChecked(),
               ChkDC->isChecked(),   ChkGRN->isChecked(),    ChkRec->isChecked(),      ChkPay->isChecked()};
    r.actId = cmbAct->currentData().toLongLong();
    r.from = DTPFrDt->date();
    r.to = DTPToDt->date();
    return r;
}

void frmDelDat::deleteData()
{
    const QString format = QStringLiteral("dd-MMM-yyyy");
    if (chkDelSelTrn->isChecked()) {
        const DeleteData::Selection s{chkSaleDel->isChecked(), chkDCDel->isChecked(), chkPurDel->isChecked(),
                                      DTPFrTrn->date(), DTPToTrn->date()};
        if (!s.any()) {
            Msg::info(QStringLiteral("Please select any transaction option for to delete."));
            return;
        }
        QString list;
        if (s.sales)
            list += QStringLiteral("\nSales Invoice");
        if (s.challans)
            list += QStringLiteral("\nD.C. (Delivery challans)");
        if (s.purchases)
            list += QStringLiteral("\nPurchase bills");
        list += QStringLiteral("\n\nFrom date %1 to %2").arg(s.from.toString(format), s.to.toString(format));
        // A user who may not delete one bill deletes no period's bills.
        if (!Entry::passwordAllows(s.from))
            return;
        if (Msg::show(QStringLiteral("Are you sure you want to delete;\n") + list, Msg::Icon::Question,
                      QStringLiteral("Confirmation Question"),
                      Msg::Buttons::YesNoDefaultNo) != Msg::Answer::Yes)
            return;
        WorkProgressDialog progress(windowTitle(), QStringLiteral("Deleting..."), false);
        const YearEnd::StepReport r = DeleteData::runSelected(m_open, m_catalogue, s, &progress);
        txtReport->setPlainText(YearEndRun::reportText({r}));
        if (r.failed)
            Msg::critical(QStringLiteral("Some documents could not be deleted; the report names them."),
                          QStringLiteral("Information Message"));
        else
            Msg::info(QStringLiteral("Data of selected date range has been deleted."),
                      QStringLiteral("Confirmation message"));
        return;
    }
    const DeleteData::Request r = request();
    const QString missing = DeleteData::missing(r);
    if (!missing.isEmpty()) {
        Msg::validation(missing);
        return;
    }
    if (!Entry::passwordAllows(r.from))
        return;
    if (Msg::show(QStringLiteral("Are you sure you want to delete data?"), Msg::Icon::Question,
                  QStringLiteral("Question"), Msg::Buttons::YesNoDefaultNo) != Msg::Answer::Yes)
        return;
    const YearEnd::StepReport report = DeleteData::run(m_open, m_catalogue, r);
    txtReport->setPlainText(YearEndRun::reportText({report}));
    const bool whole = std::all_of(report.lines.cbegin(), report.lines.cend(), [](const QString& line) {
        return line.endsWith(QLatin1String("deleted."));
    });
    if (report.failed)
        Msg::critical(QStringLiteral("Some data could not be deleted; the report says what and why."),
                      QStringLiteral("Information Message"));
    else if (!whole)
        Msg::info(QStringLiteral("Deleted what could be deleted; the report names what was kept and why."),
                  QStringLiteral("Confirmation message"));
    else
        Msg::info(QStringLiteral("Deleted sucessfully complete data."),
                  QStringLiteral("Confirmation message"));
}
