/*
 * Converts a company's settings between the packed character strings of CompanySettings and the
 * ticks, choices and texts of a settings window, and stores them. The checks and groups tables
 * drive both directions: fromStrings reads each option by its rule, and toStrings writes the
 * matching characters over the current strings. save runs toStrings on freshly loaded strings and
 * then writes the captions, printer, heading and code range fields. It commits to its three
 * databases one after the other, so a failure in a later one leaves the earlier ones saved.
 */
#include "PrdSetStore.h"

#include "Globals.h"
#include "KeyedRows.h"
#include "LibFun01.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <algorithm>

namespace PrdSetStore {
namespace CS = CompanySettings;

// Each row binds a control to an option, with the text written when ticked, the text written when
// unticked and the rule that reads it back. Texts and rule must agree: chkPickDisc writes "1" or
// "2" and so reads with OneOrTwo. ChPrdCode and ChDupPrd are stored the other way round, "0" for
// ticked, and read with NotOne. chkKOTAuto writes three characters through Reserved36 but is read
// through KotAutoNumber, the extra entry at the end of its row.
const QList<Check>& checks()
{
    static const QList<Check> list{
        {"ChPrdCode", "Product Code Editable", Tab::General, &CS::ProductCodeLocked, "0", "1", Load::NotOne},
        {"ChEnbNoCtrl", "By Default Enable Product Number Control", Tab::General, &CS::NumberControlOn, "1",
         "0", Load::Numeric},
        {"ChkPurRate", "Automatic update Purchase Rate && Product Source from Purchase Voucher.",
         Tab::General, &CS::UpdatePurchaseRate, "1", "0", Load::Numeric},
        {"ChDupPrd", "Allow Duplicate Products in Opening Stock", Tab::General, &CS::DuplicateOpeningStock,
         "0", "1", Load::NotOne},
        {"chkPrdRange", "Use product selection by range of codes.", Tab::General, &CS::ProductRangeSelection,
         "1", "0", Load::IsOne},
        {"chkStoreQty", "Store total quantity in narration of sales invoice.", Tab::General,
         &CS::StoreQtyInNarration, "1", "0", Load::OneOrZero},
        {"chkSubDlr", "Treat sales man as sub dealer.", Tab::General, &CS::SalesmanAsSubDealer, "1", "0",
         Load::IsOne},
        {"chkUpRateGen", "Automatic update , product general rates, in master from sales and purchase.",
         Tab::General, &CS::UpdateGeneralRates, "1", "0", Load::OneOrZero},
        {"chkUpRatePrty", "Automatic update , product party wise rates, in master from sales and purchase.",
         Tab::General, &CS::UpdatePartyRates, "1", "0", Load::OneOrZero},
        {"chkPickDisc", "Pick up discount from master definition.", Tab::General, &CS::PickDiscount, "1", "2",
         Load::OneOrTwo},
        {"ChkDC", "Effect of DC required in accounts", Tab::General, &CS::ChallanEffectInAccounts, "1", "0",
         Load::OneOrZero},
        {"chkPWCrdLimit", "Ask password to allow more than credit limit.", Tab::Printer,
         &CS::CreditLimitPassword, "1", "0", Load::OneOrZero},
        {"chkKOTAuto", "Auto generate KOT numbers", Tab::Hotel, &CS::Reserved36, "001", "000",
         Load::OneOrZero, &CS::KotAutoNumber},
        {"chkBuyDn", "Buy down information required in sales invoice.", Tab::ProductNumber, &CS::BuyDownInfo,
         "1", "0", Load::OneOrZero},
        {"chkEditPass", "Do not ask password for edit and delete", Tab::Systems, &CS::NoEditPassword, "1",
         "0", Load::OneOrZero},
        {"chkUPDisc", "Autmatic update party wise disoucnt from sales in master.", Tab::General,
         &CS::UpdatePartyDiscount, "1", "0", Load::OneOrZero},
        {"chkRoundEx", "Round Excise, E cess, HE Cess && VAT", Tab::General, &CS::RoundExciseAndVat, "1", "0",
         Load::OneOrZero},
        {"chkEditSalBill", "Facility to EDIT sales bill not required.", Tab::Systems, &CS::NoEditSalesBill,
         "1", "0", Load::OneOrZero},
        {"chkDelSalBill", "Facility to DELETE sales bill is not required.", Tab::Systems,
         &CS::NoDeleteSalesBill, "1", "0", Load::OneOrZero},
        {"chkPostActOff", "Perform accounts posting Off-Line", Tab::Systems, &CS::PostAccountsOffline, "1",
         "0", Load::OneOrZero},
        {"chkPostStkOff", "Perform stock posting Off-Line", Tab::Systems, &CS::PostStockOffline, "1", "0",
         Load::OneOrZero},
    };
    return list;
}

// Each choice stands for one stored character, which need not follow the number in its label:
// optRateSys7 is stored as "9" and optRateSys8 as "A". fromStrings compares only the first
// character, so a new choice needs a single character that is still free in its group. The last
// entry of a group says what toStrings does when nothing is chosen. In the Qt labels a doubled
// ampersand shows as one, and a single one marks the shortcut key.
const QList<Group>& groups()
{
    static const QList<Group> list{
        {"Stock control options",
         Tab::General,
         &CS::NegativeStock,
         {{"optStkYes", "Allow negative stock", "0"},
          {"optStkNo", "Do not allow negative stock", "1"},
          {"optStkAsk", "Ask me for negative stock", "2"}},
         None::Blank},
        {"Cash Balance options",
         Tab::General,
         &CS::NegativeCash,
         {{"optCashYes", "Allow negative cash balance", "0"},
          {"optCashDont", "Do not allow negative cash balance", "1"},
          {"optCashAsk", "Ask me for negative cash balance", "2"}},
         None::Blank},
        {"Product code system",
         Tab::General,
         &CS::ProductCodeSystem,
         {{"optPrdCode7", "7 digit code, 2 for main group, 2 for sub group, 3 for product.", "1"},
          {"optPrdCodeNo", "Do not generate product code.", "2"},
          {"optPrdCode8", "8 digit code, 2 for main group, 2 for sub group, 4 for product.", "3"}},
         None::Zero},
        {"Order Execution Qty control options",
         Tab::General,
         &CS::OrderExcessQty,
         {{"OptOrdYes", "Allow more qunatity", "0"},
          {"OptOrdDont", "Do not allow more quantity", "1"},
          {"OptOrdAsk", "Ask me for more quantity", "2"}},
         None::Blank},
        {"Product Number Control System",
         Tab::ProductNumber,
         &CS::ProductNumberSystem,
         {{"optPrdNo1", "&1. User Product Number Control System For Appliances Type Business", "1"},
          {"optPrdNo2", "&2. Use System For Franchisee", "2"},
          {"optPrdNo3", "&3. User System for 'Multiple Two Units For Single Product.", "3"}},
         None::Zero},
        {"Sales Rate Pick Up System",
         Tab::SalesRate,
         &CS::SalesRatePickUp,
         {{"optRateSys1",
           "1. Pick latest sale rate to any customer, Then from customer wise rate definition, Then General "
           "rate "
           "definition",
           "1"},
          {"optRateSys2",
           "2. Pick from Latest rate of customer, Then latest rate to anycustomer, Then from customer wise "
           "rate "
           "definition, Then General rate definition",
           "2"},
          {"optRateSys3", "3. Pick sales rate from latest purchase entry, Then as per above point (1)", "3"},
          {"optRateSys4", "4. Pick sales rate from latest purchase entry, Then as per above point (2)", "4"},
          {"optRateSys5", "5. Pick sales rate from customer rate definition then general rate definition.",
           "5"},
          {"optRateSys6", "6. Pick rates for the selected party from latest quotation.", "6"},
          {"optRateSys7", "7. Pick from general rate definition", "9"},
          {"optRateSys8", "8. Pick from party rate definition.", "A"}},
         None::Zero},
        {"Purchase Rate Pick Up System",
         Tab::SalesRate,
         &CS::PurchaseRatePickUp,
         {{"optPur1",
           "1. Pick latest rate from the selected party, then from master definition party wise, then from "
           "master "
           "definition general.",
           "1"},
          {"optPur2", "2. Pick from master definition party wise, then from master definition general.", "2"},
          {"optPur3", "3. Pick from master definition general.", "3"}},
         None::Zero},
        {"DC Rate Pick Up System",
         Tab::SalesRate,
         &CS::ChallanRatePickUp,
         {{"optDC1", "1. Pick from master definition general.", "1"},
          {"optDC2", "2. Pick from master definition party wise, then from master definition general.", "2"},
          {"optDC3",
           "3. Pick rates for the selected party from latest quotation, then from master definition party "
           "wise, then "
           "from master definition general.",
           "3"}},
         None::Zero},
        {"Tax pick up system",
         Tab::Tax,
         &CS::TaxPickUp,
         {{"optTaxMst", "1. Pick up tax from master definition.", "1"},
          {"optTaxPur", "2. Pick up tax from latest purchase voucher.", "2"},
          {"optTaxIncl",
           "3. In sales invoice treat rate as inclusive of taxes, and auto calculate from master definition.",
           "3"}},
         None::Keep},
        {"Tax update system",
         Tab::Tax,
         &CS::TaxUpdate,
         {{"optTaxUpdat", "1. Automatic update tax definition in master from purchase.", "1"},
          {"optNoUpdate", "2. Do no update automatic tax definition in master from purchase.", "2"}},
         None::Keep},
        {"Credit limit control options",
         Tab::Printer,
         &CS::CreditLimit,
         {{"optLimitAsk", "Ask me  whenever limit is crossing.", "1"},
          {"optLimitNo", "Do not allow more than limit", "2"},
          {"optLimitAllow", "Allow more than limit", "3"}},
         None::Keep},
        {"Bill printing options",
         Tab::Printer,
         &CS::BillPrinting,
         {{"optPrnTxt", "Print in text mode directly to printer.", "0"},
          {"optPrnWP", "Print in graphics mode directly to printer", "1"},
          {"optPrnWS", "Print in graphics mode && preview on screen", "2"},
          {"optPrnUsual", "Show printing optios", "3"}},
         None::Keep},
        {"Default button in sales invoice",
         Tab::Printer,
         &CS::SalesDefaultButton,
         {{"optBtnSalS", "Default button is \"Save\" button", "0"},
          {"optBtnSalSP", "Default button is \"Save && Print\" button", "1"}},
         None::Keep},
        {"Tax rate modification in sales invoice",
         Tab::Tax,
         &CS::TaxRateModification,
         {{"optTaxAllow", "Allow modification ", "0"},
          {"optTaxNoAllow", "Do not allow modification", "1"},
          {"optTaxAllowPass", "Allow modification by password", "2"}},
         None::Keep},
        {"Columns for product numbers in purchase / sale",
         Tab::ProductNumber,
         &CS::ProductNumberColumns,
         {{"optPrdNoCol2", "1. Two columns for product numbers", "0"},
          {"optPrdNoCol1", "2. One column for product numbers.", "1"}},
         None::Keep},
        {"Select System",
         Tab::Systems,
         &CS::BusinessSystem,
         {{"optStd", "S&tandard System", "0"},
          {"optZerove", "&Zerove system: Pota, Market fees, Hamali and Levi will added in sales invoice.",
           "1"},
          {"optGinMill", "&Ginning mill system: in purchase Hamali, Mapadi and CD wil be added.", "2"}},
         None::Keep},
        {"Deleted bills system",
         Tab::Systems,
         &CS::StoreDeletedBills,
         {{"optDelNoStore", "1. Do not store deleted bills", "0"},
          {"optDelstore", "2. Store deleted bills", "1"}},
         None::Keep},
    };
    return list;
}

// fromStrings accepts units 1 to 6, as many as this list holds, so a longer list needs that range
// widened with it.
const QStringList& roundUnits()
{
    static const QStringList list{"5 Paise", "10 Paise", "20 Paise", "25 Paise", "50 Paise", "1 Rupee"};
    return list;
}

// The stored styles are 1 and 2; 0 stands for none chosen, which validate refuses while rounding
// is on.
const QStringList& roundStyles()
{
    static const QStringList list{"Full Rounding", "Half Rounding"};
    return list;
}

// A stored character that no rule or choice knows is not an error: each load rule settles what it
// means for a check, and a group is left without a choice.
State fromStrings(const CS::Strings& s)
{
    State st;
    for (const Check& c : checks()) {
        // An option is read from where it is written, unless the row names a separate option for
        // reading.
        const CS::Option& o = c.readOption ? *c.readOption : *c.option;
        const QString ch = s.text(o).left(1);
        // The reference makes the control's entry if there is none, so each check has one even
        // when its rule assigns nothing.
        bool& t = st.ticked[QString::fromLatin1(c.control)];
        switch (c.load) {
        // Anything but "1" ticks the control, so a blank does too.
        case Load::NotOne:
            t = ch != QLatin1String("1");
            break;
        // Any number but 0 ticks the control, so a stored 2 counts as on.
        case Load::Numeric:
            t = s.numeric(o) != 0;
            break;
        case Load::IsOne:
            t = ch == QLatin1String("1");
            break;
        // Only "1" and "0" are taken as answers; a blank or another character leaves the entry as
        // it was.
        case Load::OneOrZero:
            if (ch == QLatin1String("1") || ch == QLatin1String("0"))
                t = ch == QLatin1String("1");
            break;
        // Off is "2" here, so a stored "0" is no answer and leaves the entry as it was.
        case Load::OneOrTwo:
            if (ch == QLatin1String("1") || ch == QLatin1String("2"))
                t = ch == QLatin1String("1");
            break;
        }
    }
    for (const Group& gr : groups()) {
        const QString ch = s.text(*gr.option).left(1);
        // Stays empty when the stored character belongs to none of the choices, for example "7" in
        // a group of "0", "1" and "2". If the user picks nothing either, toStrings applies the
        // group's none rule.
        QString chosen;
        for (const Choice& c : gr.choices) {
            if (ch == QLatin1String(c.value))
                chosen = ch;
        }
        // Keyed by the option's name and not by a control, since several buttons share one option.
        // toStrings looks the choice up under the same name.
        st.chosen[QString::fromLatin1(gr.option->name)] = chosen;
    }
    // A unit outside 1 to 6 means rounding is off, and the stored style is then not read. Unit 3
    // with style 2 loads as both; unit 3 with style 0 loads as rounding on with no style, which
    // validate stops until one is picked.
    const int unit = s.numeric(CS::RoundUnit);
    if (unit >= 1 && unit <= 6) {
        st.round = true;
        st.roundUnit = unit;
        const int style = s.numeric(CS::RoundStyle);
        st.roundStyle = (style == 1 || style == 2) ? style : 0;
    }
    // A count of 1 or less loads as "1"; a higher one keeps its stored text.
    st.copies = s.numeric(CS::BillCopies) > 1 ? s.text(CS::BillCopies) : QStringLiteral("1");
    return st;
}

// Collects the writes first, sorts them and only then puts them into a copy of current. Nothing is
// stored here: the result carries the new strings, the two numbers that save copies to the
// globals, and the mark for too many copies.
Applied toStrings(const State& st, const CS::Strings& current)
{
    Applied a;
    // Starting from the stored strings keeps the characters that no write covers, among them that
    // of a Keep group with nothing chosen.
    a.strings = current;
    struct Write
    {
        const CS::Option* option;
        QString value;
    };
    QList<Write> writes;
    for (const Check& c : checks()) {
        // value gives false for a control the state does not hold, so such a check is written as
        // unticked.
        const bool t = st.ticked.value(QString::fromLatin1(c.control));
        writes << Write{c.option, QString::fromLatin1(t ? c.ticked : c.unticked)};
    }
    for (const Group& gr : groups()) {
        const QString chosen = st.chosen.value(QString::fromLatin1(gr.option->name));
        // A choice wins over the none rule. With nothing chosen, Blank sets the character to a
        // space, Zero writes "0", and Keep adds no write, so the old character survives.
        if (!chosen.isEmpty())
            writes << Write{gr.option, chosen};
        else if (gr.none == None::Blank)
            writes << Write{gr.option, QStringLiteral(" ")};
        else if (gr.none == None::Zero)
            writes << Write{gr.option, QStringLiteral("0")};
    }
    // With rounding off both become 0, so a unit or style still held in the state is not stored
    // and fromStrings reads rounding as off.
    writes << Write{&CS::RoundUnit, st.round ? QString::number(st.roundUnit) : QStringLiteral("0")};
    writes << Write{&CS::RoundStyle, st.round ? QString::number(st.roundStyle) : QStringLiteral("0")};
    // Reserved positions get fixed text on each save, whatever they held: these four are filled
    // with zeros to their own length, the ones after them with the text given.
    for (const CS::Option* fixed : {&CS::Reserved6, &CS::Reserved14, &CS::Reserved34, &CS::Reserved2_29})
        writes << Write{fixed, QString(fixed->length, u'0')};
    writes << Write{&CS::Reserved10, QStringLiteral("00")} << Write{&CS::Reserved43, QStringLiteral("00")}
           << Write{&CS::Reserved46, QStringLiteral("00")} << Write{&CS::Reserved29, QStringLiteral("122")}
           << Write{&CS::Reserved2_22, QStringLiteral("00000")};

    // Bill copies: 1 to 9, the first digit of the number typed.
    const double c = LibFun01::Val(st.copies);
    // A value of 3.7 gives "3", 0 and -2 give "1", and 25 gives "1" with copiesOutOfRange set, so
    // the caller can tell the user. The test against 9 must come first, or the first digit of 25
    // would be stored as 2 copies.
    QString copies = QStringLiteral("1");
    if (c > 9)
        a.copiesOutOfRange = true;
    else if (c > 1)
        copies = QString::number(c).trimmed().left(1);
    a.billCopies = copies.toInt();
    writes << Write{&CS::BillCopies, copies};

    // Res1 writes go before the others, and within a field the lower position goes first. The sort
    // is stable, so two writes at the same position keep the order in which they were gathered and
    // the later one is put last.
    std::stable_sort(writes.begin(), writes.end(), [](const Write& x, const Write& y) {
        if (x.option->field != y.option->field)
            return x.option->field == CS::Field::Res1;
        return x.option->position < y.option->position;
    });
    // A short res2 is filled with blanks and not with zeros, so a position without a write does
    // not read as the answer "0". A longer one is left as it is.
    if (a.strings.res2.size() < 17)
        a.strings.res2 = a.strings.res2.leftJustified(17, u' ');
    for (const Write& w : writes)
        a.strings.put(*w.option, w.value);
    // The same tick has already gone into the strings as a character; this number is for the
    // running program, which save updates.
    a.noEditPass = st.ticked.value(QStringLiteral("chkEditPass")) ? 1 : 0;
    return a;
}

// A company may lack either row. The flags tell a missing row from one whose texts are empty,
// which the texts alone cannot show.
Stored loadPrint(const QSqlDatabase& cnSet, int companyId)
{
    Stored s;
    QSqlQuery q =
        db::exec(cnSet, QStringLiteral("Select Cap1, Cap2 from PrdNoCap where NewId = ?"), {companyId});
    if (q.next()) {
        s.hasCaptions = true;
        s.cap1 = q.value(0).toString();
        s.cap2 = q.value(1).toString();
    }
    QSqlQuery p = db::exec(cnSet, QStringLiteral("Select PrintName, LocFldr from PrintSet where NewId = ?"),
                           {companyId});
    if (p.next()) {
        s.hasPrintSet = true;
        s.printer = p.value(0).toString();
        s.folder = p.value(1).toString();
    }
    return s;
}

QStringList headingLines(const QSqlDatabase& cnSet, int companyId, int docId)
{
    // Five empty entries are made up front, so a caller can index all five lines even when the
    // company has no heading for this document.
    QStringList lines(5);
    QSqlQuery q =
        db::exec(cnSet,
                 QStringLiteral("Select Line1, Line2, Line3, Line4, Line5 from RptHead where NewId = ? "
                                "And DocId = ?"),
                 {companyId, docId});
    if (q.next()) {
        for (int i = 0; i < 5; ++i)
            lines[i] = q.value(i).toString();
    }
    return lines;
}

namespace {

Documents::Refusal settingsRefusal(const QString& text, Tab tab, const QString& control)
{
    Documents::Refusal r = Documents::Refusal::with(Documents::Refusal::Icon::Critical, text,
                                                    QStringLiteral("Message"), control);
    // The tab travels as a plain number beside the control's name, so a window can bring up the
    // right page as well as the field.
    r.tab = static_cast<int>(tab);
    return r;
}

} // namespace

// Returns at the first check that fails, and gives an empty refusal when both pass. save does not
// call it and stores what it is given, so it has to run beforehand.
Documents::Refusal validate(const State& st, const PrintValues& print)
{
    // The printer may stay unchosen (a machine without one): the print that needs it says so.
    if (st.round && st.roundStyle == 0)
        return settingsRefusal(QStringLiteral("Please select the method of rounding."), Tab::General,
                               QStringLiteral("CboRndStyle"));
    // One space anywhere refuses the name, also at its start or end. An empty name has none and
    // passes.
    if (print.printer.contains(u' '))
        return settingsRefusal(
            QStringLiteral(
                "Printer Name contains spaces. \nSelect another printer OR Change name of printer using "
                "printer properties."),
            Tab::Printer, QStringLiteral("CboPrinter"));
    return {};
}

namespace {

// Writes its tables in one transaction, each by the same pattern: update the row if it exists,
// else add it. A repeated save therefore adds no second row for the company or, in RptHead, for
// the company and document.
void saveCaptionsPrintAndHeading(const QSqlDatabase& cnSet, int companyId, const PrintValues& p)
{
    db::Transaction tx(cnSet);
    // The blank is added before the cut: an empty caption is stored as one space, "Colour" as
    // seven characters, and a caption of 30 characters keeps its text without the blank.
    const QString cap1 = QString(p.cap1 + u' ').left(30);
    const QString cap2 = QString(p.cap2 + u' ').left(30);
    if (db::exists(cnSet, QStringLiteral("Select 1 from PrdNoCap where NewId = ?"), {companyId})) {
        db::exec(cnSet, QStringLiteral("Update PrdNoCap set Cap1 = ?, Cap2 = ? where NewId = ?"),
                 {cap1, cap2, companyId});
    } else {
        KeyedRows::add(cnSet, QStringLiteral("PrdNoCap"), QStringLiteral("PrdNoCapId"),
                       {QStringLiteral("NewId"), QStringLiteral("Cap1"), QStringLiteral("Cap2")},
                       {companyId, cap1, cap2}, QStringLiteral("Settings"));
    }
    // PrintExt1 is set to empty text by the update as well as the insert, so nothing an existing
    // row held there remains.
    if (db::exists(cnSet, QStringLiteral("Select 1 from PrintSet where NewId = ?"), {companyId})) {
        db::exec(
            cnSet,
            QStringLiteral("Update PrintSet set PrintName = ?, LocFldr = ?, PrintExt1 = '' where NewId = ?"),
            {p.printer, p.folder, companyId});
    } else {
        KeyedRows::add(cnSet, QStringLiteral("PrintSet"), QStringLiteral("PrintSetId"),
                       {QStringLiteral("NewId"), QStringLiteral("PrintName"), QStringLiteral("LocFldr"),
                        QStringLiteral("PrintExt1")},
                       {companyId, p.printer, p.folder, QStringLiteral("")}, QStringLiteral("Settings"));
    }
    // Without a positive docId no heading is written, and the stored headings stay untouched.
    if (p.docId > 0) {
        db::Params lines;
        // Five values are gathered whatever p.lines holds, as value gives an empty text past the
        // end, because both statements below have five places to fill. Each line is cut to 100
        // characters.
        for (int i = 0; i < 5; ++i)
            lines << p.lines.value(i).left(100);
        if (db::exists(cnSet, QStringLiteral("Select 1 from RptHead where NewId = ? And DocId = ?"),
                       {companyId, p.docId})) {
            // The parameters follow the question marks: the five lines first, then company and
            // document.
            db::exec(
                cnSet,
                QStringLiteral("Update RptHead set Line1 = ?, Line2 = ?, Line3 = ?, Line4 = ?, Line5 = ? "
                               "where NewId = ? And DocId = ?"),
                lines + db::Params{companyId, p.docId});
        } else {
            // Here the keys come first, document before company, to match the column list. Both
            // are plain numbers, so swapping them would raise no type error and would file the
            // heading under the wrong company and document.
            KeyedRows::add(cnSet, QStringLiteral("RptHead"), QStringLiteral("RptHeadId"),
                           {QStringLiteral("DocId"), QStringLiteral("NewId"), QStringLiteral("Line1"),
                            QStringLiteral("Line2"), QStringLiteral("Line3"), QStringLiteral("Line4"),
                            QStringLiteral("Line5")},
                           db::Params{p.docId, companyId} + lines, QStringLiteral("Settings"));
        }
    }
    tx.commit();
}

// Makes sure the company has product fields 6 and 7 under these names. An existing field is
// renamed and its PrdFldValId set to '0' on each save, so a change made to either elsewhere does
// not outlast the next save.
void saveCodeRangeFields(const QSqlDatabase& cnMaster, int companyId)
{
    db::Transaction tx(cnMaster);
    const std::pair<int, const char*> fields[] = {{6, "Start product code"}, {7, "End product code"}};
    for (const auto& [id, name] : fields) {
        const QString fieldName = QString::fromLatin1(name);
        if (db::exists(cnMaster, QStringLiteral("Select 1 from PrdFld where PrdFldId = ? and NewId = ?"),
                       {id, companyId})) {
            db::exec(
                cnMaster,
                QStringLiteral(
                    "Update PrdFld set PrdFldName = ?, PrdFldValId = '0' where PrdFldId = ? and NewId = ?"),
                {fieldName, id, companyId});
        } else {
            // Inserted directly because the id is fixed here, 6 or 7, whereas KeyedRows::add is
            // given only the name of the key column and returns the id.
            db::exec(
                cnMaster,
                QStringLiteral(
                    "Insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) values (?, ?, ?, '0')"),
                {id, companyId, fieldName});
        }
    }
    // Both fields are committed together, so a failure on the second undoes the first.
    tx.commit();
}

} // namespace

// An exception in one step skips the ones after it: if the captions fail, the settings row and its
// two globals are already in force, while strLocFldr and the code range fields keep their old
// values. Saving again is then enough, since each step updates the rows it finds instead of adding
// more.
Applied save(const QSqlDatabase& cnSys, const QSqlDatabase& cnSet, const QSqlDatabase& cnMaster,
             int companyId, const State& state, const PrintValues& print)
{
    // Returned as it stands when the company has no settings row; the two globals are then left
    // alone.
    Applied a;
    {
        // A company without its row saves only the tables below.
        db::Transaction tx(cnSys);
        const bool hasRow =
            db::exists(cnSys, QStringLiteral("Select 1 from NewMst where NewId = ?"), {companyId});
        if (hasRow) {
            // The strings are loaded inside the transaction that saves them, so the characters
            // toStrings leaves alone come from the stored row and not from what a window read
            // earlier.
            a = toStrings(state, CS::load(cnSys, companyId));
            CS::save(cnSys, companyId, a.strings);
        }
        tx.commit();
        // The globals change only after the commit. If the commit throws, the running program
        // keeps the values it had, in step with the stored row.
        if (hasRow) {
            g().intBillCopies = a.billCopies;
            g().intNoEditPass = a.noEditPass;
        }
    }
    saveCaptionsPrintAndHeading(cnSet, companyId, print);
    // Set once the folder is committed, and also for a company without a settings row, since the
    // folder is kept in PrintSet.
    g().strLocFldr = print.folder;
    saveCodeRangeFields(cnMaster, companyId);
    return a;
}

} // namespace PrdSetStore
