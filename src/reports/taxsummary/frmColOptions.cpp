/*
 * Builds one check box per summary column, fills the boxes from the stored choice and writes them
 * back on Ok. The boxes are kept by column number, the same index the flags and the column table
 * use, so loading and saving are plain loops. The constructor first applies the stored flags and
 * then sets the compulsory columns, so these win over whatever was stored. The dialog closes as
 * accepted only after a successful save.
 */
#include "frmColOptions.h"

#include "CompanyFiles.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "db/DbError.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

namespace {

// The boxes' names, by column.
constexpr std::array<const char*, TaxSummary::kColumnCount> kColOptionNames = {
    "chkDocDate", "chkDocNo",   "chkBillNoNew", "chkParty",    "chkLstNo",    "chkCstNo",
    "chkExciseB", "chkExciseP", "chkExciseV",   "chkServiceB", "chkServiceP", "chkServiceV",
    "chkEcessV",  "chkHse",     "chkVat0",      "chkVat4B",    "chkVat4V",    "chkVat5B",
    "chkVat5V",   "chkVat12B",  "chkVat12V",    "chkVatOthB",  "chkVatOthV",  "chkCSTB",
    "chkCSTV",    "chkAdd",     "chkLess",      "chkRound",    "chkNetAmt"};

// The three columns of ten, "Select All" (-1) first.
constexpr std::array<std::array<int, 10>, 3> kColOptionGrid = {{
    {-1, TaxSummary::ColDocDate, TaxSummary::ColBillNo, TaxSummary::ColBillNoNew, TaxSummary::ColParty,
     TaxSummary::ColLSTNo, TaxSummary::ColCSTNo, TaxSummary::ColExciseDBas, TaxSummary::ColExciseDPer,
     TaxSummary::ColExciseDVal},
    {TaxSummary::ColServiceBas, TaxSummary::ColServicePer, TaxSummary::ColServiceVal, TaxSummary::ColEcessVal,
     TaxSummary::ColHseVal, TaxSummary::ColVat0Bas, TaxSummary::ColVat4Bas, TaxSummary::ColVat4Val,
     TaxSummary::ColVat5Bas, TaxSummary::ColVat5Val},
    {TaxSummary::ColVat12Bas, TaxSummary::ColVat12Val, TaxSummary::ColVatOthBas, TaxSummary::ColVatOthVal,
     TaxSummary::ColCSTBas, TaxSummary::ColCSTVal, TaxSummary::ColAddAmt, TaxSummary::ColLessAmt,
     TaxSummary::ColRoundAmt, TaxSummary::ColNetAmt},
}};

} // namespace

frmColOptions::frmColOptions(const QString& strReport, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmColOptions"));
    setWindowTitle(QStringLiteral("Customize Coloumns"));
    auto* grid = new QGridLayout(this);
    ChkAll = FormLayout::makeCheckBox(this, QStringLiteral("ChkAll"), QStringLiteral("Select All"));
    // Box c takes its object name and its label from two tables with the same index, so
    // kColOptionNames must keep the order of TaxSummary::columns().
    for (int c = 0; c < TaxSummary::kColumnCount; ++c)
        m_boxes.at(static_cast<std::size_t>(c)) = FormLayout::makeCheckBox(
            this, QString::fromLatin1(kColOptionNames.at(static_cast<std::size_t>(c))),
            QString::fromLatin1(TaxSummary::columns().at(static_cast<std::size_t>(c)).optionLabel));
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 10; ++y) {
            // `x` is the grid's column and `y` its row. Each column number must appear once in
            // kColOptionGrid: a box left out would exist and be saved but have no place in the
            // layout.
            const int c = kColOptionGrid.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y));
            grid->addWidget(c < 0 ? ChkAll : box(c), y, x);
        }
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    grid->addWidget(cmdOk, 10, 2, Qt::AlignRight);
    // Tab order: down the columns, then Ok.
    QWidget* prev = ChkAll;
    // The same walk as the layout's, so moving a column in kColOptionGrid moves its tab stop with
    // it. The entry -1 is skipped because ChkAll already starts the chain.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 10; ++y) {
            const int c = kColOptionGrid.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y));
            if (c >= 0) {
                setTabOrder(prev, box(c));
                prev = box(c);
            }
        }
    setTabOrder(prev, cmdOk);

    try {
        if (const std::optional<TaxSummary::Flags> stored =
                TaxSummary::readFlags(CompanyFiles::current().year)) {
            // These three columns are left out because the code below sets them whatever the
            // stored row says.
            for (int c = 0; c < TaxSummary::kColumnCount; ++c)
                if (c != TaxSummary::ColDocDate && c != TaxSummary::ColBillNo &&
                    c != TaxSummary::ColBillNoNew)
                    box(c)->setChecked(stored->at(static_cast<std::size_t>(c)));
        }
    } catch (const db::DbError& e) {
        // A failed read is reported but does not stop the dialog: it opens without the stored
        // choice and can still save a new one.
        Msg::show(QStringLiteral("(Loading) ") + QString::number(e.number()) + u' ' + e.description(),
                  Msg::Icon::Information, QStringLiteral("Information Message"));
    }
    // Disabled boxes keep their check mark, and `save` reads isChecked, so both columns are always
    // written as chosen.
    for (const int c : {int(TaxSummary::ColDocDate), int(TaxSummary::ColBillNo)}) {
        box(c)->setChecked(true);
        box(c)->setEnabled(false);
    }
    QCheckBox* billNo = box(TaxSummary::ColBillNoNew);
    if (strReport == QLatin1String("Purchase")) {
        billNo->setChecked(true);
        billNo->setEnabled(false);
    } else {
        // The hidden box stays in m_boxes, so `save` writes its state like the others.
        billNo->setVisible(false);
    }
    // Checking "Select All" checks every box, the hidden one too; unchecking it changes nothing.
    connect(ChkAll, &QCheckBox::toggled, this, [this](bool on) {
        // Without this return, unchecking "Select All" would check the boxes as well.
        if (!on)
            return;
        for (QCheckBox* b : m_boxes)
            b->setChecked(true);
        cmdOk->setFocus();
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmColOptions::save);
    LibFun01::InstallFormKeys(this);
}

// Writes the state of every box, hidden and disabled ones included, as one complete set of flags.
// A failed save returns before `accept`, which keeps the dialog open.
void frmColOptions::save()
{
    TaxSummary::Flags flags{};
    for (int c = 0; c < TaxSummary::kColumnCount; ++c)
        flags.at(static_cast<std::size_t>(c)) = box(c)->isChecked();
    try {
        TaxSummary::saveFlags(CompanyFiles::current().year, flags);
    } catch (const db::DbError& e) {
        // The stored choice stays as it was; the boxes stay as chosen, to try again. Another PC's
        // lock is told in the words every save uses for it.
        if (FormErrors::reportCommon(e, QStringLiteral("Information Message")))
            return;
        Msg::show(QStringLiteral("(Saving) ") + QString::number(e.number()) + u' ' + e.description(),
                  Msg::Icon::Information, QStringLiteral("Information Message"));
        return;
    }
    accept();
}
