/*
 * Builds the option panel of the tax register and turns its state into a TaxRegisterRun::Choice.
 * The constructor creates the widgets, fills the account and party lists from the masters database
 * and ends with setRegister, which sets captions and hides the boxes that do not suit the
 * register. choice reads the widgets afresh at each call and uses m_reg to decide which account
 * box counts. Company and year are taken from the globals at that moment, while the tax pick-up
 * stays as read at construction. Database errors are reported to the user and do not leave these
 * methods.
 */
#include "TaxRegisterBox.h"

#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerWindowParts.h"
#include "LibRG.h"
#include "PartyTypes.h"
#include "RegisterRun.h"
#include "db/RowReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A combo box whose list drops down when it takes the keyboard.
class TaxRegisterDropCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QComboBox::focusInEvent(e);
        // Only Tab and Shift+Tab open the list; focus gained by a click or by window activation
        // leaves it closed. The zero timer lets the focus change finish first, and passing this as
        // its context drops the call if the combo is destroyed in between.
        if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
            QTimer::singleShot(0, this, [this] {
                // Focus may have moved on before the timer fires; without this test the list would
                // open on a box the user has already left.
                if (hasFocus())
                    showPopup();
            });
    }
};

QComboBox* taxRegisterCombo(QWidget* parent, const QString& name, bool drops)
{
    QComboBox* box = drops ? new TaxRegisterDropCombo(parent) : new QComboBox(parent);
    box->setObjectName(name);
    // The text can be typed over, but NoInsert keeps Enter from adding it as an item, so the list
    // holds only the entries loaded. The text may therefore match no item, which choice has to
    // allow for.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(24);
    return box;
}

} // namespace

TaxRegisterBox::TaxRegisterBox(QWidget* parent) : QWidget(parent), m_taxPickUp(LibRG::CurrentTaxPickUp())
{
    setObjectName(QStringLiteral("TaxRegisterBox"));
    Frame3 = new QGroupBox(QStringLiteral("Report options"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    optSal = LedgerWindowParts::option(Frame3, QStringLiteral("optSal"), QStringLiteral("Sales"));
    optSalNCM =
        LedgerWindowParts::option(Frame3, QStringLiteral("optSalNCM"), QStringLiteral("Sales && Cash Memo"));
    optCashMem = LedgerWindowParts::option(Frame3, QStringLiteral("optCashMem"), QStringLiteral("Cash Memo"));
    optSalRet =
        LedgerWindowParts::option(Frame3, QStringLiteral("optSalRet"), QStringLiteral("Sales Return"));
    optSal->setChecked(true);
    // Each frame is the parent of its own radio buttons, which makes the four document options
    // exclusive among themselves and independent of the products pair in Frame2.
    auto* docs = new QVBoxLayout(Frame3);
    for (QRadioButton* o : {optSal, optSalNCM, optCashMem, optSalRet})
        docs->addWidget(o);

    Frame2 = new QGroupBox(QStringLiteral("Report option"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    optPrd = LedgerWindowParts::option(Frame2, QStringLiteral("optPrd"), QStringLiteral("&With Products"));
    optNoPrd =
        LedgerWindowParts::option(Frame2, QStringLiteral("optNoPrd"), QStringLiteral("Without Products"));
    optPrd->setChecked(true);
    auto* prd = new QVBoxLayout(Frame2);
    prd->addWidget(optPrd);
    prd->addWidget(optNoPrd);

    CmbActSal = taxRegisterCombo(this, QStringLiteral("CmbActSal"), true);
    CmbActPur = taxRegisterCombo(this, QStringLiteral("CmbActPur"), true);
    cmbParty = taxRegisterCombo(this, QStringLiteral("cmbParty"), false);
    CboTax = taxRegisterCombo(this, QStringLiteral("CboTax"), true);
    // Undoes the helper's editable setting: the tax code is read from the current item's data, so
    // the text must always be that of a listed item.
    CboTax->setEditable(false);
    // Each entry carries its code as item data. The first one is "All taxes", so index 0 starts
    // the register without a tax filter.
    for (const TaxRegisterRun::TaxType& t : TaxRegisterRun::taxTypes())
        CboTax->addItem(QString::fromLatin1(t.text), t.code);
    CboTax->setCurrentIndex(0);
    txtTax = new QLineEdit(this);
    txtTax->setObjectName(QStringLiteral("txtTax"));
    chkRev = FormLayout::makeCheckBox(this, QStringLiteral("chkRev"),
                                      QStringLiteral("Perform reverse calculation"));
    pg = new QProgressBar(this);
    pg->setObjectName(QStringLiteral("pg"));
    pg->setValue(0);
    pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("pic"));

    auto* options = new QHBoxLayout;
    options->addWidget(Frame3);
    options->addWidget(Frame2);
    auto* boxes = new QGridLayout;
    const auto labelled = [this, boxes](int row, const QString& caption, QWidget* box) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        boxes->addWidget(label, row, 0);
        boxes->addWidget(box, row, 1);
        return label;
    };
    labelled(0, QStringLiteral("Select Account"), CmbActSal);
    // Shares the grid cell of CmbActSal; setRegister shows one of the two and hides the other.
    boxes->addWidget(CmbActPur, 0, 1);
    labelled(1, QStringLiteral("Party name"), cmbParty);
    labelled(2, QStringLiteral("Tax type"), CboTax);
    labelled(3, QStringLiteral("Tax %age"), txtTax);
    auto* reverse = new QHBoxLayout;
    reverse->addWidget(chkRev);
    reverse->addWidget(pic);
    reverse->addWidget(pg, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(options);
    layout->addLayout(boxes);
    layout->addLayout(reverse);

    fillAccounts(CmbActSal, QStringLiteral("SALE"));
    fillAccounts(CmbActPur, QStringLiteral("PURC"));
    fillParties();
    // Comes last because it uses the radio buttons, both account boxes and Frame2, which must
    // exist by then.
    setRegister(TaxRegisterRun::SalesByProduct);
}

// Puts "All Account" with id 0 first, then the company's accounts in groups of the given type, by
// id. The box is not cleared, so a second call on the same box would repeat the entries.
void TaxRegisterBox::fillAccounts(QComboBox* box, const QString& groupType)
{
    box->addItem(QStringLiteral("All Account"), 0);
    try {
        db::RowReader q(g().cnMaster,
                        QStringLiteral("SELECT ActMst.ActId, ActMst.ActName FROM ActMst JOIN ActGrpMst ON "
                                       "ActGrpMst.ActGrpId = ActMst.ActGrpId WHERE ActMst.NewId = ? AND "
                                       "ActGrpMst.ActGrpType = ? ORDER BY ActMst.ActId"),
                        {g().intCompId, groupType});
        // If reading fails midway, the accounts already added stay in the list.
        while (q.next())
            box->addItem(q.text(1), q.integer(0));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    box->setCurrentIndex(0);
}

void TaxRegisterBox::fillParties()
{
    cmbParty->addItem(QStringLiteral("All Parties"), 0);
    try {
        // The group types as the window has always offered them (a group typed EMPY is not among
        // them), and the customers' and suppliers' groups besides.
        const QStringList types = PartyTypes::withCustomersAndSuppliers(
            {QStringLiteral("ASST"), QStringLiteral("LIAB"), QStringLiteral("EMPLY"), QStringLiteral("PRTY"),
             QStringLiteral("CASH")});
        // The company comes first and the types follow, in the order of the question marks in the
        // query. The marks are counted from the same list, so a type added above needs no change
        // here.
        db::Params params{g().intCompId};
        for (const QString& type : types)
            params << type;
        db::RowReader q(g().cnMaster,
                        QStringLiteral("SELECT ActMst.ActId, ActMst.ActName FROM ActMst JOIN ActGrpMst ON "
                                       "ActGrpMst.ActGrpId = ActMst.ActGrpId WHERE ActMst.NewId = ? AND "
                                       "ActGrpMst.ActGrpType IN (%1) ORDER BY ActMst.ActName")
                            .arg(db::marks(types.size())),
                        params);
        while (q.next())
            cmbParty->addItem(q.text(1), q.integer(0));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    cmbParty->setCurrentIndex(0);
}

void TaxRegisterBox::setRegister(int reg)
{
    m_reg = reg;
    const bool sales = TaxRegisterRun::salesSide(reg);
    optSal->setText(sales ? QStringLiteral("Sales") : QStringLiteral("Purchase"));
    optSalRet->setText(sales ? QStringLiteral("Sales Return") : QStringLiteral("Purchase Return"));
    CmbActSal->setVisible(sales);
    CmbActPur->setVisible(!sales);
    // A purchase register offers no cash memo; a sales register shows them again.
    optSalNCM->setVisible(sales);
    optCashMem->setVisible(sales);
    // A hidden radio button can stay checked, and choice does not look at visibility. Going from
    // register 1 with Cash Memo checked to register 2 would otherwise ask for documents for which
    // docIds has no purchase kinds.
    if (!sales && (optSalNCM->isChecked() || optCashMem->isChecked()))
        optSal->setChecked(true);
    // Hiding the frame leaves optPrd as it was; plan ignores withProducts for the bill-wise
    // registers.
    Frame2->setVisible(TaxRegisterRun::productWise(reg));
}

// Does not set runId; a reverse calculation needs it filled in before plan is called.
TaxRegisterRun::Choice TaxRegisterBox::choice(const QDate& from, const QDate& to) const
{
    using D = TaxRegisterRun::Documents;
    TaxRegisterRun::Choice c;
    c.reg = m_reg;
    c.documents = optSalNCM->isChecked()    ? D::MainAndCashMemo
                  : optCashMem->isChecked() ? D::CashMemo
                  : optSalRet->isChecked()  ? D::Return
                                            : D::Main;
    c.withProducts = optPrd->isChecked();
    c.reverse = chkRev->isChecked();
    c.taxPickUp = m_taxPickUp;
    c.from = from;
    c.to = to;
    c.companyId = g().intCompId;
    c.yearId = g().intYearId;
    // The account of the name in the visible box; 0 (every account) for "All Account" or a name
    // of none, without a message.
    c.accountText = (TaxRegisterRun::salesSide(m_reg) ? CmbActSal : CmbActPur)->currentText();
    try {
        c.accountId = RegisterRun::accountByName(g().cnMaster, g().intCompId, c.accountText);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    // Typing in the box can leave the index on the former party, so the party counts only while
    // the text still equals that item's. With "Party A" chosen and cut to "Party", the id is 0,
    // meaning every party.
    c.partyId = cmbParty->currentIndex() > 0 &&
                        cmbParty->currentText() == cmbParty->itemText(cmbParty->currentIndex())
                    ? cmbParty->currentData().toLongLong()
                    : 0;
    c.taxTypeText = CboTax->currentText();
    c.taxCode = CboTax->currentData().toInt();
    // Trimmed so that a box holding only blanks gives an empty text, which plan takes as no rate
    // filter.
    c.taxRateText = txtTax->text().trimmed();
    return c;
}
