#include "VariantProfile.h"

#include "CompanySettings.h"
#include "GridRows.h"
#include "ItemColumns.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "Rounding.h"
#include "db/Query.h"

#include <QRegularExpression>

#include <memory>

namespace Entry {

namespace {

// The header's rate and value columns of a charge.
struct ChargeColumns
{
    const char* rate;
    const char* value;
};

ChargeColumns variantProfileColumns(ChargeKind kind)
{
    switch (kind) {
    case ChargeKind::Discount:
        return {"DiscRate", "DiscVal"};
    case ChargeKind::Tax:
        return {"STaxRate", "STaxVal"};
    case ChargeKind::AddOther:
        return {"AddOthRate", "AddOthVal"};
    case ChargeKind::LessOther:
        break;
    }
    return {"LessOthRate", "LessOthVal"};
}

double variantProfileMoney(double value)
{
    return Documents::LineCalc::money(value);
}

// A name of the masters file by the stored key; "" when it is gone.
std::function<QString(const StoredLine&)> variantProfileName(const char* sql, const char* key)
{
    const QString query = QLatin1String(sql);
    const QString name = QLatin1String(key);
    return [query, name](const StoredLine& l) {
        return db::scalar(l.source.master, query, {l.value(name).toLongLong()}).toString();
    };
}

// A figure's cell text by its column's rule: fixed places, or rounded with its trailing zeros
// dropped.
QString variantProfileFigureText(double value, Documents::CellRule rule, int decimals)
{
    if (rule == Documents::CellRule::Trimmed)
        return QString::number(Rounding::halfAwayFromZero(value, decimals), 'f', decimals)
            .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return LibFun01::FormatNumber(value, decimals);
}

// The figures of the columns read back as stored, by cell: what a derived column works from.
QList<QPair<int, double Documents::ItemLine::*>> variantProfileReadFigures(const Profile& profile)
{
    QList<QPair<int, double Documents::ItemLine::*>> read;
    for (int i = 0; i < profile.columns.size(); ++i) {
        if (profile.columns[i].figure && profile.columns[i].load != LoadRule::Derived)
            read.append({i, profile.columns[i].figure});
    }
    return read;
}

} // namespace

int Profile::column(QLatin1StringView key) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].key == key)
            return i;
    }
    return -1;
}

DocumentKind documentKind(const Profile& profile)
{
    DocumentKind kind;
    kind.docId = profile.docId;
    kind.caption = profile.caption;
    kind.store = profile.store;
    kind.sharing = profile.numbering.sharing;
    for (int number = 0; number < profile.columns.size(); ++number) {
        const ProfileColumn& p = profile.columns[number];
        ItemColumn c;
        c.grid.number = number;
        c.grid.caption = p.caption;
        c.grid.width = p.width;
        c.grid.editor = p.editor;
        c.grid.editable = p.editor != Documents::EditorKind::None;
        c.grid.rule = p.rule;
        c.grid.decimals = p.decimals;
        c.grid.rightAligned = p.rule == Documents::CellRule::Fixed || p.rule == Documents::CellRule::Trimmed;
        c.grid.keepOnLeave = false;
        if (p.key == kNameKey) {
            c.grid.objectName = QStringLiteral("cmbPrd");
            c.grid.editor = Documents::EditorKind::List;
            c.grid.editable = true;
            c.grid.listTyped = true;
        }
        c.stored = p.stored;
        c.figure = p.figure;
        c.field = p.field;
        if (p.figure) {
            c.text = [rule = p.rule, decimals = p.decimals](double v, const Documents::LineCalcOptions&) {
                return variantProfileFigureText(v, rule, decimals);
            };
        }
        switch (p.load) {
        case LoadRule::ProductCode:
            c.load = variantProfileName("select PrdCode from PrdMst where PrdId = ?", "PrdId");
            break;
        case LoadRule::ProductName:
            c.load = variantProfileName("select PrdName from PrdMst where PrdId = ?", "PrdId");
            break;
        case LoadRule::UnitName:
            c.load = variantProfileName("select UnitSName from UnitMst where UnitId = ?", "UnitId");
            break;
        case LoadRule::Derived:
            c.derived = true;
            // Worked out again from the cells just read: amount from quantity and rate, a total
            // from the amount less the discount plus the tax.
            c.load = [read = variantProfileReadFigures(profile), figure = p.figure,
                      decimals = p.decimals](const StoredLine& l) {
                Documents::ItemLine line;
                for (const auto& [cell, f] : read)
                    line.*f = l.cell(cell);
                if (line.amount == 0)
                    line.amount = line.qty * line.rate;
                line.totAmount = line.amount - line.discValue + line.taxVal;
                return variantProfileFigureText(figure ? line.*figure : 0.0, Documents::CellRule::Fixed,
                                                decimals);
            };
            break;
        case LoadRule::None:
            c.load = [](const StoredLine&) { return QString(); };
            break;
        case LoadRule::Stored:
            break;
        }
        kind.columns << c;
    }
    const int serial = profile.column(kSerialKey);
    kind.stockColumns = {qMax(serial, 0), profile.column(kProductKey), profile.column(kQtyKey),
                         profile.column(kUnitKey), profile.column(kRateKey)};
    if (profile.column(kUnitKey) < 0)
        kind.fixedStored.append({QStringLiteral("UnitId"), 0});
    kind.posting.stock = profile.posting.stock && profile.stockSwitch != StockSwitch::Never;
    kind.posting.accounts = profile.posting.accounts;
    kind.posting.billWise = profile.posting.billWise;
    kind.posting.side = profile.posting.side;
    kind.posting.definitionKind =
        profile.posting.definitionKind > 0 ? profile.posting.definitionKind : profile.docId;
    return kind;
}

void calcFooter(const Profile& profile, const QList<Documents::ItemLine>& lines, ProfileFooter& f,
                const std::function<double(double)>& round)
{
    const int n = int(profile.footer.size());
    f.rates.resize(n);
    f.values.resize(n);
    f.gross = f.lineDiscount = f.lineTax = 0;
    for (const Documents::ItemLine& l : lines) {
        f.gross += l.totAmount;
        f.lineDiscount += l.discValue + l.disc2Val;
        f.lineTax += l.taxVal;
    }
    f.gross = variantProfileMoney(f.gross);
    f.lineDiscount = variantProfileMoney(f.lineDiscount);
    f.lineTax = variantProfileMoney(f.lineTax);
    const bool offGross = profile.attached && profile.attachedNet == AttachedNet::OffGross;
    // The charges fall on the gross, or on what is left of it once the return is taken off.
    const double charged = offGross ? variantProfileMoney(f.gross - f.attachedNet) : f.gross;
    double running = charged;
    double afterFirst = charged;
    for (int i = 0; i < n; ++i) {
        const ProfileCharge& c = profile.footer[i];
        const double base = c.base == ChargeBase::Gross        ? charged
                            : c.base == ChargeBase::AfterFirst ? afterFirst
                                                               : running;
        // The value typed keeps its figure and gives the rate; every other charge follows its rate.
        // On a base of 0 or less (everything discounted, a return above the bill) the rate has no
        // figure to follow and keeps its own.
        if (i == f.typed && !f.held) {
            if (base > 0)
                f.rates[i] = variantProfileMoney(f.values[i] * 100.0 / base);
        } else if (!f.held)
            f.values[i] = variantProfileMoney(base * f.rates[i] / 100.0);
        running += c.sign * f.values[i];
        if (i == 0)
            afterFirst = running;
    }
    running = variantProfileMoney(running);
    f.net = profile.roundNet && round ? round(running) : running;
    f.round = variantProfileMoney(f.net - running);
    f.payable = offGross ? charged : variantProfileMoney(f.net - f.attachedNet);
}

Charges charges(const Profile& profile, const ProfileFooter& f)
{
    Charges c;
    c.net = f.net;
    c.round = f.round;
    if (profile.posting.chargesFromLines) {
        c.lineDiscount = f.lineDiscount;
        c.lineTax = f.lineTax;
    }
    for (int i = 0; profile.posting.chargeLines && i < profile.footer.size() && i < f.values.size(); ++i) {
        const double v = f.values[i];
        switch (profile.footer[i].kind) {
        case ChargeKind::Discount:
            c.footerDiscount += v;
            break;
        case ChargeKind::Tax:
            c.footerTax += v;
            break;
        case ChargeKind::AddOther:
            c.addOther += v;
            break;
        case ChargeKind::LessOther:
            c.lessOther += v;
            break;
        }
    }
    return c;
}

DocumentWriter::Row footerColumns(const Profile& profile, const ProfileFooter& f)
{
    DocumentWriter::Row row;
    for (int i = 0; i < profile.footer.size() && i < f.values.size(); ++i) {
        const ChargeColumns c = variantProfileColumns(profile.footer[i].kind);
        row << qMakePair(QString::fromLatin1(c.rate), QVariant(f.rates[i]))
            << qMakePair(QString::fromLatin1(c.value), QVariant(f.values[i]));
    }
    row << qMakePair(QStringLiteral("RoundUp"), QVariant(f.round));
    return row;
}

void readFooter(const QSqlDatabase& cnYear, const Profile& profile, qint64 id, ProfileFooter& f)
{
    const int n = int(profile.footer.size());
    f.rates.fill(0.0, n);
    f.values.fill(0.0, n);
    f.typed = -1;
    f.held = true;
    for (int i = 0; i < n; ++i) {
        const ChargeColumns c = variantProfileColumns(profile.footer[i].kind);
        // The column names are the profile's own constants, never typed text.
        QSqlQuery q = db::exec(cnYear,
                               QStringLiteral("select %1, %2 from %3 where %4 = ?")
                                   .arg(QLatin1String(c.rate), QLatin1String(c.value), profile.store.header,
                                        profile.store.headerKey),
                               {id});
        if (q.next()) {
            f.rates[i] = q.value(0).toDouble();
            f.values[i] = q.value(1).toDouble();
        }
    }
}

Party debitParty(const Profile& profile, const QSqlDatabase& cnMaster, qint64 partyId, bool cash)
{
    switch (profile.debit) {
    case DebitAccount::CashOrCredit:
        if (!cash)
            break;
        [[fallthrough]];
    case DebitAccount::Cash:
        return {kCashAccount, kCashGroup};
    case DebitAccount::Fixed:
        return {profile.fixedDebit, accountGroup(cnMaster, profile.fixedDebit)};
    case DebitAccount::Party:
        break;
    }
    return {partyId, accountGroup(cnMaster, partyId)};
}

QStringList partyTypes(const Profile& profile, bool cash)
{
    QStringList types = profile.partyGroupTypes;
    if (profile.debit == DebitAccount::CashOrCredit && !cash)
        types.removeAll(QStringLiteral("CASH"));
    return types;
}

QString lockedChange(const Profile& profile, bool deleting, const QSqlDatabase& cnSys, int companyId)
{
    if (!profile.salesBillLocks)
        return {};
    const CompanySettings::Strings company = CompanySettings::load(cnSys, companyId);
    if (deleting)
        return company.numeric(CompanySettings::NoDeleteSalesBill) == 1 ? profile.messages.deleteLocked
                                                                        : QString();
    return company.numeric(CompanySettings::NoEditSalesBill) == 1 ? profile.messages.editLocked : QString();
}

ShownParty shownParty(const QSqlDatabase& cnYear, const Profile& profile, qint64 id, qint64 debited)
{
    if (profile.debit == DebitAccount::Party || profile.debit == DebitAccount::Fixed)
        return {debited, false};
    if (debited != kCashAccount && !profile.cardMode)
        return {debited, false};
    // The table and key are the profile's own constants, never typed text.
    const qint64 customer = db::scalar(cnYear,
                                       QStringLiteral("select CNTId from %1 where %2 = ?")
                                           .arg(profile.store.header, profile.store.headerKey),
                                       {id})
                                .toLongLong();
    if (debited == kCashAccount)
        return {customer > 0 ? customer : debited, true};
    // A card sale debits the card's bank and names the customer apart.
    return {customer > 0 ? customer : debited, false, customer > 0 && customer != debited};
}

Documents::Refusal check(const Profile& profile, const ProfileDocument& doc, const QString& gridName)
{
    const ProfileMessages& m = profile.messages;
    if (doc.partyId <= 0 && (profile.debit == DebitAccount::Party || profile.partyRequired))
        return Documents::Refusal::info(m.noParty, m.title, QStringLiteral("TxtParty"));
    if (doc.card && doc.cardBank <= 0)
        return Documents::Refusal::info(m.noCardBank, m.title, QStringLiteral("OptCard"));
    if (!m.noMainAccount.isEmpty() && !profile.mainAccountTypes.isEmpty() && doc.mainAccount <= 0)
        return Documents::Refusal::info(m.noMainAccount, m.title, QStringLiteral("txtActCode"));
    if (doc.identity.docNo <= 0)
        return Documents::Refusal::info(m.noNumber, m.title, QStringLiteral("txtDocNo"));
    if (doc.lines.isEmpty())
        return Documents::Refusal::info(m.noLines, m.title, gridName, 0);
    const int total = profile.column(kTotalKey);
    for (int r = 0; r < doc.lines.size(); ++r) {
        if (total >= 0 && NumberText::leadingNumber(doc.lines[r].value(total)) <= 0)
            return Documents::Refusal::info(m.lineZero, m.title, gridName, r, total);
    }
    if (doc.footer.net <= 0)
        return Documents::Refusal::info(m.netZero, m.title, gridName);
    if (!m.dueBefore.isEmpty() && profile.dueDays && doc.identity.dueDate < doc.identity.date)
        return Documents::Refusal::info(m.dueBefore, m.title, QStringLiteral("TxtDueDays"));
    return Documents::Refusal::none();
}

Documents::Refusal typingRefusal(const Profile& profile, const Documents::GridRows& rows, int row, int col)
{
    if (col < 0 || col >= profile.columns.size() ||
        profile.columns[col].editor == Documents::EditorKind::None)
        return Documents::Refusal::silent();
    const ProfileMessages& m = profile.messages;
    const int name = profile.column(kNameKey);
    const int qty = profile.column(kQtyKey);
    const int amount = profile.column(kAmountKey);
    const bool product = !rows.text(row, profile.column(kProductKey)).isEmpty();
    if (col > name && !product)
        return m.productFirst.isEmpty()
                   ? Documents::Refusal::silent()
                   : Documents::Refusal::info(m.productFirst, m.title, QString(), row, col);
    auto warning = [&](const QString& text) {
        Documents::Refusal r = Documents::Refusal::with(Documents::Refusal::Icon::Warning, text,
                                                        QStringLiteral("Validation Message"));
        r.row = row;
        r.column = col;
        return r;
    };
    if (!m.qtyZero.isEmpty() && qty >= 0 && col > qty && rows.number(row, qty) == 0.0)
        return warning(m.qtyZero);
    if (!m.amountZero.isEmpty() && amount >= 0 && col > amount && rows.number(row, amount) == 0.0)
        return warning(m.amountZero);
    return Documents::Refusal::none();
}

Documents::Refusal rowRefusal(const Profile& profile, const Documents::GridRows& rows, int row)
{
    const int total = profile.column(kTotalKey);
    if (profile.messages.rowZero.isEmpty() || total < 0 || row < 0 || row >= rows.lineCount() ||
        rows.text(row, profile.column(kProductKey)).isEmpty() || rows.number(row, total) > 0.0)
        return Documents::Refusal::none();
    return Documents::Refusal::info(profile.messages.rowZero, profile.messages.title, QString(), row, total);
}

DocumentWriter::Row headerBoxColumns(const Profile& profile, const ProfileDocument& doc)
{
    DocumentWriter::Row row;
    if (!profile.taxKinds.isEmpty())
        row << qMakePair(QStringLiteral("STaxType"),
                         QVariant(doc.taxKind > 0 ? doc.taxKind : profile.taxKinds.first().value));
    if (profile.dueDays)
        row << qMakePair(QStringLiteral("DueDays"), QVariant(qint64(NumberText::leadingNumber(doc.dueDays))));
    for (int i = 0; i < profile.headerBoxes.size(); ++i) {
        const ProfileHeaderBox& b = profile.headerBoxes[i];
        const QVariant v = doc.boxValues.value(i);
        if (b.date)
            row << qMakePair(b.stored,
                             v.toDate().isValid() ? QVariant(v.toDate().toString(Qt::ISODate)) : QVariant());
        else if (!b.choices.isEmpty())
            row << qMakePair(b.stored, QVariant(v.toInt()));
        else
            row << qMakePair(b.stored, QVariant(v.toString()));
    }
    return row;
}

SaveRequest saveRequest(const Profile& profile, const DocumentKind& kind, const Context& ctx,
                        const Connections& cn, const ProfileDocument& doc)
{
    SaveRequest r;
    r.id = doc.id;
    r.loaded = doc.loaded;
    r.identity = doc.identity;
    r.party = doc.card && doc.cardBank > 0 ? Party{doc.cardBank, accountGroup(cn.cnMaster, doc.cardBank)}
                                           : debitParty(profile, cn.cnMaster, doc.partyId, doc.cash);
    r.partyId = doc.partyId;
    const qint64 main = doc.mainAccount > 0 ? doc.mainAccount : profile.defaults.mainAccount;
    r.mainAccount = {main, main > 0 ? accountGroup(cn.cnMaster, main) : 0};
    r.noStockUpdate = profile.stockSwitch == StockSwitch::UnlessTicked && doc.noStockUpdate;
    r.accounts = profile.posting.accounts;
    r.charges = charges(profile, doc.footer);
    r.taxKind = doc.taxKind > 0 ? QString::number(doc.taxKind) : profile.defaults.taxKind;
    r.narration = doc.narration;
    r.lines = doc.lines;
    for (double v : doc.footer.values)
        r.figures << AmountRange::Figure{QStringLiteral("a footer charge"), v};
    r.figures << AmountRange::Figure{QStringLiteral("the net amount"), doc.footer.net};
    SaveRequest base = r;
    // The hook outlives this call: it keeps its own copy of what it writes.
    const auto p = std::make_shared<const Profile>(profile);
    const ProfileFooter footer = doc.footer;
    const DocumentWriter::Row boxes = headerBoxColumns(profile, doc);
    const qint64 salesman = doc.salesmanId;
    r.headerRow = [p, kind, ctx, base, footer, boxes, salesman](const Identity& identity, bool newDocument) {
        DocumentWriter::Row row = headerRow(kind, ctx, base, identity, newDocument);
        row << footerColumns(*p, footer) << boxes;
        // A form with a tax kind list writes the chosen kind with its boxes.
        if (!base.taxKind.isEmpty() && p->taxKinds.isEmpty())
            row << qMakePair(QStringLiteral("STaxType"), QVariant(base.taxKind));
        if (p->salesmanGroup > 0)
            row << qMakePair(QStringLiteral("SManId"), QVariant(salesman));
        if (p->debit == DebitAccount::Cash || p->debit == DebitAccount::CashOrCredit)
            row << qMakePair(QStringLiteral("CNTId"), QVariant(base.partyId));
        if (p->stockSwitch == StockSwitch::UnlessTicked)
            row << qMakePair(QStringLiteral("UpStk"),
                             QVariant(base.noStockUpdate ? QStringLiteral("2") : QStringLiteral("1")));
        return row;
    };
    // The party and the products must still be in the masters when the save commits.
    r.references << ReferenceCheck::Reference{QStringLiteral("party"), QString(), QStringLiteral("ActMst"),
                                              QStringLiteral("ActId"), doc.partyId};
    const int product = profile.column(kProductKey);
    for (int i = 0; product >= 0 && i < doc.lines.size(); ++i)
        r.references << ReferenceCheck::Reference{
            QStringLiteral("product on line %1").arg(i + 1), doc.lines[i].value(profile.column(kNameKey)),
            QStringLiteral("PrdMst"), QStringLiteral("PrdId"),
            qint64(NumberText::leadingNumber(doc.lines[i].value(product)))};
    return r;
}

} // namespace Entry
