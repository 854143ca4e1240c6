/*
 * Collects up to three replacements, for MRP, sale rate and tax percentage, with one effective
 * date, and hands them to RateChange as a single request. A replacement counts only when both its
 * old and its new box hold text. pressReplace checks the request, asks for confirmation, runs it
 * and tells the outcome; apart from its widgets the window keeps no state.
 */
#include "frmChngRate.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "NumberInput.h"
#include "RateChange.h"
#include "RateProgressBar.h"
#include "mdlDate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both boxes of a step hold text: the step is asked.
std::optional<RateChange::ValueChange> step(const QLineEdit* oldBox, const QLineEdit* newBox)
{
    // Empty and 0 are different: old "5" and new "0" ask for a change from 5 to 0, while old "5"
    // and an empty new box ask for nothing.
    if (oldBox->text().trimmed().isEmpty() || newBox->text().trimmed().isEmpty())
        return std::nullopt;
    return RateChange::ValueChange{LibFun01::Val(oldBox->text()), LibFun01::Val(newBox->text())};
}

} // namespace

frmChngRate::frmChngRate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmChngRate"));
    setWindowTitle(QStringLiteral("Change Rate"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    DTPEffDt = new QDateEdit(mdlDate::DefaultReportDate(QDate::currentDate()), this);
    DTPEffDt->setObjectName(QStringLiteral("DTPEffDt"));
    DTPEffDt->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    DTPEffDt->setCalendarPopup(true);
    grid->addWidget(new QLabel(QStringLiteral("Effective Date"), this), 0, 0);
    grid->addWidget(DTPEffDt, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Old value"), this), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("New value"), this), 1, 2);
    // The pointers come in by reference, so each call creates two boxes and sets the members for
    // them. Both get the same number rule, so an old value can be typed just as precisely as a new
    // one.
    const auto pair = [&](int row, const QString& caption, const char* oldName, const char* newName,
                          QLineEdit*& o, QLineEdit*& n) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        o = new QLineEdit(this);
        o->setObjectName(QLatin1String(oldName));
        n = new QLineEdit(this);
        n->setObjectName(QLatin1String(newName));
        NumberInput::apply(o, NumberInput::kRate);
        NumberInput::apply(n, NumberInput::kRate);
        grid->addWidget(o, row, 1);
        grid->addWidget(n, row, 2);
    };
    pair(2, QStringLiteral("MRP"), "txtMRPORat", "txtMRPNRat", txtMRPORat, txtMRPNRat);
    pair(3, QStringLiteral("Sales Rate : "), "txtSalesORat", "txtSalesNRat", txtSalesORat, txtSalesNRat);
    cmbTaxType = new QComboBox(this);
    cmbTaxType->setObjectName(QStringLiteral("cmbTaxType"));
    // The number is the item data that goes into the request; the text is only shown. Codes 1 to 4
    // agree with those of RateStore::TaxKinds.
    cmbTaxType->addItem(QStringLiteral("VATE"), 1);
    cmbTaxType->addItem(QStringLiteral("CST"), 2);
    cmbTaxType->addItem(QStringLiteral("LST"), 3);
    cmbTaxType->addItem(QStringLiteral("RST"), 4);
    // Undoes the selection that adding the first entry makes, so the tax type has to be chosen on
    // purpose.
    cmbTaxType->setCurrentIndex(-1);
    grid->addWidget(new QLabel(QStringLiteral("Tax Type :"), this), 4, 0);
    grid->addWidget(cmbTaxType, 4, 1, 1, 2);
    pair(5, QStringLiteral("Tax Percent :"), "txtTaxOPer", "txtTaxNPer", txtTaxOPer, txtTaxNPer);
    layout->addLayout(grid);
    PgbPro = new QProgressBar(this);
    PgbPro->setObjectName(QStringLiteral("PgbPro"));
    PgbPro->setValue(0);
    layout->addWidget(PgbPro);
    auto* buttons = new QHBoxLayout;
    cmdReplace = new QPushButton(QStringLiteral("&Replace"), this);
    cmdReplace->setObjectName(QStringLiteral("cmdReplace"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch();
    buttons->addWidget(cmdReplace);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdReplace, &QPushButton::clicked, this, &frmChngRate::pressReplace);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
}

// Builds the request, then refuses what cannot run, then asks, and only then goes to the database.
// False covers a refusal, a "no", an error and a run that found nothing to change.
bool frmChngRate::pressReplace()
{
    RateChange::ChangeRequest rq;
    rq.effectiveDate = DTPEffDt->date();
    rq.mrp = step(txtMRPORat, txtMRPNRat);
    rq.saleRate = step(txtSalesORat, txtSalesNRat);
    rq.taxRate = step(txtTaxOPer, txtTaxNPer);
    // 0 stands for no tax type chosen.
    rq.taxType = cmbTaxType->currentIndex() >= 0 ? cmbTaxType->currentData().toInt() : 0;
    // The tax type matters only with a tax step: for MRP alone it may stay empty.
    if (rq.taxRate && rq.taxType <= 0) {
        Msg::validation(QStringLiteral("Select the tax type whose percentage is to be changed."));
        cmbTaxType->setFocus();
        return false;
    }
    // A tax type without its two percentages is no step, so choosing one and nothing else also
    // ends here.
    if (!rq.mrp && !rq.saleRate && !rq.taxRate) {
        Msg::info(QStringLiteral("Nothing to do: enter the old and the new value of a rate to change."));
        return false;
    }
    if (Msg::show(QStringLiteral(
                      "This will change the given rates from the effective date of all products whose old "
                      "value is as you entered. Do you want to proceed?"),
                  Msg::Icon::Question, QStringLiteral("Confirmation question"),
                  Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return false;
    // Declared outside the try block because the count is read after it.
    RateChange::ChangeResult result;
    try {
        // Bound to the try block, so the progress display ends before any message about the
        // outcome.
        RateProgressBar progress(PgbPro, false);
        result = RateChange::ChangeRates(g().cnMaster, g().intCompId, rq, &progress);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information Message"),
                           QStringLiteral("Updating data: nothing was changed."));
        return false;
    }
    // Not an error: the run went through, but no product had the old value. It returns false so
    // that true can mean that data changed.
    if (result.productsChanged == 0) {
        Msg::info(
            QStringLiteral("Nothing to do: no product has the old value in force on the effective date."));
        return false;
    }
    Msg::info(QStringLiteral("Completed changing values."));
    return true;
}
