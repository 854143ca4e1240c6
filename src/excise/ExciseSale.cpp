/*
 * Builds the profile that drives the sales invoice entry window (its grid columns, header boxes,
 * footer charges, messages and callbacks) and registers it with the shared entry form. The profile
 * is mostly data; behaviour enters through its callbacks, which hand the work to the line, grid,
 * order, save and bill modules. A product entered on a line goes through the RG entry picker,
 * whose choice is written into the line's cells by position, so the column list and the grid's
 * index constants have to agree. Connections and the open company and year are read from g() when
 * a callback runs, not when the profile is built. On opening, the profile is built a second time
 * with the rate places found in the settings.
 */
#include "ExciseSale.h"

#include "ExciseSaleBill.h"
#include "ExciseSaleGrid.h"
#include "ExciseSaleLine.h"
#include "ExciseSaleOrder.h"
#include "ExciseSaleSave.h"
#include "FormErrors.h"
#include "Globals.h"
#include "InvoiceSettings.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "LibRG.h"
#include "Msg.h"
#include "OpeningSettings.h"
#include "ProfileRegistry.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmPrdNoQty.h"

namespace ExciseSale {

namespace {

using Documents::CellRule;
using Documents::EditorKind;
using Documents::ItemLine;
using Entry::LoadRule;
using Entry::ProfileColumn;
using Field = Documents::LineCalc::Field;
using namespace ExciseSaleGrid;

// A cell kept as text: stored as it is (or not stored) and never typed.
ProfileColumn exciseSaleText(const char* key, const char* caption, int width, const char* stored,
                             LoadRule load = LoadRule::Stored, EditorKind editor = EditorKind::None)
{
    return {.key = QLatin1String(key),
            .caption = QLatin1String(caption),
            .width = width,
            .editor = editor,
            .stored = QLatin1String(stored),
            .load = load};
}

// The line's packing method, chosen from the packing master (all of its methods, by name); its
// TypeId kept in the hidden packing column and shown again by its name.
ProfileColumn exciseSalePack()
{
    // The visible cell has no stored column and no load rule of its own; what is saved is the
    // TypeId in packId. The name lookup compares against an upper-cased, trimmed PackType, so the
    // value bound to it must be in that form. Names that differ only by case or outer spaces
    // resolve to the lowest TypeId.
    ProfileColumn pack = exciseSaleText("pack", "Pack Method", 90, "", LoadRule::None);
    pack.masterList = Entry::ProfileMasterList{
        .texts = QStringLiteral("select PackType from PackMst where trim(coalesce(PackType, '')) <> '' "
                                "order by PackType, TypeId"),
        .keyOf = QStringLiteral("select TypeId from PackMst where upper(trim(PackType)) = ? "
                                "order by TypeId limit 1"),
        .textOf = QStringLiteral("select PackType from PackMst where TypeId = ?"),
        .keyColumn = QStringLiteral("packId"),
        .notFound = QStringLiteral("Packing Method does not found in Packing Master"),
        .notFoundTitle = QStringLiteral("Validation Message")};
    return pack;
}

// A hidden figure of the line: kept as its cell holds it and stored as a number (a blank as 0),
// never as text in the line's numeric column, where a register would add it as text.
ProfileColumn exciseSaleKeptFigure(const char* key, const char* stored)
{
    // The stored column's name doubles as the caption, which a column of width 0 does not show.
    ProfileColumn c = exciseSaleText(key, stored, 0, stored);
    c.rule = CellRule::Trimmed;
    return c;
}

// The order of this list is part of the contract: line cells are reached by position elsewhere
// (kRate, kColumns), so adding, dropping or moving a column means changing those constants with
// it.
QList<ProfileColumn> exciseSaleColumns(int places)
{
    // The shared helper takes no number of places here, so the rate's are set afterwards; the
    // other figure columns keep the helper's own.
    ProfileColumn rate = Entry::figureColumn("rate", "Rate", "Rate", &ItemLine::rate, Field::Rate, 75);
    rate.decimals = places;
    // Built with the text helper but typed by the user: the Amount editor passed here replaces the
    // helper's default of None.
    ProfileColumn nos = exciseSaleText("nos", "Nos.", 50, "ArtNo", LoadRule::Stored, EditorKind::Amount);
    nos.rule = CellRule::Fixed;
    // The duty columns pass std::nullopt where quantity, rate, amount and cess name a calculation
    // field. The purchase, available and spare cells have neither a stored column nor a load rule,
    // so they are working cells that must be filled by code after a document is loaded.
    return Entry::productColumns(80, "Prod Name", 200) +
           QList<Entry::ProfileColumn>{
               nos,
               exciseSalePack(),
               Entry::figureColumn("qty", "Qty", "Qty", &ItemLine::qty, Field::Qty, 70),
               {.key = "unit", .caption = "Unit", .width = 50, .load = LoadRule::UnitName},
               rate,
               Entry::figureColumn("amount", "Value", "", &ItemLine::amount, Field::Amount, 85),
               exciseSaleKeptFigure("disc1Rate", "Disc1Rate"),
               exciseSaleKeptFigure("disc1Val", "Disc1Val"),
               exciseSaleKeptFigure("disc2Rate", "Disc2Rate"),
               exciseSaleKeptFigure("disc2Val", "Disc2Val"),
               Entry::figureColumn("exRate", "Exice Rate", "ExRate", &ItemLine::exciseRate, std::nullopt, 70),
               Entry::figureColumn("exPerUnit", "Ex Duty Per Unit", "ExPUnit", &ItemLine::exPerUnit,
                                   std::nullopt, 115),
               Entry::figureColumn("exTotal", "Ex Duty Total", "ExVal", &ItemLine::exciseVal, std::nullopt,
                                   95),
               Entry::figureColumn("cessRate", "Edu.Cess Rate", "EduRate", &ItemLine::ecRate, Field::EcRate,
                                   100),
               Entry::figureColumn("cessVal", "Edu.Cess Value", "EduVal", &ItemLine::ecVal, Field::EcVal,
                                   105),
               exciseSaleText("entry", "Entry No.", 65, "RgEntNo"),
               exciseSaleText("page", " Page No", 65, "RgPgNo"),
               {.key = "prdId", .caption = "prdId", .width = 0, .rule = CellRule::Whole, .stored = "PrdId"},
               exciseSaleText("purchase", "", 0, "", LoadRule::None),
               exciseSaleText("available", "", 0, "", LoadRule::None),
               {.key = "unitId",
                .caption = "unitId",
                .width = 0,
                .rule = CellRule::Whole,
                .stored = "UnitId"},
               exciseSaleText("spare", "", 0, "", LoadRule::None),
               {.key = "packId",
                .caption = "packId",
                .width = 0,
                .rule = CellRule::Whole,
                .stored = "PackId"},
               Entry::figureColumn("total", "", "", &ItemLine::totAmount, std::nullopt, 0),
           };
}

// The product chosen for a line: the picker of its RG entries; Cancel takes the line away.
bool exciseSalePick(const Entry::Profile::LineStart& s, QStringList& cells, int places)
{
    const Globals& g0 = g();
    const QDate date = s.identity.date;
    // Declared outside the try block so that the choice outlives the picker, which is destroyed
    // when the block ends.
    ExciseSaleRows::Picked picked;
    try {
        // The same date is given for both ends of the range, so the figure handed to the picker is
        // the product's stock as of the document's own date.
        const double stock = LibRG::GetProductStock(date, date, s.prdId, g0.cnYear, QStringLiteral("CL"),
                                                    g0.intCompId, g0.intYearId);
        frmPrdNoQty picker(s.window);
        // The entry numbers used on the document's other lines go in as well, with the current row
        // left out, so a line being chosen again does not count its own entry among them.
        picker.showPrdNoQty(g0.cnYear, g0.cnMaster, s.prdId, date, s.documentId, stock,
                            otherEntryNos(s.lines, s.row));
        // Nothing has been written to the cells yet, so a cancelled pick leaves them as they came
        // in.
        if (!picker.run())
            return false;
        picked = picker.picked();
    } catch (const db::DbError& e) {
        // A failed read is reported here and then ends like a cancel: the caller sees false in
        // both cases, and the exception does not reach the entry form.
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(RG entry) "));
        return false;
    }
    // The resize has to come before any indexed access, since a shorter row would be read past its
    // end. It pads the row with empty strings.
    cells.resize(kColumns);
    // The rate already in the cell is brought to the profile's places first; takePicked then works
    // on a row whose rate text is in the expected format.
    cells[kRate] = LibFun01::FormatNumber(NumberText::leadingNumber(cells[kRate]), places);
    takePicked(picked, places, cells);
    return true;
}

} // namespace

Entry::Profile profile(int rateDecimals)
{
    // Zero or a negative number means no usable setting and falls back to 2, so 3 gives 3 places
    // while 0 gives 2. The same value goes to the rate column, the line calculation and the
    // picker, which keeps their rounding alike.
    const int places = rateDecimals > 0 ? rateDecimals : 2;
    using Entry::ChargeBase;
    using Entry::ChargeKind;
    Entry::Profile p;
    p.docId = kDocId;
    p.formName = QStringLiteral("FrmSales");
    p.caption = QStringLiteral("Sales Invoice");
    p.store.mdlId = 3;
    p.columns = exciseSaleColumns(places);
    p.headerFields = {QStringLiteral("txtRmk")};
    p.dueDays = true;
    p.defaults.mainAccount = 2;
    // Each choice is numbered by its place in the list, from 1: the first name gets 1, the third
    // gets 3. Inserting a name in the middle would shift the numbers of those after it.
    p.taxKinds.clear();
    const QStringList types = ExciseSaleBill::taxTypeNames();
    for (int i = 0; i < types.size(); ++i)
        p.taxKinds << Entry::ProfileChoice{types[i], i + 1};
    const auto text = [](const char* name, const char* label, const char* caption, const char* stored,
                         int length = 50) {
        return Entry::ProfileHeaderBox{.name = QLatin1String(name),
                                       .label = QLatin1String(label),
                                       .caption = QLatin1String(caption),
                                       .stored = QLatin1String(stored),
                                       .maxLength = length};
    };
    const auto date = [](const char* name, const char* label, const char* caption, const char* stored) {
        return Entry::ProfileHeaderBox{.name = QLatin1String(name),
                                       .label = QLatin1String(label),
                                       .caption = QLatin1String(caption),
                                       .stored = QLatin1String(stored),
                                       .date = true,
                                       .maxLength = 0};
    };
    // Kept apart from the list because it needs a second stored value: the typed number goes to
    // PONo and the box's tag to LinkId.
    Entry::ProfileHeaderBox orderBox = text("TxtOrdNo", "LblOrdNo", "Order No", "PONo", 20);
    orderBox.tagStored = QStringLiteral("LinkId");
    // The two time boxes are plain text limited to 5 characters, room for a time such as 09:30;
    // their dates are separate boxes.
    p.headerBoxes = {orderBox,
                     date("DTPOrdDate", "LblOrdDate", "Order Date", "PODate"),
                     text("txtDCNo", "LblDCNo", "DC No", "DcNo", 20),
                     date("DTPDCDate", "LblDCDate", "DC Date", "DcDate"),
                     text("TxtDispThru", "LblDispThru", "Dispatch Through", "DispThrough"),
                     text("TxtDestination", "LblDestination", "Destination", "Destination"),
                     text("txtVehNo", "LblVehNo", "Vehicle No", "VehNo"),
                     text("txtLRNo", "LblLRNo", "LR No", "LRNo"),
                     date("DTPLRDate", "LblLRDate", "LR Date", "LRDate"),
                     text("TxtTnpt", "LblTnpt", "Transport", "TPTName"),
                     text("DTPIsuTime", "LblIsuTime", "Time of issue of goods", "IssTime", 5),
                     date("DTPIsuDate", "LblIsuDate", "Date of issue of goods", "IssDate"),
                     text("DTPRemTime", "LblRemTime", "Time of removal of goods", "RemvTime", 5),
                     date("DTPRemDate", "LblRemDate", "Date of removal of goods", "RemvDate")};
    p.addPartyGroup = 4;
    p.line.taxPlace = 1;
    p.grid.productFirst = QString(Entry::kGridProductFirst);
    p.grid.quantityFirst = true;
    p.grid.amountFirst = true;
    p.grid.startQuantity = QStringLiteral("1");
    p.grid.rateKind = 2;
    p.grid.totalNotAboveZero = QStringLiteral("Amount should not be zero.");
    p.lastTyped = QStringLiteral("cessVal");
    // The discount has to stay first, because the other three take the amount after the first
    // charge as their base. With a gross of 1000 and a discount of 100, VAT, freight and service
    // charges each start from 900, and none of them enters another's base. The last number is the
    // sign with which the charge enters the net.
    p.footer = {{ChargeKind::Discount, QStringLiteral("Discount"), ChargeBase::Gross, -1},
                {ChargeKind::Tax, QStringLiteral("VAT"), ChargeBase::AfterFirst, +1},
                {ChargeKind::AddOther, QStringLiteral("Freight/ Transport"), ChargeBase::AfterFirst, +1},
                {ChargeKind::Surcharge, QStringLiteral("Service Charges"), ChargeBase::AfterFirst, +1}};
    p.roundNet = true;
    p.roundCaption = QStringLiteral("Round up");
    p.taxKindCaption = QStringLiteral("Sales Ta&x Type");
    p.numbering.askNew = QStringLiteral("Do you want to add new Sales bill?");
    p.stockSwitch = Entry::StockSwitch::Always;
    p.posting = {.stock = true,
                 .accounts = true,
                 .billWise = true,
                 .side = Entry::Side::Sale,
                 .definitionKind = kDocId};
    p.messages.lineZero = QStringLiteral("Value should not be zero.");
    p.messages.grossZero = QStringLiteral("The gross value of voucher is zero.");
    p.messages.dueBeforeDate =
        QStringLiteral("The due date should be greather than or equal to document date");
    p.messages.confirmDelete = QStringLiteral("Are you sure you want to delete this sales invoice?");
    p.messages.deleted = QStringLiteral("Data has been deleted successfully");
    p.messages.deletedTitle = QStringLiteral("Informative message");
    // The places are captured by value because the callback outlives this function; a reference to
    // the local would dangle.
    p.enterLine = [places](Field field, const ItemLine& before, double typed, int) {
        return ExciseSaleLine::enter(field, before, typed, places);
    };
    p.acceptProduct = duplicateRefusal;
    p.takeLine = [places](const Entry::Profile::LineStart& s, QStringList& cells) {
        return exciseSalePick(s, cells, places);
    };
    p.shownLines = [](const QSqlDatabase& cnYear, qint64, const QDate& date, QList<QStringList>& lines) {
        completeShown(cnYear, date, lines);
    };
    // Captions and label names are parallel lists matched by position, so a note added to one
    // needs its partner in the other.
    p.noteCaptions = {QStringLiteral("Supplier name"), QStringLiteral("Invoice No & Date"),
                      QStringLiteral("Total Excise amount"), QStringLiteral("Total Edu Cess")};
    p.noteNames = {QStringLiteral("lblSupp"), QStringLiteral("lblInvDate"), QStringLiteral("lblExAmt"),
                   QStringLiteral("lblTotEDuCess")};
    p.notes = [](const QList<QStringList>& lines, int current) {
        try {
            return notes(g().cnYear, g().cnMaster, lines, current);
        } catch (const db::DbError&) {
            // A database error gives an empty list without a message, so a failed lookup costs the
            // notes but does not interrupt entry.
            return QStringList();
        }
    };
    p.boxLeft = [](const QString& box, const QString& text, const Entry::ProfileDocument& doc, QWidget*) {
        const Globals& s = g();
        return ExciseSaleOrder::taken(s.cnYear, s.intCompId, s.intYearId, box, text, doc);
    };
    p.checkMore = [](const Entry::ProfileDocument& doc) {
        return ExciseSaleOrder::partyRefusal(g().cnYear, doc);
    };
    p.completeSave = ExciseSaleSave::complete;
    // Works on the connection handed in, not on g().cnYear, so the removal of the issues belongs
    // to whatever transaction the caller has open there.
    p.removeInside = [](const QSqlDatabase& cnYear, qint64 id) { ExciseSaleRows::removeIssues(cnYear, id); };
    p.print = [](QWidget*, qint64 id, double) { ExciseSaleBill::PrintBill(id); };
    return p;
}

void registerForms()
{
    // The profile registered first carries the default places; the callback ignores the one it is
    // passed and builds a complete new one.
    Entry::registerProfile(profile(), [](const Entry::Profile&) {
        // The window takes the sales entry form's settings: its rate places, and a word on each
        // option the company has not chosen (the window opens all the same).
        Sales::InvoiceSettings settings;
        const Globals& s = g();
        Entry::readOpeningSettings(
            settings,
            [&] {
                return Sales::settingsFrom(
                    Sales::readSource(s.cnSet, s.cnSys, s.intCompId, s.intYearId, kDocId, 0));
            },
            Sales::missingOptionMessages, QStringLiteral("Informative message"),
            QStringLiteral("(Getsettings) "), QString(Sales::kMissingOptionTitle));
        // Built after the settings have been read, since the places are copied into the columns
        // and callbacks and a later change to the settings would not reach them.
        return profile(settings.rateDecimals());
    });
}

} // namespace ExciseSale
