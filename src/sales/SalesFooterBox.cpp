/*
 * Builds the footer's boxes and keeps one record, m_footer, in step with them. Typing in a charge
 * box reaches changed() and leaving it reaches left(); when the figure counts, both go to
 * CalcFooterAndNet(), which reads the boxes into a copy of the record, has FooterCalc work on it,
 * shows it and stores it. m_writing is raised while code fills the boxes, so that those writes
 * start no calculation, and m_suspended holds a saved document's figures still. m_remembered tells
 * a new figure from one already counted. Until setSource() has given a line source, the
 * calculation sees an empty list of lines.
 */
#include "SalesFooterBox.h"

#include "ChargeBoxes.h"
#include "FooterCalc.h"
#include "GridColumn.h"
#include "LeadingNumber.h"
#include "LibFun01Keys.h"
#include "ListDrop.h"
#include "NumberInput.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <utility>

using Documents::FooterEdited;
using Documents::ItemFooter;
namespace FooterCalc = Documents::FooterCalc;

namespace {

// The boxes outside the rate pairs, after the common pairs' codes 0 to 9: counted when left, never
// the box typed last.
constexpr int kSalesFooterAdvance = 10;
constexpr int kSalesFooterAdvanceFreight = 11;
constexpr int kSalesFooterMandiTax = 12;

// Returns a reference, so the same lookup serves to read a figure for display and to store one
// from its box. Callers that hold a const record copy it first.
double& salesFooterFigure(ItemFooter& f, int code)
{
    switch (code) {
    case kSalesFooterAdvance:
        return f.advance;
    case kSalesFooterAdvanceFreight:
        return f.advanceFreight;
    case kSalesFooterMandiTax:
        return f.mandiTax;
    default:
        return FooterCalc::boxFigure(f, FooterEdited(code));
    }
}

// Relies on TransportValue being the highest pair code and on the extra codes lying above it:
// advance, at 10, is outside. A new single box needs a code above the pairs too, or it would be
// taken for a rate or value that can be typed last.
bool salesFooterInPair(int code)
{
    return code <= FooterEdited::TransportValue;
}

// The lorry receipt's charge boxes and the figure each holds.
struct SalesFooterLorryBox
{
    // Also the object name by which focusChain(), readInputs() and show() find the box again, so
    // it must stay unique inside the footer.
    const char* name;
    const char* label;
    const char* caption;
    // A pointer to member lets one loop read and write all the lorry figures without a switch.
    double Documents::LorryCharges::*member;
};

// The order is the order of the grid and of the Enter key. The constructor also counts on it: the
// sub-total is placed right after the fifth entry, so the S.T. rate has to stay sixth.
constexpr SalesFooterLorryBox kSalesFooterLorryBoxes[] = {
    {"txtHamaliLR", "lblHamali", "Hamali", &Documents::LorryCharges::hamali},
    {"txtDoorLR", "lblDD", "Door Del", &Documents::LorryCharges::doorDelivery},
    {"txtValSurLR", "Label7", "Value Surchr", &Documents::LorryCharges::valueSurcharge},
    {"txtSTChrLR", "lblTax", "ST Charges", &Documents::LorryCharges::stCharges},
    {"txtAddOthLR", "lblAOC", "AOC/Oth", &Documents::LorryCharges::aocOther},
    {"txtSTRateLR", "lblST", "S.T.", &Documents::LorryCharges::stRate},
};

double salesFooterValue(const QLineEdit* box)
{
    return NumberText::leadingNumber(box->text());
}

// A computed figure in a line edit: it cannot be typed in and takes no focus, so Tab and clicks
// pass it by. It is still a QLineEdit child, so reset() empties it with the others.
QLineEdit* salesFooterOutput(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

// Both sets of charges are built whatever the kind and one of them is hidden, so readInputs() can
// look up every box without asking which kind it is. The options are copied into m_options.
SalesFooterBox::SalesFooterBox(bool lorryReceipt, const Documents::LineCalcOptions& options, QWidget* parent)
    : QWidget(parent), m_lorry(lorryReceipt), m_options(options)
{
    setObjectName(QStringLiteral("ItemFooter"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    // Totals of the grid and the charges.
    auto* left = new QGridLayout;
    outer->addLayout(left, 3);
    // Each total takes two grid columns, caption then figure: column 5 gives grid columns 10 and
    // 11. The six totals thus fill columns 0 to 11, which is why the charge areas below span 12.
    const auto total = [this, left](int column, const QString& name, const QString& label,
                                    const QString& caption) {
        left->addWidget(addLabel(label, caption), 0, column * 2);
        QLabel* value = addLabel(name, QString());
        value->setMinimumWidth(70);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        left->addWidget(value, 0, column * 2 + 1);
        return value;
    };
    lblPrdGrossVal =
        total(0, QStringLiteral("lblPrdGrossVal"), QStringLiteral("lblPrdGross"), QStringLiteral("Gross "));
    lblPrdQtyVal =
        total(1, QStringLiteral("lblPrdQtyVal"), QStringLiteral("lblPrdQty"), QStringLiteral("Quantity"));
    LblPrdFrQtyVal =
        total(2, QStringLiteral("LblPrdFrQtyVal"), QStringLiteral("LblPrdFrQty"), QStringLiteral("Fr Qty"));
    lblPrdLtrVal =
        total(3, QStringLiteral("lblPrdLtrVal"), QStringLiteral("lblPrdLtr"), QStringLiteral("Liters"));
    lblPrdDiscVal =
        total(4, QStringLiteral("lblPrdDiscVal"), QStringLiteral("lblPrdDisc"), QStringLiteral("Discount"));
    lblPrdTaxVal =
        total(5, QStringLiteral("lblPrdTaxVal"), QStringLiteral("lblPrdTax"), QStringLiteral("Tax "));

    // Shares row 1 of the left grid with FrameLR; the two are never meant to show together, and
    // m_lorry picks one further down.
    m_chargesArea = new QWidget(this);
    auto* charges = new QGridLayout(m_chargesArea);
    charges->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_chargesArea, 1, 0, 1, 12);
    // The charge boxes take no minus sign; transport, advance, advance freight and mandi tax may
    // be given back.
    m_boxes = new Entry::ChargeBoxes(this);
    using Pair = Entry::ChargeBoxes::Pair;
    m_boxes->addPair(charges, 0, 0,
                     Pair{QStringLiteral("Discount"), QStringLiteral("LblDisc"),
                          QStringLiteral("TxtDiscRate"), QStringLiteral("TxtDiscVal"), FooterEdited::DiscRate,
                          FooterEdited::DiscValue});
    // The footer tax lies in a box of its own, hidden with tax on the lines whatever the company's
    // field definitions show inside it.
    m_taxArea = new QWidget(m_chargesArea);
    auto* tax = new QHBoxLayout(m_taxArea);
    tax->setContentsMargins(0, 0, 0, 0);
    // Each entry carries its own tax code as item data, and that code goes into the record, not
    // the position: "S.T." is the sixth entry but stands for 10. Entries can be reordered without
    // changing what is stored, though reset() picks whichever is first.
    CboTax = new QComboBox(m_taxArea);
    CboTax->setObjectName(QStringLiteral("CboTax"));
    for (const auto& [text, code] :
         {std::pair{"VAT", 1}, {"CST", 2}, {"LST", 3}, {"RST", 4}, {"URD", 11}, {"S.T.", 10}})
        CboTax->addItem(QString::fromLatin1(text), code);
    Entry::dropListOnEnter(CboTax);
    tax->addWidget(CboTax);
    tax->addWidget(m_boxes->addBox(QStringLiteral("TxtSTaxRate"), FooterEdited::TaxRate, NumberInput::kRate));
    tax->addWidget(
        m_boxes->addBox(QStringLiteral("TxtSTaxVal"), FooterEdited::TaxValue, NumberInput::kAmount));
    charges->addWidget(m_taxArea, 0, 3, 1, 3);
    m_boxes->addPair(charges, 0, 6,
                     Pair{QStringLiteral("Add Other"), QStringLiteral("LblAO"), QStringLiteral("TxtAORate"),
                          QStringLiteral("TxtAOVal"), FooterEdited::AddOtherRate,
                          FooterEdited::AddOtherValue});
    m_boxes->addPair(charges, 1, 0,
                     Pair{QStringLiteral("Less Other"), QStringLiteral("LblLO"), QStringLiteral("TxtLORate"),
                          QStringLiteral("TxtLOVal"), FooterEdited::LessOtherRate,
                          FooterEdited::LessOtherValue});
    m_boxes->addPair(charges, 1, 3,
                     Pair{QStringLiteral("Transport ch / Stationary"), QStringLiteral("Label3"),
                          QStringLiteral("txtTrptRate"), QStringLiteral("txtTrptVal"),
                          FooterEdited::TransportRate, FooterEdited::TransportValue,
                          NumberInput::kSignedAmount, NumberInput::kSignedAmount});
    // A captioned box with no rate beside it: the caption goes in the given column and the box in
    // the next. All made here accept a minus sign.
    const auto single = [this, charges](int row, int column, const QString& label, const QString& caption,
                                        const QString& name, int code) {
        charges->addWidget(addLabel(label, caption), row, column);
        charges->addWidget(m_boxes->addBox(name, code, NumberInput::kSignedAmount), row, column + 1);
    };
    single(1, 6, QStringLiteral("Label6"), QStringLiteral("Advance"), QStringLiteral("txtAdvance"),
           kSalesFooterAdvance);
    single(2, 0, QStringLiteral("Label4"), QStringLiteral("Adv. Fright"), QStringLiteral("txtAdvFright"),
           kSalesFooterAdvanceFreight);
    single(2, 3, QStringLiteral("lblMandi"), QStringLiteral("Mandi Tax"), QStringLiteral("txtMandiTax"),
           kSalesFooterMandiTax);
    // Marks the pair box typed last. changed() and left() compare their code with this mark, so it
    // has to be set before they run. Advance, advance freight and mandi tax leave the mark alone,
    // so typing an advance does not release a discount value typed earlier.
    m_boxes->keyed = [this](int code) {
        if (salesFooterInPair(code))
            m_footer.intFooterEdited = code;
    };
    m_boxes->edited = [this](int code, const QString&) { changed(code); };
    // Written with this-> because the local layout called left hides the method of that name here.
    m_boxes->left = [this](int code, const QString&) { this->left(code); };

    // Freight terms: stored with the document, no part of the net.
    CmbFrieghtType = new QComboBox(this);
    CmbFrieghtType->setObjectName(QStringLiteral("CmbFrieghtType"));
    // The codes are shared but their meaning depends on the kind: 1 is "By Consignor" on a lorry
    // receipt and "To Pay" elsewhere. A stored freight type can be read only together with the
    // kind of document.
    if (m_lorry) {
        CmbFrieghtType->addItem(QStringLiteral("By Consignor"), 1);
        CmbFrieghtType->addItem(QStringLiteral("By Consignee"), 2);
        CmbFrieghtType->addItem(QStringLiteral("By Transportor"), 3);
    } else {
        CmbFrieghtType->addItem(QStringLiteral("To Pay"), 1);
        CmbFrieghtType->addItem(QStringLiteral("Paid"), 2);
    }
    Entry::dropListOnEnter(CmbFrieghtType);
    TxtFrieghtValue = new QLineEdit(this);
    TxtFrieghtValue->setObjectName(QStringLiteral("TxtFrieghtValue"));
    // No signal leads from this box to a calculation; the value is picked up when readInputs()
    // next runs, at the latest when footer() is asked for.
    NumberInput::apply(TxtFrieghtValue, NumberInput::kAmount);
    LibFun01::SelectAllText(TxtFrieghtValue);
    LblFrType = addLabel(QStringLiteral("LblFrType"),
                         m_lorry ? QStringLiteral("ST payable by") : QStringLiteral("Frieght Type"));
    // The field settings may hide the list without naming its caption: a caption beside no box
    // would only puzzle.
    CmbFrieghtType->installEventFilter(this);
    left->addWidget(LblFrType, 2, 0);
    left->addWidget(CmbFrieghtType, 2, 1, 1, 2);
    left->addWidget(addLabel(QStringLiteral("LblFrVal"), QStringLiteral("Frieght Value")), 2, 3);
    left->addWidget(TxtFrieghtValue, 2, 4, 1, 2);

    // The lorry receipt's charges, in place of the document charges.
    FrameLR = new QGroupBox(this);
    FrameLR->setObjectName(QStringLiteral("FrameLR"));
    auto* lr = new QGridLayout(FrameLR);
    // The place in a grid of three boxes a row, each with caption and box: place 4 is row 4 / 3 =
    // 1, caption column (4 % 3) * 2 = 2, box column 3.
    int at = 0;
    for (const SalesFooterLorryBox& b : kSalesFooterLorryBoxes) {
        auto* box = new QLineEdit(FrameLR);
        box->setObjectName(QString::fromLatin1(b.name));
        NumberInput::apply(box, b.member == &Documents::LorryCharges::stRate ? NumberInput::kRate
                                                                             : NumberInput::kAmount);
        LibFun01::SelectAllText(box);
        box->setAlignment(Qt::AlignRight);
        // textEdited fires for typing and not for setText(), so the figures show() writes back do
        // not start another calculation.
        connect(box, &QLineEdit::textEdited, this, &SalesFooterBox::CalcFooterAndNet);
        lr->addWidget(addLabel(QString::fromLatin1(b.label), QString::fromLatin1(b.caption)), at / 3,
                      (at % 3) * 2);
        lr->addWidget(box, at / 3, (at % 3) * 2 + 1);
        if (at == 4) {
            // The sub-total takes the sixth place; the S.T. rate starts the third row.
            lr->addWidget(addLabel(QStringLiteral("lblSubTot"), QStringLiteral("Sub Total")), 1, 4);
            txtSubTotLR = salesFooterOutput(QStringLiteral("txtSubTotLR"), FrameLR);
            lr->addWidget(txtSubTotLR, 1, 5);
            // Place 5 went to the sub-total. From 6 the S.T. rate comes out at row 2, columns 0
            // and 1, which leaves column 2 of that row for its value.
            at = 6;
            continue;
        }
        ++at;
    }
    txtSTValLR = salesFooterOutput(QStringLiteral("txtSTValLR"), FrameLR);
    lr->addWidget(txtSTValLR, 2, 2);
    left->addWidget(FrameLR, 1, 0, 1, 12);

    // The net and what remains after an attached return.
    auto* right = new QGridLayout;
    outer->addLayout(right, 1);
    LblGross = addLabel(QStringLiteral("LblGross"), QString());
    LblGross->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(LblGross, 0, 1);
    // Put in no layout and kept hidden; show() still writes the taxable total into it for
    // documents other than lorry receipts.
    LblExmAmtTot = addLabel(QStringLiteral("LblExmAmtTot"), QString());
    LblExmAmtTot->hide();
    right->addWidget(addLabel(QStringLiteral("LblRound"), QStringLiteral("Rounding")), 1, 0);
    TxtRound = salesFooterOutput(QStringLiteral("TxtRound"), this);
    right->addWidget(TxtRound, 1, 1);
    right->addWidget(addLabel(QStringLiteral("LblTotal"), QStringLiteral("Net")), 2, 0);
    LblNet = addLabel(QStringLiteral("LblNet"), QString());
    LblNet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = LblNet->font();
    bold.setBold(true);
    LblNet->setFont(bold);
    right->addWidget(LblNet, 2, 1);
    right->addWidget(addLabel(QStringLiteral("Label8"), QStringLiteral("Return")), 3, 0);
    lblReturn = addLabel(QStringLiteral("lblReturn"), QString());
    lblReturn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(lblReturn, 3, 1);
    lblDiffCap = addLabel(QStringLiteral("lblDiffCap"), QStringLiteral("Receivable"));
    right->addWidget(lblDiffCap, 4, 0);
    lblDiff = addLabel(QStringLiteral("lblDiff"), QString());
    lblDiff->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(lblDiff, 4, 1);

    m_chargesArea->setVisible(!m_lorry);
    FrameLR->setVisible(m_lorry);
    // Must follow the creation of all the boxes, since focusChain() looks them up by name and
    // code. Boxes hidden at this point stay in the chain.
    const QList<QWidget*> chain = focusChain();
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // With tax on the lines the footer has no tax; hidden, its boxes stay empty.
    m_taxArea->setVisible(m_options.taxPlace != 2);
    // Comes last because it touches every widget made above. It also clears the "Receivable"
    // caption, which returns when a calculation supplies one.
    reset();
}

QList<QWidget*> SalesFooterBox::focusChain() const
{
    QList<QWidget*> chain;
    if (m_lorry) {
        // The consignment's charges are typed first, then who pays the service tax and the freight.
        for (const SalesFooterLorryBox& b : kSalesFooterLorryBoxes)
            chain << FrameLR->findChild<QLineEdit*>(QString::fromLatin1(b.name));
    } else {
        // The charges as they were added, the tax kind before the tax pair.
        chain = m_boxes->focusChain();
        // The tax list is not one of the charge boxes, so it is inserted by looking up where the
        // tax rate stands.
        chain.insert(chain.indexOf(m_boxes->box(FooterEdited::TaxRate)), CboTax);
    }
    chain << CmbFrieghtType << TxtFrieghtValue;
    return chain;
}

// ShowToParent and HideToParent come when the list itself is shown or hidden, even while the
// window is not on screen, so the caption follows the setting and not the window. The event is
// passed on, never swallowed.
bool SalesFooterBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CmbFrieghtType &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        LblFrType->setVisible(event->type() == QEvent::ShowToParent);
    return QWidget::eventFilter(watched, event);
}

QLabel* SalesFooterBox::addLabel(const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    return label;
}

// The child boxes are deleted by the base class, after m_footer and m_remembered are gone. A
// callback arriving then would reach destroyed members, so the boxes are detached while these
// still exist.
SalesFooterBox::~SalesFooterBox()
{
    // The boxes lose the focus while the window goes: nothing is calculated any more.
    m_boxes->detach();
}

// With -1 as the default, a 0 typed into a box that has counted nothing yet still differs and
// counts as new.
double SalesFooterBox::remembered(int code) const
{
    return m_remembered.value(code, -1.0);
}

// Takes the figures from the record and not from the boxes, so a derived figure is remembered
// unrounded. The copy is needed because salesFooterFigure() hands out a writable reference.
void SalesFooterBox::rememberAll(const ItemFooter& f)
{
    ItemFooter figures = f;
    for (int code : m_boxes->codes())
        m_remembered.insert(code, salesFooterFigure(figures, code));
}

// Runs while the operator types. A figure is applied at once when it can have an effect; otherwise
// it is left unremembered, and left() picks it up.
void SalesFooterBox::changed(int code)
{
    if (m_writing)
        return;
    const double value = salesFooterValue(m_boxes->box(code));
    if (!salesFooterInPair(code))
        return; // advance, advance freight and mandi tax count when left
    // Transport needs neither a base nor a new figure: it is recalculated at each edit unless its
    // partner is the one marked as typed last.
    if (code == FooterEdited::TransportRate || code == FooterEdited::TransportValue) {
        const int other =
            code == FooterEdited::TransportRate ? FooterEdited::TransportValue : FooterEdited::TransportRate;
        if (m_footer.intFooterEdited != other)
            CalcFooterAndNet();
        return;
    }
    // The tax pair works on the taxable total, the other pairs on the gross. With a base of 0
    // nothing is calculated yet: a discount value of 50 typed before any line is not remembered
    // here, so left() still finds it new.
    const bool onTaxable = code == FooterEdited::TaxRate || code == FooterEdited::TaxValue;
    const double base = onTaxable ? m_footer.taxableTotal : m_footer.totals.gross;
    if (base != 0.0 && value != remembered(code) && m_footer.intFooterEdited == code) {
        // Noted before calculating, so the figure counts as seen even when the calculation returns
        // early.
        m_remembered.insert(code, value);
        CalcFooterAndNet();
    }
}

// Counts what changed() let pass and then gives the box its finished format. For advance, advance
// freight and mandi tax this is where a typed figure enters the net.
void SalesFooterBox::left(int code)
{
    QLineEdit* box = m_boxes->box(code);
    // An empty box nobody typed into has nothing to count or show: the focus leaving it after a
    // save cleared the footer must not write "0.00" into the fresh document's box.
    if (m_writing || !box->isVisibleTo(this) || (box->text().isEmpty() && !box->isModified()))
        return;
    const double value = salesFooterValue(box);
    // A pair box must also be the one typed last. A derived partner shows a rounded text that can
    // differ from the remembered figure, and merely passing through it must not turn the rounded
    // text into the leading figure.
    if (value != remembered(code) && (!salesFooterInPair(code) || m_footer.intFooterEdited == code)) {
        m_remembered.insert(code, value);
        CalcFooterAndNet();
    }
    // The transport boxes keep their text as typed.
    if (code == FooterEdited::TransportRate || code == FooterEdited::TransportValue)
        return;
    // The box is read again instead of using value, because the calculation above may have
    // rewritten it.
    const QString text = code == FooterEdited::TaxValue
                             ? FooterCalc::taxValueText(salesFooterValue(box), m_options)
                             : FooterCalc::moneyText(salesFooterValue(box));
    // If the write is reported as an edit, changed() drops it while this flag is up.
    m_writing = true;
    m_boxes->write(code, text);
    m_writing = false;
}

// Overwrites every charge in f with what its box shows, derived partners included, so a
// calculation has to derive those again afterwards. Figures without an input box, such as the net,
// the return and the typed-last mark, stay as the caller passed them.
void SalesFooterBox::readInputs(ItemFooter& f) const
{
    for (int code : m_boxes->codes())
        salesFooterFigure(f, code) = salesFooterValue(m_boxes->box(code));
    for (const SalesFooterLorryBox& b : kSalesFooterLorryBoxes)
        f.lorry.*(b.member) = salesFooterValue(findChild<QLineEdit*>(QString::fromLatin1(b.name)));
    f.taxType = CboTax->currentData().toInt();
    f.freightType = CmbFrieghtType->currentData().toInt();
    f.freightValue = salesFooterValue(TxtFrieghtValue);
}

// Starts from m_footer to bring along what no box holds, then takes the charges from the boxes,
// also while the footer is suspended.
ItemFooter SalesFooterBox::footer() const
{
    ItemFooter f = m_footer;
    readInputs(f);
    // Figures the calculation derived are kept as it left them (the boxes show them rounded).
    f.totals = m_footer.totals;
    return f;
}

// Stores the two functions and calculates nothing; the lines are asked for afresh at each
// calculation.
void SalesFooterBox::setSource(LinesSource lines, Documents::NetRounding roundNet)
{
    m_lines = std::move(lines);
    m_roundNet = std::move(roundNet);
}

void SalesFooterBox::reset()
{
    m_writing = true;
    m_boxes->clear();
    m_remembered.clear();
    // Reaches all line edits below this widget, the computed outputs and the hidden set included.
    // Clearing the modified flag matters: left() ignores a box that is both empty and unmodified.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->clear();
        box->setModified(false);
    }
    for (QLabel* l : {lblPrdGrossVal, lblPrdQtyVal, LblPrdFrQtyVal, lblPrdLtrVal, lblPrdDiscVal, lblPrdTaxVal,
                      LblGross, LblExmAmtTot, LblNet, lblReturn, lblDiff})
        l->clear();
    lblDiffCap->clear();
    CboTax->setCurrentIndex(0);
    // Index 1 is the second entry, code 2: "Paid", or "By Consignee" on a lorry receipt.
    CmbFrieghtType->setCurrentIndex(1);
    m_writing = false;
    // Drops the return amount and the typed-last mark with the rest. The boxes stay blank, since
    // nothing is shown from the new record here.
    m_footer = ItemFooter{};
    m_suspended = false;
}

// Clearing the mark means no typed value is held against its rate any more. While the footer is
// suspended the mark is cleared but nothing is recomputed, so the suspension has to be lifted
// first for the edit to show.
void SalesFooterBox::gridEdited()
{
    m_footer.intFooterEdited = Documents::FooterEdited::None;
    CalcFooterAndNet();
}

void SalesFooterBox::setReturnAmount(double amount)
{
    m_footer.returnAmount = amount;
    // With a stored net of 1000 and a return of 250 the difference becomes 750, and net, charges
    // and rounding are not calculated again.
    if (m_suspended) {
        // A saved document's figures stay as stored; only what remains beside the return follows.
        m_footer.difference = m_footer.net - amount;
        show(m_footer);
        return;
    }
    CalcFooterAndNet();
}

// Compares numbers, not texts: a box holding "5" for the figure 5 is left alone, so neither its
// text nor its cursor jumps. A visible empty box is filled even for 0, while a hidden empty one
// stays empty at 0, which keeps the tax boxes blank when tax is on the lines.
void SalesFooterBox::setIfDiffers(QLineEdit* box, double value, const QString& text)
{
    // The box being typed in keeps what is typed; a derived figure is shown as computed.
    if (!box->isVisibleTo(this) && box->text().isEmpty() && value == 0.0)
        return;
    if (salesFooterValue(box) != value || box->text().isEmpty())
        box->setText(text);
}

void SalesFooterBox::CalcFooterAndNet()
{
    if (m_suspended || m_writing)
        return;
    // Works on a copy that carries over the mark and the return amount; m_footer is replaced once
    // the result has been shown.
    ItemFooter f = m_footer;
    readInputs(f);
    const QList<Documents::ItemLine> lines = m_lines ? m_lines() : QList<Documents::ItemLine>{};
    // A lorry receipt takes neither the options nor the rounding function.
    if (m_lorry)
        FooterCalc::CalNetLR(lines, f);
    else
        FooterCalc::CalcFooterAndNet(lines, f, m_options, m_roundNet);
    show(f);
    m_footer = f;
    // What came out of a computation counts as seen, so writing it raises no second one.
    rememberAll(f);
}

// Takes its own copy because savedFooterFigures() completes it from the lines. The figures are
// remembered as well, so that once the suspension is lifted, passing through an unchanged box does
// not count as an edit.
void SalesFooterBox::showSaved(ItemFooter f)
{
    FooterCalc::savedFooterFigures(m_lines ? m_lines() : QList<Documents::ItemLine>{}, f, m_lorry);
    m_footer = f;
    show(f);
    rememberAll(f);
    m_suspended = true;
}

// Changes the display and not m_footer, so a later show() writes the record's own figures over
// these. It belongs after the footer has been loaded, as it needs the return amount: a stored net
// of 1180 with a return of 180 shows 1000 remaining.
void SalesFooterBox::showStoredTotals(double lineTax, double round, double net)
{
    m_writing = true;
    // The lines' tax as they store it beside the lines' totals, which every layout shows; the
    // bill's own tax stays in its box as loaded.
    lblPrdTaxVal->setText(FooterCalc::moneyText(lineTax));
    TxtRound->setText(FooterCalc::moneyText(round));
    LblNet->setText(FooterCalc::moneyText(net));
    // What remains beside the return the bill carries follows the stored net.
    const double difference = net - m_footer.returnAmount;
    lblDiff->setText(FooterCalc::plainText(difference));
    if (const QString caption = FooterCalc::differenceCaption(difference); !caption.isEmpty())
        lblDiffCap->setText(caption);
    m_writing = false;
}

// Writes a record to the widgets and leaves m_footer alone. It lowers m_writing at the end
// whatever it was before, so code that needs the flag up must not call this in between.
void SalesFooterBox::show(const ItemFooter& f)
{
    m_writing = true;
    const Documents::ItemLineTotals& t = f.totals;
    lblPrdGrossVal->setText(FooterCalc::moneyText(t.amtTotal));
    lblPrdQtyVal->setText(FooterCalc::quantityTotalText(t));
    LblPrdFrQtyVal->setText(FooterCalc::moneyText(t.freeQtyTotal));
    lblPrdLtrVal->setText(FooterCalc::moneyText(t.ltrTotal));
    lblPrdDiscVal->setText(FooterCalc::moneyText(t.lineDiscTotal));
    lblPrdTaxVal->setText(FooterCalc::moneyText(t.lineTaxTotal));
    LblGross->setText(FooterCalc::moneyText(t.gross));
    if (m_lorry) {
        for (const SalesFooterLorryBox& b : kSalesFooterLorryBoxes)
            setIfDiffers(findChild<QLineEdit*>(QString::fromLatin1(b.name)), f.lorry.*(b.member),
                         FooterCalc::moneyText(f.lorry.*(b.member)));
        txtSubTotLR->setText(FooterCalc::moneyText(f.lorry.subTotal));
        txtSTValLR->setText(FooterCalc::moneyText(f.lorry.stValue));
    } else {
        LblExmAmtTot->setText(FooterCalc::taxableTotalText(f.taxableTotal));
        // Copied because the lookup by code needs a writable record; nothing is changed in it.
        ItemFooter figures = f;
        for (int code : m_boxes->codes()) {
            // The figure typed last keeps its text; the boxes outside the rate pairs (advance,
            // advance freight, mandi tax) show what they hold, as typed or as stored.
            if (salesFooterInPair(code) && code == f.intFooterEdited)
                continue;
            const double v = salesFooterFigure(figures, code);
            setIfDiffers(m_boxes->box(code), v,
                         code == FooterEdited::TaxValue ? FooterCalc::taxValueText(v, m_options)
                                                        : FooterCalc::moneyText(v));
        }
    }
    // The footer tax kind and the freight terms, as chosen or as stored (a bill shown again and
    // saved keeps them).
    for (auto [box, code] : {std::pair{CboTax, f.taxType}, std::pair{CmbFrieghtType, f.freightType}})
        if (const int at = box->findData(code); at >= 0 && at != box->currentIndex())
            box->setCurrentIndex(at);
    // The lists above ignore a code they have no entry for and keep their present choice. The
    // freight value, like the charges, is rewritten when its number differs or its box is empty.
    setIfDiffers(TxtFrieghtValue, f.freightValue, FooterCalc::moneyText(f.freightValue));
    LblNet->setText(FooterCalc::moneyText(f.net));
    TxtRound->setText(FooterCalc::moneyText(f.roundOff));
    lblReturn->setText(FooterCalc::plainText(f.returnAmount));
    lblDiff->setText(FooterCalc::plainText(f.difference));
    // An empty caption leaves the previous wording in place.
    const QString caption = FooterCalc::differenceCaption(f.difference);
    if (!caption.isEmpty())
        lblDiffCap->setText(caption);
    m_writing = false;
}
