#include "SalesFooterBox.h"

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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <utility>

using Documents::ItemFooter;
namespace FooterCalc = Documents::FooterCalc;

namespace {

// The lorry receipt's charge boxes and the figure each holds.
struct SalesFooterLorryBox
{
    const char* name;
    const char* label;
    const char* caption;
    double Documents::LorryCharges::*member;
};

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

SalesFooterBox::SalesFooterBox(bool lorryReceipt, const Documents::LineCalcOptions& options, QWidget* parent)
    : QWidget(parent), m_lorry(lorryReceipt), m_options(options)
{
    setObjectName(QStringLiteral("ItemFooter"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    // Totals of the grid and the charges.
    auto* left = new QGridLayout;
    outer->addLayout(left, 3);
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

    m_chargesArea = new QWidget(this);
    auto* charges = new QGridLayout(m_chargesArea);
    charges->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_chargesArea, 1, 0, 1, 12);
    const auto pair = [this, charges](int row, int column, QWidget* caption, const QString& rate,
                                      int rateCode, double ItemFooter::*rateMember, const QString& value,
                                      int valueCode, double ItemFooter::*valueMember, bool signedFigures) {
        charges->addWidget(caption, row, column);
        charges->addWidget(addBox(rate, rateCode, rateMember, signedFigures), row, column + 1);
        charges->addWidget(addBox(value, valueCode, valueMember, signedFigures), row, column + 2);
    };
    pair(0, 0, addLabel(QStringLiteral("LblDisc"), QStringLiteral("Discount")), QStringLiteral("TxtDiscRate"),
         0, &ItemFooter::discRate, QStringLiteral("TxtDiscVal"), 1, &ItemFooter::discValue, false);
    // The footer tax lies in a box of its own, hidden with tax on the lines whatever the company's
    // field definitions show inside it.
    m_taxArea = new QWidget(m_chargesArea);
    auto* tax = new QHBoxLayout(m_taxArea);
    tax->setContentsMargins(0, 0, 0, 0);
    CboTax = new QComboBox(m_taxArea);
    CboTax->setObjectName(QStringLiteral("CboTax"));
    for (const auto& [text, code] :
         {std::pair{"VAT", 1}, {"CST", 2}, {"LST", 3}, {"RST", 4}, {"URD", 11}, {"S.T.", 10}})
        CboTax->addItem(QString::fromLatin1(text), code);
    Entry::dropListOnEnter(CboTax);
    tax->addWidget(CboTax);
    tax->addWidget(addBox(QStringLiteral("TxtSTaxRate"), 2, &ItemFooter::taxRate, false));
    tax->addWidget(addBox(QStringLiteral("TxtSTaxVal"), 3, &ItemFooter::taxValue, false));
    charges->addWidget(m_taxArea, 0, 3, 1, 3);
    pair(0, 6, addLabel(QStringLiteral("LblAO"), QStringLiteral("Add Other")), QStringLiteral("TxtAORate"), 4,
         &ItemFooter::addOtherRate, QStringLiteral("TxtAOVal"), 5, &ItemFooter::addOtherValue, false);
    pair(1, 0, addLabel(QStringLiteral("LblLO"), QStringLiteral("Less Other")), QStringLiteral("TxtLORate"),
         6, &ItemFooter::lessOtherRate, QStringLiteral("TxtLOVal"), 7, &ItemFooter::lessOtherValue, false);
    pair(1, 3, addLabel(QStringLiteral("Label3"), QStringLiteral("Transport ch / Stationary")),
         QStringLiteral("txtTrptRate"), 8, &ItemFooter::transportRate, QStringLiteral("txtTrptVal"), 9,
         &ItemFooter::transportValue, true);
    charges->addWidget(addLabel(QStringLiteral("Label6"), QStringLiteral("Advance")), 1, 6);
    charges->addWidget(addBox(QStringLiteral("txtAdvance"), -1, &ItemFooter::advance, true), 1, 7);
    charges->addWidget(addLabel(QStringLiteral("Label4"), QStringLiteral("Adv. Fright")), 2, 0);
    charges->addWidget(addBox(QStringLiteral("txtAdvFright"), -1, &ItemFooter::advanceFreight, true), 2, 1);
    charges->addWidget(addLabel(QStringLiteral("lblMandi"), QStringLiteral("Mandi Tax")), 2, 3);
    charges->addWidget(addBox(QStringLiteral("txtMandiTax"), -1, &ItemFooter::mandiTax, true), 2, 4);

    // Freight terms: stored with the document, no part of the net.
    CmbFrieghtType = new QComboBox(this);
    CmbFrieghtType->setObjectName(QStringLiteral("CmbFrieghtType"));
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
    NumberInput::apply(TxtFrieghtValue, NumberInput::kAmount);
    LibFun01::SelectAllText(TxtFrieghtValue);
    left->addWidget(addLabel(QStringLiteral("LblFrType"),
                             m_lorry ? QStringLiteral("ST payable by") : QStringLiteral("Frieght Type")),
                    2, 0);
    left->addWidget(CmbFrieghtType, 2, 1, 1, 2);
    left->addWidget(addLabel(QStringLiteral("LblFrVal"), QStringLiteral("Frieght Value")), 2, 3);
    left->addWidget(TxtFrieghtValue, 2, 4, 1, 2);

    // The lorry receipt's charges, in place of the document charges.
    FrameLR = new QGroupBox(this);
    FrameLR->setObjectName(QStringLiteral("FrameLR"));
    auto* lr = new QGridLayout(FrameLR);
    int at = 0;
    for (const SalesFooterLorryBox& b : kSalesFooterLorryBoxes) {
        auto* box = new QLineEdit(FrameLR);
        box->setObjectName(QString::fromLatin1(b.name));
        NumberInput::apply(box, b.member == &Documents::LorryCharges::stRate ? NumberInput::kRate
                                                                             : NumberInput::kAmount);
        LibFun01::SelectAllText(box);
        box->setAlignment(Qt::AlignRight);
        connect(box, &QLineEdit::textEdited, this, &SalesFooterBox::CalcFooterAndNet);
        lr->addWidget(addLabel(QString::fromLatin1(b.label), QString::fromLatin1(b.caption)), at / 3,
                      (at % 3) * 2);
        lr->addWidget(box, at / 3, (at % 3) * 2 + 1);
        if (at == 4) {
            // The sub-total takes the sixth place; the S.T. rate starts the third row.
            lr->addWidget(addLabel(QStringLiteral("lblSubTot"), QStringLiteral("Sub Total")), 1, 4);
            txtSubTotLR = salesFooterOutput(QStringLiteral("txtSubTotLR"), FrameLR);
            lr->addWidget(txtSubTotLR, 1, 5);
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
    if (m_lorry) {
        // The consignment's charges are typed first, then who pays the service tax and the freight.
        QList<QWidget*> chain{this};
        for (const SalesFooterLorryBox& b : kSalesFooterLorryBoxes)
            chain << FrameLR->findChild<QLineEdit*>(QString::fromLatin1(b.name));
        chain << CmbFrieghtType << TxtFrieghtValue;
        for (qsizetype i = 1; i < chain.size(); ++i)
            setTabOrder(chain[i - 1], chain[i]);
    }
    // With tax on the lines the footer has no tax; hidden, its boxes stay empty.
    m_taxArea->setVisible(m_options.taxPlace != 2);
    reset();
}

QLabel* SalesFooterBox::addLabel(const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    return label;
}

QLineEdit* SalesFooterBox::addBox(const QString& name, int code, double ItemFooter::*member,
                                  bool signedFigure)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    // The charge boxes take no minus sign; transport, advance, advance freight and mandi tax may
    // be given back.
    const bool rate = code == 0 || code == 2 || code == 4 || code == 6 || code == 8;
    NumberInput::apply(box, signedFigure ? NumberInput::kSignedAmount
                                         : (rate ? NumberInput::kRate : NumberInput::kAmount));
    LibFun01::SelectAllText(box);
    box->installEventFilter(this);
    Charge charge;
    charge.box = box;
    charge.code = code;
    charge.member = member;
    charge.onTaxable = code == 2 || code == 3;
    m_charges.append(charge);
    const int index = int(m_charges.size()) - 1;
    connect(box, &QLineEdit::textEdited, this, [this, index] { changed(m_charges[index]); });
    connect(box, &QLineEdit::editingFinished, this, [this, index] { left(m_charges[index]); });
    return box;
}

bool SalesFooterBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        for (const Charge& c : m_charges)
            if (c.box == watched && c.code >= 0 && !enter && key->key() != Qt::Key_Tab &&
                key->key() != Qt::Key_Backtab)
                m_footer.intFooterEdited = c.code;
    }
    return QWidget::eventFilter(watched, event);
}

void SalesFooterBox::changed(Charge& c)
{
    if (m_writing)
        return;
    const double value = salesFooterValue(c.box);
    if (c.code < 0)
        return; // advance, advance freight and mandi tax count when left
    if (c.code == Documents::FooterEdited::TransportRate ||
        c.code == Documents::FooterEdited::TransportValue) {
        const int other = c.code == Documents::FooterEdited::TransportRate
                              ? Documents::FooterEdited::TransportValue
                              : Documents::FooterEdited::TransportRate;
        if (m_footer.intFooterEdited != other)
            CalcFooterAndNet();
        return;
    }
    const double base = c.onTaxable ? m_footer.taxableTotal : m_footer.totals.gross;
    if (base != 0.0 && value != c.remembered && m_footer.intFooterEdited == c.code) {
        c.remembered = value;
        CalcFooterAndNet();
    }
}

void SalesFooterBox::left(Charge& c)
{
    // An empty box nobody typed into has nothing to count or show: the focus leaving it after a
    // save cleared the footer must not write "0.00" into the fresh document's box.
    if (m_writing || !c.box->isVisibleTo(this) || (c.box->text().isEmpty() && !c.box->isModified()))
        return;
    const double value = salesFooterValue(c.box);
    if (value != c.remembered && (c.code < 0 || m_footer.intFooterEdited == c.code)) {
        c.remembered = value;
        CalcFooterAndNet();
    }
    if (c.code == Documents::FooterEdited::TransportRate || c.code == Documents::FooterEdited::TransportValue)
        return;
    m_writing = true;
    if (c.code == Documents::FooterEdited::TaxValue)
        c.box->setText(FooterCalc::taxValueText(salesFooterValue(c.box), m_options));
    else
        c.box->setText(FooterCalc::moneyText(salesFooterValue(c.box)));
    m_writing = false;
}

void SalesFooterBox::readInputs(ItemFooter& f) const
{
    for (const Charge& c : m_charges)
        f.*(c.member) = salesFooterValue(c.box);
    for (const SalesFooterLorryBox& b : kSalesFooterLorryBoxes)
        f.lorry.*(b.member) = salesFooterValue(findChild<QLineEdit*>(QString::fromLatin1(b.name)));
    f.taxType = CboTax->currentData().toInt();
    f.freightType = CmbFrieghtType->currentData().toInt();
    f.freightValue = salesFooterValue(TxtFrieghtValue);
}

ItemFooter SalesFooterBox::footer() const
{
    ItemFooter f = m_footer;
    readInputs(f);
    // Figures the calculation derived are kept as it left them (the boxes show them rounded).
    f.totals = m_footer.totals;
    return f;
}

void SalesFooterBox::setSource(LinesSource lines, Documents::NetRounding roundNet)
{
    m_lines = std::move(lines);
    m_roundNet = std::move(roundNet);
}

QList<QWidget*> SalesFooterBox::tabChain() const
{
    QList<QWidget*> chain;
    if (m_lorry) {
        for (const SalesFooterLorryBox& b : kSalesFooterLorryBoxes)
            chain << FrameLR->findChild<QLineEdit*>(QString::fromLatin1(b.name));
    } else {
        for (const Charge& c : m_charges)
            chain << c.box;
        chain.insert(2, CboTax); // the tax type before its rate, after the discount pair
    }
    return chain << CmbFrieghtType << TxtFrieghtValue;
}

void SalesFooterBox::reset()
{
    m_writing = true;
    for (Charge& c : m_charges) {
        c.box->clear();
        c.remembered = -1.0;
    }
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->clear();
        box->setModified(false);
    }
    for (QLabel* l : {lblPrdGrossVal, lblPrdQtyVal, LblPrdFrQtyVal, lblPrdLtrVal, lblPrdDiscVal, lblPrdTaxVal,
                      LblGross, LblExmAmtTot, LblNet, lblReturn, lblDiff})
        l->clear();
    lblDiffCap->clear();
    CboTax->setCurrentIndex(0);
    CmbFrieghtType->setCurrentIndex(1);
    m_writing = false;
    m_footer = ItemFooter{};
    m_suspended = false;
}

void SalesFooterBox::gridEdited()
{
    m_footer.intFooterEdited = Documents::FooterEdited::None;
    CalcFooterAndNet();
}

void SalesFooterBox::setReturnAmount(double amount)
{
    m_footer.returnAmount = amount;
    if (m_suspended) {
        // A saved document's figures stay as stored; only what remains beside the return follows.
        m_footer.difference = m_footer.net - amount;
        show(m_footer);
        return;
    }
    CalcFooterAndNet();
}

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
    ItemFooter f = m_footer;
    readInputs(f);
    const QList<Documents::ItemLine> lines = m_lines ? m_lines() : QList<Documents::ItemLine>{};
    if (m_lorry)
        FooterCalc::CalNetLR(lines, f);
    else
        FooterCalc::CalcFooterAndNet(lines, f, m_options, m_roundNet);
    show(f);
    m_footer = f;
    // What came out of a computation counts as seen, so writing it raises no second one.
    for (Charge& c : m_charges)
        c.remembered = f.*(c.member);
}

void SalesFooterBox::showSaved(ItemFooter f)
{
    FooterCalc::savedFooterFigures(m_lines ? m_lines() : QList<Documents::ItemLine>{}, f, m_lorry);
    m_footer = f;
    show(f);
    for (Charge& c : m_charges)
        c.remembered = f.*(c.member);
    m_suspended = true;
}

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
        for (const Charge& c : m_charges) {
            // The figure typed last keeps its text; the boxes outside the rate pairs (advance,
            // advance freight, mandi tax) show what they hold, as typed or as stored.
            if (c.code >= 0 && c.code == f.intFooterEdited)
                continue;
            const double v = f.*(c.member);
            setIfDiffers(c.box, v,
                         c.code == Documents::FooterEdited::TaxValue ? FooterCalc::taxValueText(v, m_options)
                                                                     : FooterCalc::moneyText(v));
        }
    }
    // The footer tax kind and the freight terms, as chosen or as stored (a bill shown again and
    // saved keeps them).
    for (auto [box, code] : {std::pair{CboTax, f.taxType}, std::pair{CmbFrieghtType, f.freightType}})
        if (const int at = box->findData(code); at >= 0 && at != box->currentIndex())
            box->setCurrentIndex(at);
    setIfDiffers(TxtFrieghtValue, f.freightValue, FooterCalc::moneyText(f.freightValue));
    LblNet->setText(FooterCalc::moneyText(f.net));
    TxtRound->setText(FooterCalc::moneyText(f.roundOff));
    lblReturn->setText(FooterCalc::plainText(f.returnAmount));
    lblDiff->setText(FooterCalc::plainText(f.difference));
    const QString caption = FooterCalc::differenceCaption(f.difference);
    if (!caption.isEmpty())
        lblDiffCap->setText(caption);
    m_writing = false;
}
