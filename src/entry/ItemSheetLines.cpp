// An item sheet's cells that look something up: a product put on a line (its figures, the family's
// line start, the tax kind last chosen), the line tax kinds, the rate levels on F3, the product
// named, the unit typed and the balance stock.

#include "ItemSheet.h"

#include "FormErrors.h"
#include "FormRequest.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "ItemColumns.h"
#include "ItemLists.h"
#include "JZUtil01Products.h"
#include "LevelList.h"
#include "LibFun01Format.h"
#include "LibRG.h"
#include "LineEntry.h"
#include "Msg.h"
#include "WindowHost.h"
#include "db/DbError.h"
#include "mdlRptFun.h"

#include <QTableView>

namespace Entry {

namespace {

const QString& itemSheetLinesTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

} // namespace

// True means the text was taken, which covers an empty one; false means it is not in the list and
// no cell was touched. The match ignores case and outer spaces, and the cell then shows the list's
// own spelling.
bool ItemSheet::chooseTaxKind(int row, const QString& typed)
{
    const int name = m_profile.column(kTaxKindKey);
    const QString text = typed.trimmed();
    // An emptied kind empties the cell; the line keeps the code it had, unless the kind is only
    // ever the operator's choice.
    if (text.isEmpty()) {
        m_rows->setText(row, name, QString());
        if (const int code = m_profile.column(kTaxCodeKey); code >= 0 && m_profile.lineTaxKindBlank)
            m_rows->setText(row, code, QString());
        return true;
    }
    for (const ProfileChoice& k : m_profile.lineTaxKinds) {
        if (k.text.compare(text, Qt::CaseInsensitive) != 0)
            continue;
        m_rows->setText(row, name, k.text);
        const int code = m_profile.column(kTaxCodeKey);
        // A form without a code column still shows the kind and remembers it.
        if (code >= 0)
            m_rows->setText(row, code, QString::number(k.value));
        // Remembered for the next product: fillProduct puts this kind on the line it fills.
        // Emptying a cell returns earlier and so leaves the remembered kind as it was.
        m_lastTaxKind = k;
        return true;
    }
    return false;
}

void ItemSheet::showLevels(int row, int col)
{
    const bool rate = col == m_profile.column(kRateKey);
    // The blank last row holds no product whose levels could be looked up, and a column other than
    // the rate and the discount rate has no levels.
    if (!m_window.typing() || m_rows->isBlankRow(row) || (!rate && col != m_profile.column(kDiscRateKey)))
        return;
    const qint64 prdId = qint64(m_rows->number(row, m_profile.column(kProductKey)));
    QList<PriceLevels::Level> levels;
    try {
        levels = rate ? PriceLevels::rateLevels(g().cnMaster, g().intCompId, prdId, m_window.date(), 0)
                      : PriceLevels::discountLevels(g().cnMaster, g().intCompId, prdId, m_window.date());
    } catch (const db::DbError& e) {
        FormErrors::report(e, itemSheetLinesTitle(), QStringLiteral("(Levels) "));
        return;
    }
    // With this setting a product without levels gets 0.00 at once and no list opens. Without it
    // the empty list still goes to choose, which then yields nothing.
    if (levels.isEmpty() && m_profile.levelsNoneWritesZero) {
        m_rows->setText(row, col, QStringLiteral("0.00"));
        return;
    }
    const std::optional<PriceLevels::Level> chosen =
        PriceLevels::choose(m_grid, m_grid->visualRect(m_rows->index(row, col)), levels,
                            rate ? QStringLiteral("cmbRate") : QStringLiteral("cmbDisc"));
    // The focus goes back to the grid before the result is looked at, so that it also returns when
    // nothing was chosen.
    m_grid->setFocus();
    // Nothing chosen (Esc, an empty list, the list left) leaves the line as it was. The level is
    // taken in full, as stored, and works the line out as a typed figure would.
    if (!chosen)
        return;
    // A level goes through the same check as a typed figure, and one refused leaves the cell
    // unchanged. The text is set before commit, which is told only the row and column and so has
    // to find the figure in the cell.
    if (m_lineEntry->check(row, col, chosen->valueText).ok()) {
        m_rows->setText(row, col, chosen->valueText);
        m_lineEntry->commit(row, col);
    }
}

qint64 ItemSheet::productNamed(const QString& typed)
{
    // Only a user who may open the product master is asked to add what would else be refused.
    if (m_profile.grid.offerNewProduct &&
        WindowHost::mayOpen(FormRequest{.formName = QStringLiteral("FrmProductMaster")}))
        return ItemLists::productByNameOrAdded(g().cnMaster, g().intCompId, g().intYearId, typed,
                                               *m_products);
    // Without the offer to add, the name is looked up with its outer spaces removed. A result of 0
    // or less means no such product; the operator is told here, so a caller need only give up the
    // entry.
    const qint64 id = JZUtil01::FindProductIdByName(g().cnMaster, g().intCompId, typed.trimmed());
    if (id <= 0)
        Msg::show(productNotFound(typed), Msg::Icon::Information, QStringLiteral("Informative message"));
    return id;
}

// Fills a line in stages, each working on the cells the one before left: the product's own cells,
// stock and rate, the profile's startLine, startTyped and takeLine, the tax kind, and last the
// figures for a quantity of 1. Moving a stage changes what the later ones see. A product that is
// not found leaves the line untouched.
void ItemSheet::fillProduct(int row, qint64 prdId, bool byCode)
{
    try {
        const ItemLists::ProductCells p = ItemLists::productCells(g().cnMaster, prdId);
        if (!p.found)
            return;
        // A column the profile does not have is passed over, so that one sequence serves forms
        // with different grids.
        auto put = [this, row](QLatin1StringView key, const QString& text) {
            const int col = m_profile.column(key);
            if (col >= 0)
                m_rows->setText(row, col, text);
        };
        put(kNameKey, p.name);
        put(kCodeKey, p.code);
        put(kProductKey, QString::number(prdId));
        if (p.unitId > 0) {
            put(kUnitKey, QString::number(p.unitId));
            put(kUnitNameKey, p.unitName);
        }
        const QDate date = m_window.date();
        // The stock is read from the database only where the form has a balance column; elsewhere
        // 0 is handed on. The document's date is given as both ends of the period.
        const double balance =
            m_profile.column(kBalanceKey) >= 0
                ? LibRG::GetProductStock(date, date, prdId, g().cnYear, QStringLiteral("CL"), g().intCompId,
                                         g().intYearId)
                : 0.0;
        qint64 party = m_window.party();
        // A rateKind of 0 means that no rate is looked up at this stage. The separate
        // fillRateKind, used at the end, has the rate filled by fillFigures instead.
        const double rate = m_profile.grid.rateKind > 0
                                ? mdlRptFun::GetProductRate(date, prdId, party, m_profile.grid.rateKind)
                                : 0.0;
        startGridLine(m_profile, m_kind.columns, *m_rows, row, balance, rate, byCode);
        recalc();
        if (m_profile.startLine) {
            // The profile works on a copy of the line's cells, which is then written back column
            // by column.
            QStringList cells = cellsOf(row);
            Profile::LineStart start;
            start.identity = m_window.identity();
            start.partyId = m_window.party();
            start.prdId = prdId;
            m_profile.startLine(start, cells);
            // The profile may hand back a list of another length, so both bounds are needed: with
            // 12 columns and 10 cells, columns 0 to 9 are written and the last two keep their
            // text.
            for (int c = 0; c < cells.size() && c < m_rows->columnCount(); ++c)
                m_rows->setText(row, c, cells[c]);
            // The cells were written directly and not through the line entry's commit, so the
            // charges are made to follow the new line here.
            chargesFollow();
        }
        if (m_profile.startTyped) {
            Profile::LineStart start;
            start.identity = m_window.identity();
            start.partyId = m_window.party();
            start.prdId = prdId;
            start.row = row;
            // Taken only now, so that the profile sees this line with its product and starting
            // figures already in it.
            start.lines = lines();
            start.window = m_host;
            // The pairs are applied in the order given, each on the line as the one before left
            // it. How a text is entered depends on its column: the tax kind goes through its list,
            // a column without a calculation field is plain text, and a figure is checked and then
            // worked through the line.
            for (const auto& [key, text] : m_profile.startTyped(start)) {
                const int col = m_profile.column(QLatin1StringView(key.toLatin1()));
                if (col < 0)
                    continue;
                // Going through chooseTaxKind sets the code beside the kind and makes it the last
                // chosen. Text put straight into the cell would be overwritten further down by the
                // kind chosen before it.
                if (key == kTaxKindKey) {
                    chooseTaxKind(row, text);
                } else if (!m_kind.columns[col].field) {
                    m_rows->setText(row, col, text);
                } else if (m_lineEntry->check(row, col, text).ok()) {
                    m_rows->setText(row, col, text);
                    m_lineEntry->commit(row, col);
                }
            }
        }
        if (m_profile.takeLine) {
            QStringList cells = cellsOf(row);
            // The document callback may be unset, which counts as 0, a new document. The values
            // follow the order of LineStart's members, so a change there has to be matched here.
            const Profile::LineStart start{m_window.identity(),
                                           m_window.party(),
                                           prdId,
                                           m_window.document ? m_window.document() : 0,
                                           row,
                                           lines(),
                                           m_host};
            if (!m_profile.takeLine(start, cells)) {
                // The profile turned the product down, so the whole line goes. Returning at once
                // matters: after the removal this row number no longer stands for the line being
                // filled, and the steps below would write into whatever is there.
                m_gridEntry->removeLine(row);
                return;
            }
            for (int c = 0; c < cells.size() && c < m_rows->columnCount(); ++c)
                m_rows->setText(row, c, cells[c]);
            chargesFollow();
        }
        // The line takes the tax kind last chosen. Where that is the document's one kind, only a
        // product chosen by its name shows it, and the line keeps its own code: the save writes
        // the document's kind to every line.
        const int taxKind = m_profile.column(kTaxKindKey);
        // With lineTaxKindBlank nothing is put in, and the kind waits for the operator's choice.
        // With one kind for the document, a product entered by code gets neither cell and one
        // chosen by name only the kind's text. Otherwise both the text and the code are written.
        if (taxKind >= 0 && !m_profile.lineTaxKinds.isEmpty() && !m_profile.lineTaxKindBlank &&
            !(m_profile.documentTaxKind && byCode)) {
            put(kTaxKindKey, m_lastTaxKind.text);
            if (!m_profile.documentTaxKind)
                put(kTaxCodeKey, QString::number(m_lastTaxKind.value));
        }
        // Kept inside this try because fillFigures reads the database and catches nothing itself.
        if (m_profile.fillRateKind > 0)
            fillFigures(row, prdId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, itemSheetLinesTitle(), QStringLiteral("(Selecting product) "));
    }
}

// Shows the stock and the rate, then works the line out as if a quantity of 1 had been typed. The
// stock is taken on the document's date, but the rate on the window's rateDate, and the two may
// differ.
void ItemSheet::fillFigures(int row, qint64 prdId)
{
    const Globals& s = g();
    const QDate date = m_window.date();
    const int stock = m_profile.column(kStockKey);
    if (stock >= 0)
        m_rows->setText(
            row, stock,
            LibFun01::FormatNumber(LibRG::GetProductStock(date, date, prdId, s.cnYear, QStringLiteral("Cl"),
                                                          s.intCompId, s.intYearId),
                                   0));
    qint64 party = m_window.party();
    const double rate = mdlRptFun::GetProductRate(m_window.rateDate(), prdId, party, m_profile.fillRateKind);
    const int rateColumn = m_profile.column(kRateKey);
    const int qty = m_profile.column(kQtyKey);
    // A line cannot be worked out without both a rate and a quantity column; a form lacking either
    // still gets the stock.
    if (rateColumn < 0 || qty < 0)
        return;
    // The rate as its cell shows it, then the line worked out as for a quantity of 1 typed.
    m_rows->setText(row, rateColumn, LibFun01::FormatNumber(rate, 0));
    // Read back from the cells, so it has to come after the rate is written: the calculation then
    // starts from the rate as shown, not from the unformatted one.
    const Documents::ItemLine before = lineOf(m_kind.columns, *m_rows, row);
    // A profile with its own line rules replaces the common calculation altogether, and only those
    // rules are given the party's kind.
    const Documents::LineCalc::Outcome out =
        m_profile.enterLine
            ? m_profile.enterLine(Documents::LineCalc::Field::Qty, before, 1.0, m_window.partyKind())
            : Documents::LineCalc::enter(Documents::LineCalc::Field::Qty, before, 1.0, m_profile.line);
    // If the rules refuse the quantity, the rate and stock already shown stay and nothing else on
    // the line is changed.
    if (!out.accepted)
        return;
    writeLine(m_kind.columns, *m_rows, row, out.line, before, m_profile.line, -1);
    m_rows->setText(row, qty, LibFun01::FormatNumber(1.0, 0));
    // The amount and total show even when they are 0 (a product without a rate).
    for (QLatin1StringView key : {kAmountKey, kTotalKey}) {
        const int c = m_profile.column(key);
        if (c >= 0)
            m_rows->setText(row, c, cellText(m_kind.columns, c, out.line, m_profile.line));
    }
    chargesFollow();
}

// The check and the writer work as a pair through m_unitFound: the check looks the unit up and
// leaves its key there, and the writer stores that key beside the text and clears it.
void ItemSheet::bindUnitColumn(int unit)
{
    m_delegate->setColumnCheck(unit, [this](int, int, const QString& typed) {
        try {
            const ItemLists::TypedUnit u =
                ItemLists::typedUnit(g().cnMaster, typed, QStringLiteral("Informative message"));
            m_unitFound = u.unitId;
            return u.refusal;
        } catch (const db::DbError& e) {
            // No key may be left over from an earlier check. The refusal is silent because the
            // error has already been reported.
            m_unitFound = 0;
            FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Unit) "));
            return Documents::Refusal::silent();
        }
    });
    m_delegate->setColumnWriter(unit, [this, unit](int row, int, const QString& typed) {
        if (m_rows->isBlankRow(row))
            return true;
        // The text stays as typed; an empty one empties the unit. The line's figures stay.
        const bool empty = typed.trimmed().isEmpty();
        m_rows->setText(row, unit, empty ? QString() : typed);
        // With "Box" typed and 7 found, the key cell gets "7". An empty text, or no unit found,
        // empties the key, so that text and key do not name different units.
        m_rows->setText(row, m_profile.column(kUnitKey),
                        !empty && m_unitFound > 0 ? QString::number(m_unitFound) : QString());
        // Used once: a later write must not pick up this line's unit.
        m_unitFound = 0;
        return true;
    });
}

void ItemSheet::bindMasterList(int col)
{
    // Both the reference and the check below point into the profile, which therefore has to
    // outlive the grid's delegate. The column must have a masterList, as it is dereferenced
    // without a test.
    const ProfileMasterList& list = *m_profile.columns[col].masterList;
    // Held in a variable because the view made from it on the next line does not own its
    // characters.
    const QByteArray keyName = list.keyColumn.toLatin1();
    const int key = m_profile.column(QLatin1StringView(keyName));
    m_delegate->setColumnCheck(col, [this, &list](int, int, const QString& typed) {
        // Cleared before anything else, so that an empty text or a failed lookup leaves no key of
        // an earlier entry for the writer.
        m_masterKeyFound = 0;
        if (typed.trimmed().isEmpty())
            return Documents::Refusal::none();
        try {
            m_masterKeyFound = ItemLists::masterKey(g().cnMaster, list.keyOf, typed);
        } catch (const db::DbError& e) {
            FormErrors::report(e, list.notFoundTitle, QStringLiteral("(Populating combo) "));
            return Documents::Refusal::silent();
        }
        return m_masterKeyFound > 0 ? Documents::Refusal::none()
                                    : Documents::Refusal::info(list.notFound, list.notFoundTitle);
    });
    m_delegate->setColumnWriter(col, [this, col, key](int row, int, const QString& typed) {
        if (m_rows->isBlankRow(row))
            return true;
        const bool empty = typed.trimmed().isEmpty();
        m_rows->setText(row, col, empty ? QString() : typed);
        // The key column is optional; without one only the text is kept.
        if (key >= 0)
            m_rows->setText(row, key,
                            !empty && m_masterKeyFound > 0 ? QString::number(m_masterKeyFound) : QString());
        m_masterKeyFound = 0;
        return true;
    });
}

// Reads the stock of all lines with one call instead of one per line, then spreads the result over
// the rows.
void ItemSheet::showBalances(QLatin1StringView key)
{
    const int balance = m_profile.column(key);
    const int product = m_profile.column(kProductKey);
    if (balance < 0 || product < 0 || m_rows->lineCount() == 0)
        return;
    QList<qint64> ids;
    // The list keeps the order of the rows, so ids[r] is the product of row r. A product on two
    // lines stands in it twice, and both lines show the same figure.
    for (int r = 0; r < m_rows->lineCount(); ++r)
        ids << m_rows->text(r, product).toLongLong();
    const QDate date = m_window.date();
    try {
        const QHash<qint64, double> stock = LibRG::GetProductsStock(
            date, date, ids, g().cnYear, QStringLiteral("CL"), g().intCompId, g().intYearId);
        // A product missing from the result shows a stock of 0, the default that QHash gives. If
        // the read fails, this loop is not reached and the balances stay as they were.
        for (int r = 0; r < m_rows->lineCount(); ++r)
            m_rows->setText(r, balance, LibFun01::FormatNumber(stock.value(ids[r]), 2));
    } catch (const db::DbError& e) {
        FormErrors::report(e, itemSheetLinesTitle(), QStringLiteral("(Balance stock) "));
    }
}

} // namespace Entry
