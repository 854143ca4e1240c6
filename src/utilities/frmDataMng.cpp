#include "frmDataMng.h"

#include "FormButtons.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RunReportBox.h"
#include "YearEndRun.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using ReplaceMasters::Master;

frmDataMng::frmDataMng(const YearEnd::OpenYear& open, QWidget* parent) : QWidget(parent), m_open(open)
{
    setObjectName(QStringLiteral("frmDataMng"));
    setWindowTitle(QStringLiteral("Data Management"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new QVBoxLayout(this);
    auto* note = new QLabel(
        QStringLiteral("This utility will replace one product with another one in all transactions "
                       "like; DC, Sales invoice, Sales Return, Sales Invoice, GRN, Purchase, "
                       "Purchase Return, Opening stock, Stock, Shortage of stock, Exces of stock."),
        this);
    note->setObjectName(QStringLiteral("Label3"));
    note->setWordWrap(true);
    box->addWidget(note);

    auto* grid = new QGridLayout;
    chPrd = new QCheckBox(QStringLiteral("Replace Pro&duct"), this);
    chPrd->setObjectName(QStringLiteral("chPrd"));
    grid->addWidget(chPrd, 0, 0, 1, 3);
    makePick(prd1, Master::Product, QStringLiteral("txtPrdCode1"), QStringLiteral("cmbPrd1"));
    makePick(prd2, Master::Product, QStringLiteral("txtPrdCode2"), QStringLiteral("cmbPrd2"));
    grid->addWidget(new QLabel(QStringLiteral("Product"), this), 1, 0);
    grid->addWidget(prd1.code, 1, 1);
    grid->addWidget(prd1.name, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("by Product"), this), 2, 0);
    grid->addWidget(prd2.code, 2, 1);
    grid->addWidget(prd2.name, 2, 2);
    cmbTrn = new QComboBox(this);
    cmbTrn->setObjectName(QStringLiteral("cmbTrn"));
    cmbTrn->addItem(QStringLiteral("All transacations"), 0);
    cmbTrn->addItem(QStringLiteral("Sales Invoices"), 1);
    auto* trn = new QLabel(QStringLiteral("&Transactions"), this);
    trn->setBuddy(cmbTrn);
    grid->addWidget(trn, 3, 0);
    grid->addWidget(cmbTrn, 3, 1, 1, 2);

    chAct = new QCheckBox(QStringLiteral("Replace A&ccount"), this);
    chAct->setObjectName(QStringLiteral("chAct"));
    grid->addWidget(chAct, 4, 0, 1, 3);
    makePick(act1, Master::Account, QStringLiteral("txtActCode1"), QStringLiteral("cmbAct1"));
    makePick(act2, Master::Account, QStringLiteral("txtActCode2"), QStringLiteral("cmbAct2"));
    grid->addWidget(new QLabel(QStringLiteral("Account"), this), 5, 0);
    grid->addWidget(act1.code, 5, 1);
    grid->addWidget(act1.name, 5, 2);
    grid->addWidget(new QLabel(QStringLiteral("by Account"), this), 6, 0);
    grid->addWidget(act2.code, 6, 1);
    grid->addWidget(act2.name, 6, 2);
    chkSalToMfg =
        new QCheckBox(QStringLiteral("&Shift all sales invoices to sales invoices manufacturing"), this);
    chkSalToMfg->setObjectName(QStringLiteral("chkSalToMfg"));
    grid->addWidget(chkSalToMfg, 7, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    box->addLayout(grid);

    txtReport = RunReportBox::make(this, QStringLiteral("txtReport"));
    box->addWidget(txtReport, 1);
    cmdReplace = FormButtons::make(QStringLiteral("Re&place"), QStringLiteral("cmdReplace"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    box->addLayout(FormButtons::row({cmdReplace, cmdClose}));

    // Both lists of a kind hold the company's names in order.
    for (Pick* p : {&prd1, &prd2, &act1, &act2}) {
        const bool product = p->master == Master::Product;
        QSqlQuery q =
            db::exec(m_open.masters,
                     product ? QStringLiteral("SELECT PrdName FROM PrdMst WHERE NewId = ? ORDER BY PrdName")
                             : QStringLiteral("SELECT ActName FROM ActMst WHERE NewId = ? ORDER BY ActName"),
                     {m_open.companyId});
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        p->name->addItems(names);
        p->name->setCurrentIndex(-1);
    }
    connect(chPrd, &QCheckBox::toggled, this, &frmDataMng::enablePicks);
    connect(chAct, &QCheckBox::toggled, this, &frmDataMng::enablePicks);
    connect(cmdReplace, &QPushButton::clicked, this, &frmDataMng::replace);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    enablePicks();
    LibFun01::InstallFormKeys(this);
    resize(620, 520);
}

void frmDataMng::makePick(Pick& pick, Master master, const QString& codeName, const QString& listName)
{
    pick.master = master;
    pick.code = new QLineEdit(this);
    pick.code->setObjectName(codeName);
    pick.code->setMaximumWidth(140);
    pick.name = new QComboBox(this);
    pick.name->setObjectName(listName);
    pick.name->setEditable(true);
    pick.name->setInsertPolicy(QComboBox::NoInsert);
    connect(pick.code, &QLineEdit::editingFinished, this, [this, &pick] { codeLeft(pick); });
    connect(pick.name->lineEdit(), &QLineEdit::editingFinished, this, [this, &pick] { nameLeft(pick); });
}

void frmDataMng::enablePicks()
{
    for (Pick* p : {&prd1, &prd2}) {
        p->code->setEnabled(chPrd->isChecked());
        p->name->setEnabled(chPrd->isChecked());
    }
    cmbTrn->setEnabled(chPrd->isChecked());
    for (Pick* p : {&act1, &act2}) {
        p->code->setEnabled(chAct->isChecked());
        p->name->setEnabled(chAct->isChecked());
    }
}

// A code not found keeps the focus in its box; one found shows its name.
void frmDataMng::codeLeft(Pick& pick)
{
    const QString code = pick.code->text().trimmed();
    if (code.isEmpty() || FormButtons::focusGoesToLeaving())
        return;
    const ReplaceMasters::Found f =
        ReplaceMasters::byCode(m_open.masters, pick.master, m_open.companyId, code);
    if (f.id <= 0) {
        if (pick.master == Master::Account)
            Msg::info(QStringLiteral("There is no Account with this code."), QString());
        else
            Msg::validation(QStringLiteral("There is no Product with this Code."));
        QTimer::singleShot(0, pick.code, [box = pick.code] { box->setFocus(); });
        return;
    }
    pick.found = f;
    pick.name->setCurrentText(f.name);
}

void frmDataMng::nameLeft(Pick& pick)
{
    const QString name = pick.name->currentText().trimmed();
    if (name.isEmpty()) {
        pick.code->clear();
        pick.found = {};
        return;
    }
    if (FormButtons::focusGoesToLeaving())
        return;
    const ReplaceMasters::Found f =
        ReplaceMasters::byName(m_open.masters, pick.master, m_open.companyId, name);
    if (f.id <= 0) {
        if (pick.master == Master::Account)
            Msg::show(QStringLiteral("There is no Account with this name!"), Msg::Icon::Warning,
                      QStringLiteral("Search message"));
        else
            Msg::validation(QStringLiteral("There is no Product with this name."));
        QTimer::singleShot(0, pick.name, [list = pick.name] { list->setFocus(); });
        return;
    }
    pick.found = f;
    pick.code->setText(f.code);
}

bool frmDataMng::checkChoice()
{
    const auto missing = [](Pick& p, const QString& text) {
        if (p.found.id > 0)
            return false;
        Msg::validation(text);
        p.code->setFocus();
        return true;
    };
    if (chPrd->isChecked() && (missing(prd1, QStringLiteral("Enter Product 1.")) ||
                               missing(prd2, QStringLiteral("Enter Product 2."))))
        return false;
    if (chAct->isChecked() && (missing(act1, QStringLiteral("Enter Account 1.")) ||
                               missing(act2, QStringLiteral("Enter Account 2."))))
        return false;
    return true;
}

void frmDataMng::replace()
{
    if (!chPrd->isChecked() && !chAct->isChecked() && !chkSalToMfg->isChecked()) {
        Msg::validation(QStringLiteral("Tick what is to be replaced."));
        return;
    }
    if (!checkChoice())
        return;
    const bool salesOnly = cmbTrn->currentData().toInt() == 1;
    QStringList what;
    if (chPrd->isChecked())
        what << QStringLiteral("the product '%1' by '%2' in %3")
                    .arg(prd1.found.name, prd2.found.name,
                         salesOnly ? QStringLiteral("the sales invoices")
                                   : QStringLiteral("all transactions"));
    if (chAct->isChecked())
        what << QStringLiteral(
                    "the account '%1' by '%2' in all transactions, bill-wise items and rate definitions")
                    .arg(act1.found.name, act2.found.name);
    if (chkSalToMfg->isChecked())
        what << QStringLiteral("every sales invoice by a sales invoice excise manufacturing");
    if (!Msg::askYesNo(
            QStringLiteral("This will replace %1 of this year.\rAre you sure you want to continue?")
                .arg(what.join(QStringLiteral("; "))),
            QStringLiteral("Confirmation question")))
        return;
    QList<YearEnd::StepReport> reports;
    if (chPrd->isChecked())
        reports << ReplaceMasters::replaceProduct(m_open, prd1.found, prd2.found,
                                                  salesOnly ? ReplaceMasters::ProductScope::SalesInvoices
                                                            : ReplaceMasters::ProductScope::AllTransactions);
    if (chAct->isChecked())
        reports << ReplaceMasters::replaceAccount(m_open, act1.found, act2.found);
    if (chkSalToMfg->isChecked())
        reports << ReplaceMasters::shiftSalesToExciseMfg(m_open);
    txtReport->setPlainText(YearEndRun::reportText(reports));
    const bool failed =
        std::any_of(reports.cbegin(), reports.cend(), [](const YearEnd::StepReport& r) { return r.failed; });
    if (failed)
        Msg::critical(QStringLiteral("A replace could not be made and changed nothing; the report says why."),
                      QStringLiteral("Information message"));
    else
        Msg::info(QStringLiteral("Replaced as asked; the report lists what changed."),
                  QStringLiteral("Information message"));
}
