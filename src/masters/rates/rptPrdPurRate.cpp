/*
 * Builds the window in which a product can be picked by code or by name and the purchase rate
 * report is run. The code box and the name box each look the product up in PrdMst and fill the
 * other, and both keep m_productId in step with what was found. OK first settles where the output
 * goes, then fills the work table under this window's run id, and last prints the rows of that
 * same id. Database failures are reported to the operator here and do not leave the methods as
 * exceptions.
 */
#include "rptPrdPurRate.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RateProgressBar.h"
#include "RatePurchaseReport.h"
#include "ReportEngine.h"
#include "db/Query.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

rptPrdPurRate::rptPrdPurRate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rptPrdPurRate"));
    setWindowTitle(QStringLiteral("Product Purchase Rate Report"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    txtPrdId = new QLineEdit(this);
    txtPrdId->setObjectName(QStringLiteral("txtPrdId"));
    txtPrdId->setMaximumWidth(100);
    cboProduct = new QComboBox(this);
    cboProduct->setObjectName(QStringLiteral("cboProduct"));
    cboProduct->setEditable(true);
    // Text typed into the box is there to be looked up, so it must not become a new entry of the
    // list.
    cboProduct->setInsertPolicy(QComboBox::NoInsert);
    auto* label = new QLabel(QStringLiteral("Select Product :"), this);
    label->setBuddy(txtPrdId);
    row->addWidget(label);
    row->addWidget(txtPrdId);
    row->addWidget(cboProduct, 1);
    layout->addLayout(row);
    addDestination(this, layout, QStringLiteral("PSF"));
    auto* buttons = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("C&lose"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &rptPrdPurRate::pressOk);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // editingFinished comes on Enter and on leaving the box, so the lookup runs once per entry and
    // not at every key.
    connect(txtPrdId, &QLineEdit::editingFinished, this, &rptPrdPurRate::leaveCode);
    connect(cboProduct->lineEdit(), &QLineEdit::editingFinished, this, &rptPrdPurRate::leaveName);
    try {
        QSqlQuery q = db::exec(g().cnMaster,
                               QStringLiteral("select PrdName from PrdMst where NewId = ? order by PrdName"),
                               {g().intCompId});
        while (q.next())
            cboProduct->addItem(q.value(0).toString());
        // Filling an empty combo box selects its first entry. Without this the window would open
        // showing a product while m_productId is still 0.
        cboProduct->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        // A failed read is reported and the window still opens, with the names read so far; the
        // code box does its own lookup and does not need the list.
        FormErrors::report(e, QStringLiteral("Product Purchase Rate Report"));
    }
    LibFun01::InstallFormKeys(this);
}

// Looks the typed code up and shows its product's name. An empty box is accepted without a lookup;
// false means the code was not found or the read failed.
bool rptPrdPurRate::leaveCode()
{
    if (txtPrdId->text().trimmed().isEmpty())
        return true;
    try {
        // Both sides are trimmed and upper-cased, so " ab1 " finds AB1. If several products share
        // a code, the lowest PrdId is taken.
        QSqlQuery q = db::exec(
            g().cnMaster,
            QStringLiteral("select PrdId, PrdName from PrdMst where NewId = ? and upper(trim(PrdCode)) = ? "
                           "order by PrdId limit 1"),
            {g().intCompId, txtPrdId->text().trimmed().toUpper()});
        if (!q.next()) {
            Msg::validation(QStringLiteral("Product Not found"));
            cboProduct->setCurrentIndex(-1);
            cboProduct->setEditText(QString());
            m_productId = 0;
            txtPrdId->setFocus();
            return false;
        }
        m_productId = q.value(0).toLongLong();
        // Setting text from code does not emit editingFinished, so filling the other box does not
        // start that box's own lookup in turn.
        cboProduct->setEditText(q.value(1).toString());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Validation Message"));
        return false;
    }
    return true;
}

// The counterpart of leaveCode for the name. An emptied name also drops the code and the
// remembered product.
bool rptPrdPurRate::leaveName()
{
    const QString name = cboProduct->currentText().trimmed();
    if (name.isEmpty()) {
        txtPrdId->clear();
        m_productId = 0;
        return true;
    }
    try {
        // The text is looked up, not the list entry picked, so products of the same name all lead
        // to the lowest PrdId among them.
        QSqlQuery q = db::exec(
            g().cnMaster,
            QStringLiteral("select PrdId, PrdCode from PrdMst where NewId = ? and upper(trim(PrdName)) = ? "
                           "order by PrdId limit 1"),
            {g().intCompId, name.toUpper()});
        if (!q.next()) {
            Msg::validation(QStringLiteral("Product not found."));
            txtPrdId->clear();
            m_productId = 0;
            cboProduct->setFocus();
            return false;
        }
        m_productId = q.value(0).toLongLong();
        txtPrdId->setText(q.value(1).toString());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Validation Message"));
        return false;
    }
    return true;
}

bool rptPrdPurRate::pressOk()
{
    // Asked before any rows are filled: no value here means a file name is still wanted, and the
    // operator can correct that and press OK again.
    const std::optional<Output> output = chosenOutput();
    if (!output) {
        Msg::validation(QStringLiteral("Enter the name of the file."));
        txtFileName->setFocus();
        return false;
    }
    try {
        // Lives inside the try block, so the progress display ends before printing starts, and
        // also when the fill throws.
        RateProgressBar progress(PrgBar1, true);
        RatePurchaseReport::Fill(g().cnMaster, g().cnYear, g().cnWork, m_run.id(g().cnWork), g().intCompId,
                                 g().intYearId, &progress);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Product Purchase Rate Report"),
                           QStringLiteral("The report was not made."));
        return false;
    }
    // Reached once the fill has succeeded. The run id must be the one given to Fill, as it ties
    // the report to the rows just written.
    const bool ok = Printing::runReportReported(
        RatePurchaseReport::Request(m_run.id(g().cnWork), output->destination, output->file));
    // Goes off even if printing failed. A missing file name or a failed fill returns earlier and
    // leaves the button on for another try.
    cmdOk->setEnabled(false);
    return ok;
}
