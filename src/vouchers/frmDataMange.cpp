/*
 * Turns a fixed table into a column of buttons and hands each click to the window host. The
 * constructor asks the form registry about each entry once, so the forms must be registered before
 * this window is made; a later registration adds no button. Table order is both the order on
 * screen and the order of utilityButtons.
 */
#include "frmDataMange.h"

#include "FormButtons.h"
#include "FormRegistry.h"
#include "LibFun01Keys.h"
#include "WindowHost.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A numbered utility: the button's name, its caption and the window it opens.
struct DataUtility
{
    // All three strings go through QString::fromLatin1, so they must stay within Latin-1.
    const char* name;
    const char* caption;
    // Looked up in the registry and later opened by the same string, so one spelling serves both.
    const char* formName;
};

// In the numbers the users know them by.
constexpr DataUtility kDataUtilities[] = {
    {"cmdUpdate", "1. &Update Database", "frmUpDatabase"},
    {"cmdDatMng", "2. &Databas Management", "frmDataMng"},
    {"cmdRecal", "3. &Recalculate", "FrmRecalc"},
    {"cmdRepro", "4. &Reprocess", "frmReproc"},
    {"cmdDel", "5. D&elete Data", "frmDelDat"},
    {"cmdDelPrdRate", "6. Delete Product Rates", "FrmDelPrdRate"},
    {"cmdDiag", "7. Dia&gnosis", "FrmTallyActAmt"},
    {"cmdRateSet", "8. Set product rate date", "frmRateDateSet"},
    {"cmdDefNar", "9. Set &Default Narration", "frmDefNarr"},
    {"cmdUpNarr", "10. Update Narration", "frmUpNarr"},
    {"cmdChngRate", "11. Change product rates", "frmChngRate"},
    {"Command1", "12. Update product rates from Transactions to master", "frmUpRates"},
    {"cmdRemAdj", "13. Remove last year adjustments", "frmBillWiseRepair"},
    {"cmdChqInfo", "14. Copy &cheque details to voucher lines", "frmChqInfo"},
    {"cmdPurBillNo", "15. Number purchases as the party's bills", "frmUtilCor1"},
};

} // namespace

frmDataMange::frmDataMange(const FormRequest& request, QWidget* parent)
    : QWidget(parent), m_menuName(request.menuName)
{
    setObjectName(QStringLiteral("frmDataMange"));
    setWindowTitle(QStringLiteral("Data Management"));
    // Closing deletes the window and its buttons, so the pointers in utilityButtons and cmdClose
    // are invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    for (const DataUtility& u : kDataUtilities) {
        const QString formName = QString::fromLatin1(u.formName);
        // The numbers are part of the captions, so a left-out entry leaves a gap: without
        // frmReproc the column runs 3, 5.
        if (!FormRegistry::has(formName))
            continue;
        QPushButton* b = FormButtons::make(QString::fromLatin1(u.caption), QString::fromLatin1(u.name), this);
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 10px;"));
        // The name is captured by value because the loop's own copy is gone when the click comes.
        connect(b, &QPushButton::clicked, this, [this, formName] { openUtility(formName); });
        layout->addWidget(b);
        utilityButtons << b;
    }
    layout->addStretch();
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    layout->addLayout(FormButtons::row({cmdClose}));
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Tall enough for every button of the build, each at its own height.
    resize(471, std::max(351, sizeHint().height()));
    LibFun01::InstallFormKeys(this);
}

// The utility opens beside this window, which stays open.
void frmDataMange::openUtility(const QString& formName)
{
    WindowHost::openForm(FormRequest{.formName = formName, .menuName = m_menuName});
}
