// The bill forms against the bill's figures, one list: a bill of one line (1 at 100.00) holding only
// one figure, shown in each sales bill form, is refused Edit with a message naming the figure where
// the list gives the form no place for it, and is edited and saved where it does, every stored row
// and column of the bill, its voucher and bill-wise item as they were; what the bill's voucher
// posted apart from the sales account, or netted into its line, is part of the bill too. A refusal
// names every form or window that holds the bill, the one the Sales Invoice menu opens now first,
// the others with the way to choose them, whichever form the company chose.
#include "BillFigures.h"
#include "BillParts.h"
#include "BillWise.h"
#include "CashMemoProfile.h"
#include "CompanySettings.h"
#include "Dialogs.h"
#include "EntryFormSetting.h"
#include "FrmBilAdjDoc.h"
#include "FrmSalBilNew.h"
#include "Globals.h"
#include "InclusiveTax.h"
#include "LibRG.h"
#include "MsgRecorder.h"
#include "OpenYear.h"
#include "PostingDefinitions.h"
#include "ProfileDocuments.h"
#include "SalesBillProfile.h"
#include "SalesGrid.h"
#include "SalesInvoiceChoice.h"
#include "SalesKind.h"
#include "SalesSaveFixture.h"
#include "SalesSaveStore.h"
#include "SavedByForm.h"
#include "SessionContext.h"
#include "StoredBillRows.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TwoInOneProfiles.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "db/Query.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

constexpr qint64 kFiguresParty = 170;
constexpr qint64 kFiguresRice = 180;
constexpr qint64 kFiguresDiscount = 300;
constexpr qint64 kFiguresTax = 301;
// Added to a row's form: the bill the row shows was saved by the classic form, not the sales window.
constexpr int kFiguresByClassic = 1 << 16;

void figuresSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

Entry::Profile figuresForm(BillFigures::Form form)
{
    switch (form) {
    case BillFigures::LineTaxForm:
        return Sales::salesLineTaxProfile();
    case BillFigures::Card:
        return Sales::salesCardProfile();
    case BillFigures::TwoInOne:
        return Sales::twoInOneProfile(Sales::TwoInOne::Full);
    case BillFigures::NettedTwoInOne:
        return Sales::twoInOneProfile(Sales::TwoInOne::Netted);
    case BillFigures::ReducedTwoInOne:
        return Sales::twoInOneProfile(Sales::TwoInOne::Reduced);
    default:
        return Sales::salesBillProfile();
    }
}

// The rate a figure was worked out at, where it has one: a form works the figure out again from it.
QString figuresRateOf(const QString& column)
{
    static const QHash<QString, QString> rates{{QStringLiteral("Disc1Val"), QStringLiteral("Disc1Rate")},
                                               {QStringLiteral("Disc2Val"), QStringLiteral("Disc2Rate")},
                                               {QStringLiteral("Disc3Val"), QStringLiteral("Disc3Rate")},
                                               {QStringLiteral("STaxVal"), QStringLiteral("STaxRate")},
                                               {QStringLiteral("AddOthVal"), QStringLiteral("AddOthRate")},
                                               {QStringLiteral("LessOthVal"), QStringLiteral("LessOthRate")},
                                               {QStringLiteral("DiscVal"), QStringLiteral("DiscRate")}};
    return rates.value(column);
}

// A credit bill to the party of 1 rice at 100.00 holding the one figure at 10.00 (at 10 % where it
// has a rate), its tax kind VAT; its key.
qint64 figuresBill(const QString& prefix, const BillFigures::Figure& f)
{
    TestData::Line line(kFiguresRice, 1);
    line.rate(100).unit(1);
    TestData::Doc d(7, prefix, 1);
    d.date(QStringLiteral("2024-05-10")).party(kFiguresParty);
    d.set(QStringLiteral("Grp1Id"), 4).set(QStringLiteral("Act2Id"), 2).set(QStringLiteral("Grp2Id"), 6);
    d.set(QStringLiteral("STaxType"), QStringLiteral("1")).set(QStringLiteral("UpStk"), QStringLiteral("1"));
    const QString column(f.column);
    const QString rate = figuresRateOf(column);
    if (f.table == BillFigures::Table::Line) {
        line.set(column, 10.0);
        if (!rate.isEmpty())
            line.set(rate, 10.0);
        if (column == QLatin1String("Disc2Val"))
            line.set(QStringLiteral("PrdExt5"), QStringLiteral("1"));
    } else {
        d.set(column, 10.0);
        if (!rate.isEmpty())
            d.set(rate, 10.0);
    }
    d.line(line);
    TestData::Year(g().cnYear).document(d);
    return db::scalar(g().cnYear, "select SPId from SP where DocPref = ? and DocNo = 1", {prefix})
        .toLongLong();
}

// The settlement a credit bill saved without the window takes: the whole net on account.
BillWise::Outcome figuresOnAccount(BillWise::Proposal& p)
{
    BillWise::acceptOnAccount(p);
    return BillWise::Outcome::OnAccount;
}

// The sales window's grid columns of a line figure typed as a rate and its value: the second
// discount, the duties and the Add% value.
struct FiguresLineCells
{
    BillFigures::Part part;
    int rate;
    int value;
};
constexpr FiguresLineCells kFiguresLineCells[] = {
    {BillFigures::Part::SecondLineDiscount, SalesGrid::kDisc2Rate, SalesGrid::kDisc2Value},
    {BillFigures::Part::Excise, SalesGrid::kExciseRate, SalesGrid::kExciseValue},
    {BillFigures::Part::EducationCess, SalesGrid::kEcRate, SalesGrid::kEcValue},
    {BillFigures::Part::HigherEducationCess, SalesGrid::kHECessRate, SalesGrid::kHECessValue},
    {BillFigures::Part::Addition, SalesGrid::kAddRate, SalesGrid::kAddValue}};

// The sales window's footer boxes of a figure of the bill: its rate (none where it has none) and
// its value.
struct FiguresFooterBoxes
{
    BillFigures::Part part;
    double SalesSave::Footer::*rate;
    double SalesSave::Footer::*value;
};
constexpr FiguresFooterBoxes kFiguresFooterBoxes[] = {
    {BillFigures::Part::Surcharge, nullptr, &SalesSave::Footer::mandiTax},
    {BillFigures::Part::Tot, &SalesSave::Footer::trptRate, &SalesSave::Footer::trptVal},
    {BillFigures::Part::Advance, nullptr, &SalesSave::Footer::advance},
    {BillFigures::Part::AdvanceFreight, nullptr, &SalesSave::Footer::advFreight}};

// Whether the sales window writes the figure: every one but the third line discount, a column the
// window always writes as 0 (only the purchase windows fill it).
bool figuresWindowWrites(const BillFigures::Figure& f)
{
    return f.part != BillFigures::Part::ThirdLineDiscount;
}

// The same bill as the sales window saves it, with its voucher and the party's bill-wise item: 1
// rice at 100.00 holding the one figure at 10 %, 10.00, under the window's settings that show it
// (its line's tax with the tax on each line, the second discount with its columns shown, the
// admin charge with the tax on each line at rates that hold it, inside the 100.00); its key.
// The sales window's credit bill to the party under prefix, number 1, of the 10th of May, before
// its lines and figures.
SalesSave::Document figuresWindowDocument(const QString& prefix)
{
    SalesSave::Document doc;
    doc.docId = Sales::kSalesInvoice;
    doc.header.prefix = prefix;
    doc.header.docNo = 1;
    doc.header.date = QDate(2024, 5, 10);
    doc.header.dueDate = doc.header.date;
    doc.header.dueDays = QStringLiteral("0");
    doc.header.partyId = kFiguresParty;
    doc.header.partyName = QStringLiteral("Gupta Stores");
    doc.header.salesAccountId = 2;
    doc.footer.gross = 100;
    doc.footer.taxKind = QStringLiteral("1");
    return doc;
}

qint64 figuresSavedBill(const QString& prefix, const BillFigures::Figure& f)
{
    const Entry::Connections cn{g().cnYear, g().cnMaster, g().cnSet};
    SalesSave::Document doc = figuresWindowDocument(prefix);
    const bool adminCharge = f.part == BillFigures::Part::AdminCharge;
    doc.settings.intTaxPlace = f.part == BillFigures::Part::LineTax || adminCharge ? 2 : 1;
    if (adminCharge)
        doc.settings.intTaxPickMode = 3;
    if (f.part == BillFigures::Part::SecondLineDiscount)
        doc.settings.intShowDisc2 = 1;
    QStringList line = SalesSaveFixture::line(1, kFiguresRice, 1, 100);
    switch (f.part) {
    case BillFigures::Part::LineDiscount:
        SalesSaveFixture::set(line, SalesGrid::kDiscRate, 10);
        SalesSaveFixture::set(line, SalesGrid::kDiscValue, 10);
        doc.footer.gross = 90;
        break;
    case BillFigures::Part::LineTax:
        SalesSaveFixture::set(line, SalesGrid::kTaxRate, 10);
        SalesSaveFixture::set(line, SalesGrid::kTaxValue, 10);
        line[SalesGrid::kTaxTypeId] = QStringLiteral("1"); // the kind's code, as the window keeps it
        doc.footer.lineTaxTotal = 10;
        break;
    case BillFigures::Part::FooterTax:
        doc.footer.sTaxRate = 10;
        doc.footer.sTaxVal = 10;
        break;
    case BillFigures::Part::FooterDiscount:
        doc.footer.discRate = 10;
        doc.footer.discVal = 10;
        break;
    case BillFigures::Part::AddOther:
        doc.footer.aoRate = 10;
        doc.footer.aoVal = 10;
        break;
    case BillFigures::Part::LessOther:
        doc.footer.loRate = 10;
        doc.footer.loVal = 10;
        break;
    case BillFigures::Part::AdminCharge:
        // Inside the rate, as the tax would be: the net stays 100.00.
        SalesSaveFixture::set(line, SalesGrid::kAdminCharge, 10);
        line[SalesGrid::kTaxTypeId] = QStringLiteral("1");
        break;
    default: {
        const auto cells = std::find_if(std::cbegin(kFiguresLineCells), std::cend(kFiguresLineCells),
                                        [&f](const FiguresLineCells& c) { return c.part == f.part; });
        const auto boxes = std::find_if(std::cbegin(kFiguresFooterBoxes), std::cend(kFiguresFooterBoxes),
                                        [&f](const FiguresFooterBoxes& b) { return b.part == f.part; });
        if (cells != std::cend(kFiguresLineCells)) {
            SalesSaveFixture::set(line, cells->rate, 10);
            SalesSaveFixture::set(line, cells->value, 10);
            doc.footer.gross = 100 + f.sign * 10;
        } else if (boxes != std::cend(kFiguresFooterBoxes)) {
            if (boxes->rate)
                doc.footer.*(boxes->rate) = 10;
            doc.footer.*(boxes->value) = 10;
        } else {
            qWarning("no window bill for %s", f.column.data());
            return 0;
        }
    }
    }
    doc.footer.net = adminCharge ? 100 : 100 + f.sign * 10;
    doc.lines << line;
    doc.footer.totalQty = 1;
    return SalesSaveStore::save(cn, doc, Entry::sessionContext(), figuresOnAccount).spId;
}

// The sales window's bill saved while the company's rates held the tax (tax pick-up 3, the tax on
// each line): 1 rice at 100.00 holding its tax at 10 %, 10.00, and an admin charge of 5.00, both
// inside the 100.00; its key.
qint64 figuresInclusiveBill(const QString& prefix)
{
    const Entry::Connections cn{g().cnYear, g().cnMaster, g().cnSet};
    SalesSave::Document doc = figuresWindowDocument(prefix);
    doc.settings.intTaxPlace = 2;
    doc.settings.intTaxPickMode = InclusiveTax::kTaxPickUpInclusive;
    QStringList line = SalesSaveFixture::line(1, kFiguresRice, 1, 100);
    SalesSaveFixture::set(line, SalesGrid::kTaxRate, 10);
    SalesSaveFixture::set(line, SalesGrid::kTaxValue, 10);
    SalesSaveFixture::set(line, SalesGrid::kAdminCharge, 5);
    line[SalesGrid::kTaxTypeId] = QStringLiteral("1");
    doc.footer.lineTaxTotal = 10;
    doc.footer.net = 100;
    doc.lines << line;
    doc.footer.totalQty = 1;
    return SalesSaveStore::save(cn, doc, Entry::sessionContext(), figuresOnAccount).spId;
}

// The bill as the classic form saves it on the date: 1 rice at 100.00 less 10 % off the line, 10.00,
// which the form nets into the sales account's line (net 90.00), less the bill's discount typed as a
// value where given; its key.
qint64 figuresClassicBill(const QString& prefix, const QDate& date, double billDiscount = 0)
{
    const Entry::Profile p = Sales::salesBillProfile();
    Entry::ProfileDocument d = ProfileDocuments::document(p, prefix, 1, date, kFiguresParty,
                                                          {.count = 1, .qty = 1, .product = kFiguresRice});
    QStringList& cells = d.lines[0];
    cells[p.column(Entry::kRateKey)] = QStringLiteral("100.00");
    cells[p.column(QLatin1StringView("amount"))] = QStringLiteral("100.00");
    cells[p.column(QLatin1StringView("discRate"))] = QStringLiteral("10.00");
    cells[p.column(QLatin1StringView("discValue"))] = QStringLiteral("10.00");
    cells[p.column(Entry::kTotalKey)] = QStringLiteral("90.00");
    Documents::ItemLine l;
    l.qty = 1;
    l.rate = l.amount = 100;
    l.discRate = l.discValue = 10;
    l.subTot = l.totAmount = 90;
    d.footer.typed = -1;
    if (billDiscount > 0) {
        for (qsizetype i = 0; i < p.footer.size(); ++i)
            if (p.footer[i].kind == Entry::ChargeKind::Discount)
                d.footer.typed = int(i);
        d.footer.values[d.footer.typed] = billDiscount;
    }
    Entry::calcFooter(p, {l}, d.footer);
    d.taxKind = 1;
    return SavedByForm::bill(p, d, figuresOnAccount);
}

// What the bill's voucher made of its figure, part of the bill too: the company posts the
// discounts and the tax to accounts of their own (the window the lines' discounts too, the classic
// form nets them into the sales account's line), everything else in the sales account's line; a
// bill saved at rates that hold the tax records so.
QList<BillFigures::Part> figuresPosted(const BillFigures::Figure& f, bool byClassic)
{
    using enum BillFigures::Part;
    if (byClassic)
        return {LineDiscountInSales};
    QList<BillFigures::Part> posted;
    if (f.part == LineDiscount)
        posted << LineDiscountApart;
    if (f.part == LineDiscount || f.part == SecondLineDiscount || f.part == LineTax || f.part == FooterTax ||
        f.part == FooterDiscount)
        posted << ChargesApart;
    if (f.part == AdminCharge)
        posted << TaxInsideRates;
    return posted;
}

// The parts of the bill a place does not hold (holds): its figure's, then those of what its voucher
// posted.
QList<BillFigures::Part> figuresRefused(const BillFigures::Figure& f, const QList<BillFigures::Part>& posted,
                                        const std::function<bool(BillFigures::Part)>& holds)
{
    QList<BillFigures::Part> refused;
    for (const BillFigures::Part part : QList<BillFigures::Part>{f.part} + posted)
        if (!holds(part))
            refused << part;
    return refused;
}

// The figure's column as stored, and the bill's net.
QString figuresStored(qint64 bill, const BillFigures::Figure& f)
{
    const QString sql = f.table == BillFigures::Table::Line
                            ? QStringLiteral("select %1 from SPDet where SpId = ? order by SpDetId")
                            : QStringLiteral("select %1 from SP where SPId = ?");
    return TestData::rowsText(g().cnYear, sql.arg(f.column), {bill}) + QLatin1Char(' ') +
           QString::number(LibRG::GetDocNetAmount(bill, g().cnYear), 'f', 2);
}

// The names a refusal gives the parts of the bill, each figure with its amount as stored but, in
// the sales window (inWindow), the lines' tax, which the window shows beside the lines' totals.
QString figuresPartName(const QList<BillFigures::Part>& parts, qint64 bill, bool inWindow = false)
{
    Entry::PartAmounts amounts = Entry::storedAmounts(g().cnYear, bill);
    if (inWindow)
        amounts.remove(BillFigures::Part::LineTax);
    // The name the refusal gives the parts, read back from the refusal of those parts alone.
    const Documents::Refusal r = Entry::notHeldRefusal(7, parts, parts, {}, amounts);
    const QString text = r.text;
    const QString head = QStringLiteral("This bill holds ");
    return text.mid(head.size(), text.indexOf(QStringLiteral(", which this form")) - head.size());
}

// The sales window chosen for Sales Invoice: the discount on the amount, no free quantity or
// exempted rate, the tax in the footer (1) or on each line (2), the second discount's columns shown
// or not.
void figuresChooseWindow(int taxPlace, bool secondDiscount)
{
    SalesInvoiceChoice::choose(QStringLiteral("frmSalBilNew"), [&](EntryFormSetting::Options& options) {
        options.disc = 1;
        options.tax = taxPlace;
        options.ticked[QStringLiteral("chkFreeQty")] = false;
        options.ticked[QStringLiteral("chkTaxExump")] = false;
        options.ticked[QStringLiteral("chkDisc2")] = secondDiscount;
    });
}

// The sales window on a saved bill, shown and active, closed as the operator closes it when it goes;
// null when it did not become active.
struct FiguresWindowCloser
{
    void operator()(FrmSalBilNew* w) const
    {
        w->close();
        delete w;
    }
};
using FiguresWindow = std::unique_ptr<FrmSalBilNew, FiguresWindowCloser>;

FiguresWindow figuresWindow(TestDb& db, qint64 bill)
{
    Globals& s = g();
    // The window keeps its lines' quantity break-up in the work file and shows the books' own sales
    // account, made the company's as a new company's is.
    if (!s.cnWork.isOpen())
        s.cnWork = db.make(QStringLiteral("SalesWork.mdb"), db::FileKind::Work);
    db::exec(s.cnMaster, "update ActMst set NewId = ? where ActId = 2", {s.intCompId});
    FiguresWindow w(new FrmSalBilNew(
        FormRequest{.formName = QStringLiteral("FrmSalBilNew"), .docId = 7, .showId = bill, .variant = 1}));
    w->resize(1366, 700);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        return nullptr;
    return w;
}

// What the window says to Edit of the bill and, where it takes it, to Save: the refusal's first
// words ("" none); the figure and the net as stored after.
QString figuresWindowEdit(TestDb& db, qint64 bill)
{
    MsgRecorder answers;
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
    const FiguresWindow w = figuresWindow(db, bill);
    if (!w)
        return QStringLiteral("not shown");
    answers.clear();
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    figuresSettle();
    auto* save = w->findChild<QPushButton*>(QStringLiteral("CmdSave"));
    if (!save->isEnabled())
        return answers.count() > 0 ? answers.last().text : QStringLiteral("refused without a word");
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    figuresSettle();
    if (save->isEnabled())
        return QStringLiteral("not saved: ") + (answers.count() > 0 ? answers.last().text : QString());
    return answers.count() > 0 ? QStringLiteral("saved: ") + answers.last().text : QString();
}

// What the form says to Edit of the bill and, where it takes it, to Save: the refusal ("" none), or
// why the bill was not saved. shown checks the window as it shows the bill, before Edit.
QString figuresFormEdit(const Entry::Profile& p, qint64 bill,
                        const std::function<void(Entry::VariantWindow&)>& shown = {})
{
    MsgRecorder answers;
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
    Entry::VariantWindow w(p, bill);
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        return QStringLiteral("not shown");
    if (shown) {
        shown(w);
        if (QTest::currentTestFailed())
            return QStringLiteral("not shown as it should be");
    }
    answers.clear();
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    figuresSettle();
    if (w.state() != Entry::DocumentState::Editing) {
        const QString said =
            answers.count() > 0 ? answers.last().text : QStringLiteral("refused without a word");
        // A refused bill stays as it was shown.
        return w.state() == Entry::DocumentState::Viewing
                   ? said
                   : QStringLiteral("refused, not left as shown: ") + said;
    }
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    figuresSettle();
    if (w.state() != Entry::DocumentState::Opened)
        return QStringLiteral("not saved: ") + (answers.count() > 0 ? answers.last().text : QString());
    return answers.count() > 0 ? QStringLiteral("saved: ") + answers.last().text : QString();
}

} // namespace

class TstBillFigureForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init()
    {
        Dialogs::answer(QStringLiteral("frmEdtDelPass"), [](QDialog& d) { d.accept(); });
    }
    void listAgreesWithTheForms_data();
    void listAgreesWithTheForms();
    void figureOnEveryForm_data();
    void figureOnEveryForm();
    void refusalByTheMenusChoice_data();
    void refusalByTheMenusChoice();
    void secondDiscountHeldWhileShown_data();
    void secondDiscountHeldWhileShown();
    void figureInTheWindow_data();
    void figureInTheWindow();
    void lineDiscountWithoutAnAccount_data();
    void lineDiscountWithoutAnAccount();
    void inclusiveBillPlaceAfterPickUpChange();
    void lineDiscountBesideBillDiscount_data();
    void lineDiscountBesideBillDiscount();
    void nettingFormShowsAFullPairWithCharges();

private:
    TestDb m_db;
};

void TstBillFigureForms::initTestCase()
{
    openYear(
        m_db,
        {.newRes1 = QStringLiteral(""), .newRes2 = QStringLiteral(""), .lastDocDate = QDate(2024, 5, 10)});
    Globals& s = g();
    s.cnSet1 = m_db.make(QStringLiteral("Catalogue.mdb"), db::FileKind::Catalogue);
    TestData::Masters(s.cnMaster)
        .account(kFiguresParty, "Gupta Stores", 4, {{"ActUsrCode1", "GUP01"}})
        .product(kFiguresRice, "Basmati Rice", {{"PrdCode", "R1"}})
        .account(kFiguresDiscount, "Discount Allowed", 11)
        .account(kFiguresTax, "VAT Payable", 12);
    // The bill's discount and its tax are posted to accounts of their own.
    db::exec(s.cnSet, "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (1, 1, 2, ?, 7)",
             {"2024-04-01"});
    db::execBatch(s.cnSet, "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (1, ?, ?, ?)",
                  {{1, "", kFiguresDiscount}, {2, "1", kFiguresTax}});
}

// The list names a form for a figure exactly where the form has a place for it: a grid column that
// stores the line's figure, a footer charge of the bill's own (a footer of the lines' totals has no
// discount or tax of its own), the rounding of a form that rounds its net.
void TstBillFigureForms::listAgreesWithTheForms_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("classic") << int(BillFigures::Classic);
    QTest::newRow("line tax") << int(BillFigures::LineTaxForm);
    QTest::newRow("card") << int(BillFigures::Card);
    QTest::newRow("two-in-one") << int(BillFigures::TwoInOne);
    QTest::newRow("netted two-in-one") << int(BillFigures::NettedTwoInOne);
    QTest::newRow("reduced two-in-one") << int(BillFigures::ReducedTwoInOne);
    QTest::newRow("cash memo") << int(BillFigures::CashMemo);
}

void TstBillFigureForms::listAgreesWithTheForms()
{
    QFETCH(int, form);
    const Entry::Profile p = BillFigures::Form(form) == BillFigures::CashMemo
                                 ? Sales::cashMemoProfile()
                                 : figuresForm(BillFigures::Form(form));
    QCOMPARE(int(BillFigures::formOf(p.formName)), form);
    const auto charge = [&p](Entry::ChargeKind kind) {
        return std::any_of(p.footer.cbegin(), p.footer.cend(),
                           [kind](const Entry::ProfileCharge& c) { return c.kind == kind; });
    };
    QStringList listed, placed;
    for (const BillFigures::Figure& f : BillFigures::figures()) {
        if (f.forms & unsigned(form))
            listed << QString(f.column);
        bool place = false;
        if (f.part == BillFigures::Part::Goods)
            place = true;
        else if (f.table == BillFigures::Table::Line)
            place = std::any_of(p.columns.cbegin(), p.columns.cend(),
                                [&f](const Entry::ProfileColumn& c) { return c.stored == f.column; });
        else if (f.part == BillFigures::Part::Rounding)
            place = p.roundNet;
        else if (f.part == BillFigures::Part::FooterDiscount)
            place = charge(Entry::ChargeKind::Discount) && !p.footerShowsLines;
        else if (f.part == BillFigures::Part::FooterTax)
            place = charge(Entry::ChargeKind::Tax) && !p.footerShowsLines;
        else if (f.part == BillFigures::Part::AddOther)
            place = charge(Entry::ChargeKind::AddOther);
        else if (f.part == BillFigures::Part::LessOther)
            place = charge(Entry::ChargeKind::LessOther) || charge(Entry::ChargeKind::SecondDiscount);
        else if (f.part == BillFigures::Part::Surcharge)
            place = charge(Entry::ChargeKind::Surcharge);
        else if (f.part == BillFigures::Part::Tot)
            place = charge(Entry::ChargeKind::Tot);
        if (place)
            placed << QString(f.column);
    }
    QCOMPARE(listed, placed);
    // The parts that are no figure: a challan's lines where the form has a challan box, a card
    // payment where it offers the card.
    QCOMPARE(bool(BillFigures::formsHolding(BillFigures::Part::ChallanLines) & unsigned(form)),
             !p.challan.box.isEmpty());
    QCOMPARE(bool(BillFigures::formsHolding(BillFigures::Part::CardPayment) & unsigned(form)),
             p.debit == Entry::DebitAccount::CashCardOrCredit);
    // A return the bill carries: netted off its voucher where the form nets it off the bill's gross,
    // with a voucher of its own where the form posts the bill's whole net.
    const bool nets = p.attached && p.attachedNet == Entry::AttachedNet::OffGross;
    QCOMPARE(bool(BillFigures::formsHolding(BillFigures::Part::ReturnNetted) & unsigned(form)), nets);
    QCOMPARE(bool(BillFigures::formsHolding(BillFigures::Part::ReturnBeside) & unsigned(form)), !nets);
    QCOMPARE(bool(BillFigures::kPairForms & unsigned(form)), bool(p.attached));
}

// Each figure of the list on each of the bill forms, the short two-in-one form among them, on a
// bill the sales window saved; and the classic form's bill with a line discount on each form and
// in the window. The form column: the form's bits (none for the window), kFiguresByClassic added
// where the classic form saved the bill.
void TstBillFigureForms::figureOnEveryForm_data()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("form");
    const QList<BillFigures::Figure>& list = BillFigures::figures();
    const QList<QPair<BillFigures::Form, const char*>> forms{
        {BillFigures::Classic, "classic"},
        {BillFigures::LineTaxForm, "line tax"},
        {BillFigures::Card, "card"},
        {BillFigures::TwoInOne, "two-in-one"},
        {BillFigures::NettedTwoInOne, "netted two-in-one"},
        {BillFigures::ReducedTwoInOne, "reduced two-in-one"}};
    for (int i = 0; i < list.size(); ++i) {
        // The goods are every bill's; a rounding is the form's own working, never typed.
        if (list[i].part == BillFigures::Part::Goods || list[i].part == BillFigures::Part::Rounding)
            continue;
        for (const auto& [form, name] : forms)
            QTest::addRow("%s, %s form", list[i].column.data(), name) << i << int(form);
    }
    // A bill the classic form saved with a discount on its line, shown on every form and in the sales
    // window (the form none).
    const int discount = int(
        std::find_if(list.cbegin(), list.cend(),
                     [](const BillFigures::Figure& f) { return f.part == BillFigures::Part::LineDiscount; }) -
        list.cbegin());
    for (const auto& [form, name] : forms)
        QTest::addRow("Disc1Val saved by the classic form, %s form", name)
            << discount << (int(form) | kFiguresByClassic);
    QTest::addRow("Disc1Val saved by the classic form, sales window")
        << discount << (int(BillFigures::NoForm) | kFiguresByClassic);
}

void TstBillFigureForms::figureOnEveryForm()
{
    QFETCH(int, figure);
    QFETCH(int, form);
    const bool byClassic = form & kFiguresByClassic;
    form &= ~kFiguresByClassic;
    static int rowNumber = 0;
    ++rowNumber;
    const QString prefix = QStringLiteral("F%1").arg(rowNumber);
    const BillFigures::Figure& f = BillFigures::figures().at(figure);
    // Each bill is one the program saved, with its books: by the sales window, or the classic form
    // where the row says so. A figure no window writes is built as stored and only ever refused.
    const bool saved = byClassic || figuresWindowWrites(f);
    const qint64 bill = byClassic ? figuresClassicBill(prefix, QDate(2024, 5, 10))
                        : saved   ? figuresSavedBill(prefix, f)
                                  : figuresBill(prefix, f);
    QVERIFY(bill > 0);
    const QString before = figuresStored(bill, f);
    // The bill holds the figure at 10.00, whoever wrote it; one the program saved, a voucher of its net.
    QCOMPARE(before.section(QLatin1Char(' '), 0, 0).toDouble(), 10.0);
    if (saved)
        QCOMPARE(db::scalar(g().cnYear,
                            "select f.DocAmt from File1 f join MdlsDefM m on m.EngnFrTrnId = f.File1Id and "
                            "m.EngnId = 1 and m.MdlId = 2 where m.MdlFrTrnId = ?",
                            {bill})
                     .toDouble(),
                 LibRG::GetDocNetAmount(bill, g().cnYear));
    // Every stored row of the bill, every column: a form that holds the figure keeps the party's
    // voucher and bill-wise item as they were, not only the figure and the net.
    const QString rows = StoredBillRows::withCarried(bill);
    // What the bill's voucher made of the figure is part of the bill too: a form that would post it
    // otherwise has no place for it.
    const QList<BillFigures::Part> posted = saved ? figuresPosted(f, byClassic) : QList<BillFigures::Part>();
    // What the sales window holds of these bills does not hang on where it puts the tax.
    Sales::InvoiceSettings footerTax, lineTax;
    footerTax.intTaxPlace = 1;
    lineTax.intTaxPlace = 2;
    const auto holds = [form, &footerTax, &lineTax](BillFigures::Part part) {
        return form == BillFigures::NoForm
                   ? Entry::heldParts(footerTax).contains(part) && Entry::heldParts(lineTax).contains(part)
                   : bool(BillFigures::formsHolding(part) & unsigned(form));
    };
    const QList<BillFigures::Part> refused = figuresRefused(f, posted, holds);
    const QString refusal = QStringLiteral("This bill holds ") +
                            figuresPartName(refused, bill, form == BillFigures::NoForm) + QStringLiteral(",");
    QString said;
    if (form == BillFigures::NoForm) {
        // The window chosen with its tax on each line, as it reads an untouched setting.
        figuresChooseWindow(2, false);
        {
            // Shown with its net as stored.
            const FiguresWindow w = figuresWindow(m_db, bill);
            QVERIFY(w);
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LblNet"))->text(),
                     QString::number(LibRG::GetDocNetAmount(bill, g().cnYear), 'f', 2));
        }
        said = figuresWindowEdit(m_db, bill);
    } else {
        // Shown with its net as stored, whether the form holds the figure or not.
        said = figuresFormEdit(figuresForm(BillFigures::Form(form)), bill, [bill](Entry::VariantWindow& w) {
            auto* net = w.findChild<QLabel*>(QStringLiteral("LblNet"));
            QVERIFY(net);
            QCOMPARE(net->text(), QString::number(LibRG::GetDocNetAmount(bill, g().cnYear), 'f', 2));
        });
    }
    if (refused.isEmpty())
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.startsWith(refusal), qPrintable(said));
    QCOMPARE(figuresStored(bill, f), before);
    QVERIFY2(StoredBillRows::changed(rows, StoredBillRows::withCarried(bill)).isEmpty(),
             qPrintable(StoredBillRows::changed(rows, StoredBillRows::withCarried(bill))));
}

// The company's choice for Sales Invoice, made as the entry-form setting window saves it, and a
// bill with a tax on its line (held by the line-tax form and the window) or on the bill (held by
// the classic, card and two-in-one forms) shown in a form that cannot hold it.
void TstBillFigureForms::refusalByTheMenusChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("shownIn");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("where");
    const auto [window, windowSet, classic, lineTax, card, twoInOne, twoInOneNoSalesman, shortTwoInOne] =
        SalesInvoiceChoice::places();
    QTest::newRow("classic chosen, a bill taxed on its line")
        << "frmSalesBill" << int(BillFigures::Classic) << "Disc2Val" << window + " or " + lineTax;
    QTest::newRow("tax on every line chosen, a bill taxed on the bill")
        << "frmSalPrdTax" << int(BillFigures::LineTaxForm) << "STaxVal"
        << windowSet + ", " + classic + ", " + card + ", " + twoInOne + " or " + shortTwoInOne;
    QTest::newRow("card payment chosen, a bill taxed on its line")
        << "frmSalesWm01" << int(BillFigures::Card) << "Disc2Val" << window + " or " + lineTax;
    QTest::newRow("two-in-one chosen, a bill taxed on its line")
        << "frmSalNRetNew" << int(BillFigures::TwoInOne) << "Disc2Val" << window + " or " + lineTax;
    // The form the menu opens holds the bill: named first, as it is reached.
    QTest::newRow("tax on every line chosen, the classic form shows a bill taxed on its line")
        << "frmSalPrdTax" << int(BillFigures::Classic) << "Disc2Val"
        << "the Sales Invoice form with tax on every line or " + window;
    // Of the two-in-one forms that both hold the bill, the one the menu opens is named.
    QTest::newRow("two-in-one without salesman chosen, the line-tax form shows a bill taxed on the bill")
        << "frmSalNRet" << int(BillFigures::LineTaxForm) << "STaxVal"
        << "the two-in-one Sales Invoice form without salesman, " + windowSet + ", " + classic + ", " + card +
               " or " + shortTwoInOne;
    QTest::newRow("two-in-one chosen, the line-tax form shows a bill taxed on the bill")
        << "frmSalNRetNew" << int(BillFigures::LineTaxForm) << "STaxVal"
        << "the two-in-one Sales Invoice form, " + windowSet + ", " + classic + ", " + card + " or " +
               shortTwoInOne;
}

void TstBillFigureForms::refusalByTheMenusChoice()
{
    QFETCH(QString, choice);
    QFETCH(int, shownIn);
    QFETCH(QString, figure);
    QFETCH(QString, where);
    SalesInvoiceChoice::choose(choice);
    if (QTest::currentTestFailed())
        return;
    static int rowNumber = 0;
    const QString prefix = QStringLiteral("M%1").arg(++rowNumber);
    const BillFigures::Figure* f = nullptr;
    for (const BillFigures::Figure& each : BillFigures::figures())
        if (each.column == figure)
            f = &each;
    QVERIFY(f);
    const qint64 bill = figuresBill(prefix, *f);
    MsgRecorder answers;
    Entry::VariantWindow w(figuresForm(BillFigures::Form(shownIn)), bill);
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    answers.clear();
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    figuresSettle();
    QCOMPARE(
        answers.count() > 0 ? answers.last().text : QString(),
        "This bill holds " + figuresPartName({f->part}, bill) +
            ", which this form has no place for: saved here, the bill would lose it.\nPlease edit it in " +
            where + ". Here it may be printed or deleted.");
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
}

// The sales window holds a bill's second line discount only while its columns are shown ("Second
// discount required" ticked in the window's entry-form setting): unshown, the window loads it as
// none, so Edit is refused naming it; shown, the bill is edited and saved with it as stored.
void TstBillFigureForms::secondDiscountHeldWhileShown_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("second discount columns shown") << true;
    QTest::newRow("second discount columns not shown") << false;
}

void TstBillFigureForms::secondDiscountHeldWhileShown()
{
    QFETCH(bool, shown);
    figuresChooseWindow(1, shown);
    static int rowNumber = 0;
    const QString prefix = QStringLiteral("D%1").arg(++rowNumber);
    const BillFigures::Figure* f = BillFigures::figureOf(BillFigures::Part::SecondLineDiscount);
    QVERIFY(f);
    const qint64 bill = figuresBill(prefix, *f);
    const QString before = figuresStored(bill, *f);
    QCOMPARE(before, QString("10 90.00"));
    {
        MsgRecorder answers;
        const FiguresWindow w = figuresWindow(m_db, bill);
        QVERIFY(w);
        // Shown as stored either way.
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QString("90.00"));
    }
    const QString said = figuresWindowEdit(m_db, bill);
    if (shown)
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.startsWith(QStringLiteral(
                     "This bill holds a second discount of 10.00 on its lines, which this form "
                     "has no place for")),
                 qPrintable(said));
    QCOMPARE(figuresStored(bill, *f), before);
}

// Each figure of the list in the sales window with its tax in the footer or on each line (the
// second discount's columns not shown): refused, naming the figure, where the list's setting for the
// window does not hold it; else edited and saved with the figure as stored.
void TstBillFigureForms::figureInTheWindow_data()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("taxPlace");
    const QList<BillFigures::Figure>& list = BillFigures::figures();
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].part == BillFigures::Part::Goods || list[i].part == BillFigures::Part::Rounding)
            continue;
        for (const int taxPlace : {1, 2})
            QTest::addRow("%s, tax %s", list[i].column.data(),
                          taxPlace == 1 ? "in the footer" : "on each line")
                << i << taxPlace;
    }
}

void TstBillFigureForms::figureInTheWindow()
{
    QFETCH(int, figure);
    QFETCH(int, taxPlace);
    figuresChooseWindow(taxPlace, false);
    static int rowNumber = 0;
    const QString prefix = QStringLiteral("W%1").arg(++rowNumber);
    const BillFigures::Figure& f = BillFigures::figures().at(figure);
    // Each bill is one the sales window saved, with its books, under the settings that show its
    // figure. The third line discount no window writes (the sales window always writes it as 0, only
    // the purchase windows fill it): that bill is built as stored and only ever refused.
    const bool saved = figuresWindowWrites(f);
    const qint64 bill = saved ? figuresSavedBill(prefix, f) : figuresBill(prefix, f);
    QVERIFY(bill > 0);
    const QString before = figuresStored(bill, f);
    QCOMPARE(before.section(QLatin1Char(' '), 0, 0).toDouble(), 10.0);
    const QString rows = StoredBillRows::withCarried(bill);
    const QList<BillFigures::Part> posted = saved ? figuresPosted(f, false) : QList<BillFigures::Part>();
    Sales::InvoiceSettings settings;
    settings.intTaxPlace = taxPlace;
    // The window works a shown bill out by the bill's own reading of its rates: one saved at rates
    // that hold the tax (the admin charge's) is read so whatever the company's pick-up now.
    if (posted.contains(BillFigures::Part::TaxInsideRates))
        settings.intTaxPickMode = InclusiveTax::kTaxPickUpInclusive;
    const QList<BillFigures::Part> refused = figuresRefused(
        f, posted, [&settings](BillFigures::Part part) { return Entry::heldParts(settings).contains(part); });
    const QString said = figuresWindowEdit(m_db, bill);
    if (refused.isEmpty())
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.startsWith(QStringLiteral("This bill holds ") + figuresPartName(refused, bill, true) +
                                 QStringLiteral(",")),
                 qPrintable(said));
    QCOMPARE(figuresStored(bill, f), before);
    QVERIFY2(StoredBillRows::changed(rows, StoredBillRows::withCarried(bill)).isEmpty(),
             qPrintable(StoredBillRows::changed(rows, StoredBillRows::withCarried(bill))));
}

// Where the posting definition gives the discount no account of its own, the sales window and the
// line-tax form net a bill's line discount into the sales account's line as the classic form does:
// they hold the classic form's bill, and Edit and Save with nothing changed keep every stored row.
void TstBillFigureForms::lineDiscountWithoutAnAccount_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("sales window") << int(BillFigures::NoForm);
    QTest::newRow("line tax form") << int(BillFigures::LineTaxForm);
}

void TstBillFigureForms::lineDiscountWithoutAnAccount()
{
    QFETCH(int, form);
    // From June the company posts only the VAT to an account of its own, as the posting setting
    // window saves it.
    PostingDefs::Accounts accounts(PostingDefs::amountKinds().size(), 0);
    for (qsizetype i = 0; i < accounts.size(); ++i)
        if (PostingDefs::amountKinds().at(i).valType == 2 &&
            QLatin1String(PostingDefs::amountKinds().at(i).sTaxType) == "1")
            accounts[i] = kFiguresTax;
    PostingDefs::save(g().cnSet, g().cnMaster, g().intCompId, g().intYearId, Sales::kSalesInvoice,
                      QDate(2024, 6, 1), accounts);
    static int rowNumber = 0;
    const QString prefix = QStringLiteral("N%1").arg(++rowNumber);
    const qint64 bill = figuresClassicBill(prefix, QDate(2024, 6, 10));
    QVERIFY(bill > 0);
    const char* posted =
        "select coalesce(f.ChqNo, ''), f.Amt from File2 f join MdlsDefM m on m.EngnFrTrnId = "
        "f.File1Id and m.EngnId = 1 and m.MdlId = 2 where m.MdlFrTrnId = ? order by f.File2Id";
    // The sales account's line takes the bill's net, 90.00.
    QCOMPARE(TestData::rowsText(g().cnYear, posted, {bill}), QString("|90"));
    const QString rows = StoredBillRows::withCarried(bill);
    // The window chosen with its tax on each line, as it reads an untouched setting; the bill
    // carries no tax.
    if (form == BillFigures::NoForm)
        figuresChooseWindow(2, false);
    const QString said = form == BillFigures::NoForm
                             ? figuresWindowEdit(m_db, bill)
                             : figuresFormEdit(figuresForm(BillFigures::Form(form)), bill);
    QCOMPARE(said, QString());
    QCOMPARE(TestData::rowsText(g().cnYear, posted, {bill}), QString("|90"));
    QVERIFY2(StoredBillRows::changed(rows, StoredBillRows::withCarried(bill)).isEmpty(),
             qPrintable(StoredBillRows::changed(rows, StoredBillRows::withCarried(bill))));
}

// A bill the sales window saved while the company's rates held the tax keeps that reading after the
// company's pick-up is set back to 1: the classic form, which has no place for its lines' tax,
// sends the operator to the Sales Invoice window, which shows the bill by its own reading.
void TstBillFigureForms::inclusiveBillPlaceAfterPickUpChange()
{
    figuresChooseWindow(2, false);
    const CompanySettings::Strings before = CompanySettings::current();
    // The company's pick-up as the company settings window stores it.
    const auto pickUp = [](int taxPickUp) {
        CompanySettings::Strings company = CompanySettings::current();
        company.put(CompanySettings::TaxPickUp, QString::number(taxPickUp));
        CompanySettings::save(g().cnSys, g().intCompId, company);
    };
    pickUp(InclusiveTax::kTaxPickUpInclusive);
    const qint64 bill = figuresInclusiveBill(QStringLiteral("P1"));
    QVERIFY(bill > 0);
    pickUp(1);
    QCOMPARE(LibRG::GetDocNetAmount(bill, g().cnYear), 100.0);
    const QString said = figuresFormEdit(Sales::salesBillProfile(), bill);
    CompanySettings::save(g().cnSys, g().intCompId, before);
    QVERIFY2(said.startsWith(QStringLiteral("This bill holds ")), qPrintable(said));
    QCOMPARE(said.section(QStringLiteral("Please edit it in "), 1).section(QLatin1Char('.'), 0, 0),
             QString("the Sales Invoice window"));
}

// The classic form's bill with 10 % off its line and a bill discount of 5.00, where the posting
// definition gives the discount an account: the voucher's discount line holds only the bill's 5.00
// (the form nets the line's into the sales account's line). The classic form holds it and writes
// every row back; the sales window, which posts the lines' discount apart, refuses it.
void TstBillFigureForms::lineDiscountBesideBillDiscount_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("said");
    QTest::newRow("classic form") << int(BillFigures::Classic) << "";
    QTest::newRow("sales window") << int(BillFigures::NoForm)
                                  << "This bill holds a discount on its lines posted with the sales,";
}

void TstBillFigureForms::lineDiscountBesideBillDiscount()
{
    QFETCH(int, form);
    QFETCH(QString, said);
    static int rowNumber = 0;
    const QString prefix = QStringLiteral("B%1").arg(++rowNumber);
    const qint64 bill = figuresClassicBill(prefix, QDate(2024, 5, 10), 5.0);
    QVERIFY(bill > 0);
    QCOMPARE(LibRG::GetDocNetAmount(bill, g().cnYear), 85.0);
    const char* posted =
        "select f.ActId, f.Amt from File2 f join MdlsDefM m on m.EngnFrTrnId = f.File1Id and m.EngnId = 1 "
        "and m.MdlId = 2 where m.MdlFrTrnId = ? order by f.File2Id";
    QCOMPARE(TestData::rowsText(g().cnYear, posted, {bill}), QString("2|90;300|5"));
    const QString rows = StoredBillRows::withCarried(bill);
    QString answer;
    if (form == BillFigures::NoForm) {
        figuresChooseWindow(2, false);
        answer = figuresWindowEdit(m_db, bill);
    } else {
        answer = figuresFormEdit(figuresForm(BillFigures::Form(form)), bill);
    }
    if (said.isEmpty())
        QCOMPARE(answer, QString());
    else
        QVERIFY2(answer.startsWith(said), qPrintable(answer));
    QVERIFY2(StoredBillRows::changed(rows, StoredBillRows::withCarried(bill)).isEmpty(),
             qPrintable(StoredBillRows::changed(rows, StoredBillRows::withCarried(bill))));
}

// The netting two-in-one form showing a pair the full form saved, its return posting a voucher of
// its own, its bill of 1,000.00 with 10 % off and 4 % tax: the bill's net and what is payable as
// stored (936.00, and 836.00 after the return's 100.00), not worked out as if the return were
// netted off the gross; Edit is refused and nothing is written.
void TstBillFigureForms::nettingFormShowsAFullPairWithCharges()
{
    const auto same = [](double a) { return a; };
    SavedByForm::Pair pair{.prefix = QStringLiteral("TP"),
                           .date = QDate(2024, 5, 10),
                           .party = kFiguresParty,
                           .product = kFiguresRice,
                           .round = same,
                           .returnQty = 10};
    pair.billChange = [&same](const Entry::Profile& p, Entry::ProfileDocument& bill) {
        ProfileDocuments::setTaxedLines(p, bill, {{kFiguresRice, 10, 100, 0}}, same);
        Documents::ItemLine l;
        l.qty = 10;
        l.rate = 100;
        l.amount = l.subTot = l.totAmount = 1000;
        bill.footer.rates[0] = 10; // discount
        bill.footer.rates[1] = 4;  // tax
        bill.footer.typed = -1;
        Entry::calcFooter(p, {l}, bill.footer, same);
    };
    const Entry::PairResult saved = SavedByForm::twoInOnePair(Sales::TwoInOne::Full, pair, figuresOnAccount);
    QVERIFY2(saved.outcome == Entry::Outcome::Saved, qPrintable(saved.refusal.text));
    const qint64 bill = saved.first.written.id;
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select DocId, DiscVal, STaxVal from SP where DocPref = 'TP' order by SPId"),
             QString("7|100|36;11|0|0"));
    QCOMPARE(LibRG::GetDocNetAmount(bill, g().cnYear), 936.0);
    const QString rows = StoredBillRows::withCarried(bill);
    const QString said =
        figuresFormEdit(figuresForm(BillFigures::NettedTwoInOne), bill, [](Entry::VariantWindow& w) {
            QStringList shown;
            for (const char* name : {"LblNet", "lblSalRetAmt", "lblAmtPay"}) {
                auto* figure = w.findChild<QLabel*>(QLatin1String(name));
                shown << (figure ? figure->text() : QStringLiteral("?"));
            }
            QCOMPARE(shown, QStringList({"936.00", "100.00", "836.00"}));
        });
    QVERIFY2(said.startsWith(QStringLiteral("This bill holds a return with a voucher of its own,")),
             qPrintable(said));
    QVERIFY2(StoredBillRows::changed(rows, StoredBillRows::withCarried(bill)).isEmpty(),
             qPrintable(StoredBillRows::changed(rows, StoredBillRows::withCarried(bill))));
}

ZENTAVO_TEST_MAIN(TstBillFigureForms)
#include "tst_billfigureforms.moc"
