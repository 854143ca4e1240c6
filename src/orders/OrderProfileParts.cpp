/*
 * Builds an entry-engine profile from a variant of the family and its document kind, and turns a
 * profile's document back into the order that ChallanStore checks and saves. familyProfile comes
 * first, since orderProfileKeys needs the kind it puts into the profile. orderProfileBoxes gives a
 * header box the name of its stored column and orderProfileOrder finds the header field by that
 * same name, so the two tables must agree. Boxes and footer charges are paired with their values
 * by position. Some hooks keep a reference to the variant, which must therefore outlive the
 * profile.
 */
#include "OrderProfileParts.h"

#include "ChallanStore.h"
#include "OrderFrame.h"
#include "OrderGridRules.h"

#include <QRegularExpressionValidator>

namespace Orders {

using Entry::ChargeBase;
using Entry::ChargeKind;

// Finds the engine's key for a grid column by comparing its number with the places in the
// variant's figure columns; the first match wins.
QString orderProfileKey(const Variant& v, int number)
{
    const FigureColumns& at = v.at;
    // Serial, code and name stand at 0, 1 and 2 in every variant; the other places come from the
    // variant. The unit name has no place of its own and is taken as the column after the
    // quantity, if the variant has a unit: 3 + 1 = 4 on a sales order. On the challan of kind 171,
    // which has no unit, the entry becomes -1 and column 4 stays the rate.
    const QList<QPair<int, QLatin1StringView>> keys{{0, Entry::kSerialKey},
                                                    {1, Entry::kCodeKey},
                                                    {2, Entry::kNameKey},
                                                    {at.qty, Entry::kQtyKey},
                                                    {at.unitId >= 0 ? at.qty + 1 : -1, Entry::kUnitNameKey},
                                                    {at.rate, Entry::kRateKey},
                                                    {at.amount, Entry::kAmountKey},
                                                    {at.discRate, Entry::kDiscRateKey},
                                                    {at.discValue, Entry::kDiscValueKey},
                                                    {at.total, Entry::kTotalKey},
                                                    {at.productId, Entry::kProductKey},
                                                    {at.stock, Entry::kBalanceKey},
                                                    {at.unitId, Entry::kUnitKey},
                                                    {at.taxClassId, Entry::kTaxCodeKey},
                                                    {at.taxRate, kOrderTaxRateKey}};
    // An absent figure has place -1, so a column number of 0 or more can't match it.
    for (const auto& [place, key] : keys) {
        if (place == number)
            return QString(key);
    }
    // Columns without an entry get an empty key, such as the extra quantity (4) and the tax value
    // (13) of the challan of kind 10.
    return {};
}

// Makes one profile column per kind column in the same order, so an index into one list fits the
// other. The load and write rules are not copied; they stay with the kind.
QList<Entry::ProfileColumn> orderProfileColumns(const Entry::DocumentKind& kind, const Variant& v)
{
    QList<Entry::ProfileColumn> columns;
    for (const Entry::ItemColumn& c : kind.columns) {
        Entry::ProfileColumn p;
        p.key = orderProfileKey(v, c.grid.number);
        // The tax class list of the challan and the quotation is the line's tax kind.
        if (c.grid.objectName == QLatin1String("cmbPrdTax"))
            p.key = QString(Entry::kTaxKindKey);
        p.caption = c.grid.caption;
        p.width = c.grid.width;
        p.editor = c.grid.editor;
        p.rule = c.grid.rule;
        p.decimals = c.grid.decimals;
        p.stored = c.stored;
        p.figure = c.figure;
        p.field = c.field;
        columns << p;
    }
    return columns;
}

Entry::ProfileCharge orderProfileCharge(ChargeKind kind, const char* caption, ChargeBase base, int sign,
                                        const char* rateName, const char* valueName)
{
    Entry::ProfileCharge c;
    c.kind = kind;
    c.caption = QLatin1String(caption);
    c.base = base;
    c.sign = sign;
    c.rateName = QLatin1String(rateName);
    c.valueName = QLatin1String(valueName);
    return c;
}

// Gathers what the store needs from the document on screen. The profile says what each value
// means, the document holds the values.
OrderStore::Order orderProfileOrder(const Entry::Profile& p, const Entry::ProfileDocument& d)
{
    OrderStore::Order o;
    o.id = d.id;
    o.loaded = d.loaded;
    o.identity = d.identity;
    o.partyId = d.partyId;
    ChallanStore::Header& h = o.header;
    using Header = ChallanStore::Header;
    const QList<QPair<const char*, QString Header::*>> texts{{"PONo", &Header::orderNo},
                                                             {"DispThrough", &Header::dispThrough},
                                                             {"DispDocNo", &Header::dispDocNo},
                                                             {"Destination", &Header::destination},
                                                             {"TermsDelevary", &Header::termsDelivery},
                                                             {"FreightVal", &Header::freightValue},
                                                             {"BillNo", &Header::billNo}};
    const QList<QPair<const char*, QDate Header::*>> dates{{"PODate", &Header::orderDate},
                                                           {"DispDocDate", &Header::dispDocDate},
                                                           {"BillDate", &Header::billDate}};
    // Box i belongs to value i. Matching by stored column name lets a form show its boxes in any
    // order; a name found in neither table nor equal to FreightType is skipped without notice.
    for (int i = 0; i < p.headerBoxes.size(); ++i) {
        const QString& stored = p.headerBoxes[i].stored;
        // A missing value reads as an invalid variant, which becomes an empty text or a null date
        // below.
        const QVariant value = d.boxValues.value(i);
        for (const auto& [column, field] : texts) {
            if (stored == QLatin1String(column))
                h.*field = value.toString();
        }
        for (const auto& [column, field] : dates) {
            if (stored == QLatin1String(column))
                h.*field = value.toDate();
        }
        // The freight type is kept by its choice's text.
        if (stored == QLatin1String("FreightType"))
            for (const Entry::ProfileChoice& c : p.headerBoxes[i].choices)
                if (c.value == value.toInt())
                    h.freightType = c.text;
    }
    h.narration = d.narration;
    // Without due days the header keeps its default due fields.
    if (p.dueDays) {
        h.dueDays = d.dueDays;
        h.dueDate = d.identity.dueDate;
        h.dueDateShown = d.dueDateShown;
    }
    // Figures go to the store as text with two decimals and no grouping: 12.5 becomes "12.50".
    auto money = [](double v) { return QString::number(v, 'f', 2); };
    // Rates and values run parallel to the profile's footer charges. Each case fills one pair of
    // header fields, so of two charges landing in the same case the later would overwrite the
    // earlier.
    for (int i = 0; i < p.footer.size(); ++i) {
        const QString rate = money(d.footer.rates.value(i));
        const QString value = money(d.footer.values.value(i));
        switch (p.footer[i].kind) {
        case ChargeKind::Discount:
            h.discRate = rate;
            h.discValue = value;
            break;
        case ChargeKind::Tax:
            h.taxRate = rate;
            h.taxValue = value;
            break;
        case ChargeKind::AddOther:
            h.addOtherRate = rate;
            h.addOtherValue = value;
            break;
        default: // the less-other pair, or the second discount kept in it
            h.lessOtherRate = rate;
            h.lessOtherValue = value;
            break;
        }
    }
    h.round = money(d.footer.round);
    o.lines = d.lines;
    o.net = money(d.footer.net);
    o.gross = money(d.footer.gross);
    return o;
}

Entry::ProfileHeaderBox orderProfileBox(const char* name, const char* label, const char* caption,
                                        const char* stored, bool date)
{
    Entry::ProfileHeaderBox b;
    b.name = QLatin1String(name);
    b.label = QLatin1String(label);
    b.caption = QLatin1String(caption);
    b.stored = QLatin1String(stored);
    b.date = date;
    return b;
}

// The family's own key rules: the product first, then a quantity above nothing (information boxes,
// where the orders' engine rules warn).
void orderProfileKeys(Entry::Profile& p, const Variant& v)
{
    // The variant is held by reference, so it must be one that lives on, like the static entries
    // of variants(). The kind is a shared pointer copied now, so it must already be set in the
    // profile.
    p.canType = [&v, kind = p.kind](const QStringList& cells, int column) {
        // The range test comes before the index into the columns; a column outside the grid or not
        // editable is refused without a message.
        if (column < 0 || column >= kind->columns.size() || !kind->columns[column].grid.editable)
            return Documents::Refusal::silent();
        return OrderGridRules::typingCells(v, cells, column);
    };
}

// The family's store under a challan form or the goods received note: its checks and save, and
// its guard of a document a bill (or a purchase voucher) was made from: Edit and Delete are
// refused, the delete asks again under its lock.
void challanStoreHooks(Entry::Profile& p, const Variant& v)
{
    // Copied by value, so the two guards below do not depend on the variant's lifetime.
    const int docId = v.docId;
    p.checkSave = [&v](const Entry::Profile& profile, const Entry::ProfileDocument& doc) {
        return ChallanStore::check(v, orderProfileOrder(profile, doc));
    };
    // Converts the document afresh at save time, so the store gets the values passed to this call,
    // not those seen by the check.
    p.saveDocument = [](const Entry::Profile& profile, const Entry::Connections& cn,
                        const Entry::Context& ctx, const Entry::DocumentKind& kind,
                        const Entry::ProfileDocument& doc) {
        return ChallanStore::save(cn, ctx, kind, orderProfileOrder(profile, doc));
    };
    p.changeRefusal = [docId](const QSqlDatabase& cnYear, qint64 id, bool deleting) {
        return ChallanStore::usedRefusal(
            cnYear, docId, id, deleting ? ChallanStore::Change::Delete : ChallanStore::Change::Edit);
    };
    p.checkDelete = [docId](const QSqlDatabase& cnYear, qint64 id) {
        return ChallanStore::usedRefusal(cnYear, docId, id, ChallanStore::Change::Delete);
    };
}

// Follows the order of headerBoxes; a box whose name is not in the table is left out of the
// profile.
QList<Entry::ProfileHeaderBox> orderProfileBoxes(int docId)
{
    static const QList<QPair<const char*, const char*>> stored{{"TxtOrderNo", "PONo"},
                                                               {"DTPOrderDate", "PODate"},
                                                               {"TxtDispDocNo", "DispDocNo"},
                                                               {"DTPDispDocDate", "DispDocDate"},
                                                               {"TxtDispTrue", "DispThrough"},
                                                               {"TxtDestination", "Destination"},
                                                               {"TxtTermDelevary", "TermsDelevary"},
                                                               {"CmbFrieghtType", "FreightType"},
                                                               {"TxtFrieghtValue", "FreightVal"},
                                                               {"TxtBillNo", "BillNo"},
                                                               {"DTPBillDate", "BillDate"}};
    QList<Entry::ProfileHeaderBox> boxes;
    for (const HeaderBox& b : headerBoxes(docId)) {
        for (const auto& [name, column] : stored) {
            if (b.name != QLatin1String(name))
                continue;
            Entry::ProfileHeaderBox box;
            box.name = b.name;
            // The label's name swaps the three-letter prefix for Lbl: TxtBillNo gives LblBillNo,
            // DTPOrderDate gives LblOrderDate.
            box.label = QStringLiteral("Lbl") + b.name.mid(3);
            box.caption = b.label;
            box.stored = QLatin1String(column);
            box.date = b.name.startsWith(QLatin1String("DTP"));
            // A length of 0 or less leaves the profile box's default limit in place.
            if (b.maxLength > 0)
                box.maxLength = b.maxLength;
            box.number = b.filter == KeyFilter::Figure;
            box.hidden = b.hidden;
            // The freight type is kept by its choice's number.
            if (b.name.startsWith(QLatin1String("Cmb")))
                box.choices = {{QStringLiteral("To Pay"), 1}, {QStringLiteral("Paid"), 2}};
            boxes << box;
        }
    }
    return boxes;
}

Entry::Profile familyProfile(const Variant& v, Entry::DocumentKind kind)
{
    Entry::Profile p;
    p.docId = v.docId;
    p.formName = QLatin1String(v.formName);
    p.caption = QLatin1String(v.caption);
    // The kind is moved into shared, constant storage here; the lines below must read it through
    // p.kind, as the parameter has been emptied.
    p.kind = std::make_shared<const Entry::DocumentKind>(std::move(kind));
    p.store = p.kind->store;
    p.columns = orderProfileColumns(*p.kind, v);
    p.headerFields = {QStringLiteral("txtRmk")};
    p.addPartyGroup = v.newPartyGroup;
    return p;
}

// Limits the characters of a charge box to digits, point and slash. A minus can't be typed, and an
// empty box is accepted.
void chargesTakeFiguresOnly(Entry::Profile& p)
{
    p.chargeFilter = [](QObject* box) {
        // The box becomes the validator's parent, so Qt deletes the validator with it.
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./]*")), box);
    };
}

} // namespace Orders
