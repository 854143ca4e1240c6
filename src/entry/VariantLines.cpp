// The profile window's item lines and footer: the grid bound to the profile's columns and rules,
// a product put on a line, the line tax kinds and rate levels, the balance stock, and the footer
// worked out from the lines and the charges typed.

#include "VariantWindow.h"

#include "AccountBoxes.h"
#include "AccountDefinitions.h"
#include "ChargeBoxes.h"
#include "DocumentChange.h"
#include "DocumentDelete.h"
#include "DocumentFrame.h"
#include "DocumentLoad.h"
#include "DocumentNumbers.h"
#include "DocumentPick.h"
#include "DueDateBoxes.h"
#include "FooterCalc.h"
#include "FormErrors.h"
#include "FormRegistry.h"
#include "FormRequest.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemColumns.h"
#include "ItemLists.h"
#include "LeadingNumber.h"
#include "LevelList.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "LibRG.h"
#include "LineEntry.h"
#include "MdlMisc.h"
#include "MdlMiscEntryForm.h"
#include "Msg.h"
#include "ProductPick.h"
#include "RefusalBox.h"
#include "SessionContext.h"
#include "WindowHost.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace Entry {

namespace {

const QString& variantLinesTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

QString variantLinesMoney(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

// The order of the steps matters. The lists are attached to the columns before the grid is bound
// to them, and the rows and delegate that binding returns must be in the members before LineEntry,
// GridEntry and ProductPick are built on them.
void VariantWindow::buildGrid()
{
    QList<Documents::GridColumn> columns;
    for (const ItemColumn& c : m_kind.columns)
        columns << c.grid;
    const int code = m_profile.column(kCodeKey);
    const int name = m_profile.column(kNameKey);
    const int unit = m_profile.column(kUnitNameKey);
    const bool unitTyped = unit >= 0 && m_profile.columns[unit].editor == Documents::EditorKind::List;
    m_products = ItemLists::attachLists(columns,
                                        {name, unitTyped ? unit : -1, -1, variantLinesTitle(),
                                         QStringLiteral("(Populating combo) "), QStringLiteral("(Unit) ")},
                                        this);
    // The profile's own canType, given the texts of the whole row, decides whether a cell takes
    // typing; without one the common rule gridKeyRefusal does.
    const ItemGrid grid = bindItemGrid(
        m_grid, columns, [this] { return takesTyping(m_state); },
        [this](int row, int col) {
            if (m_profile.canType)
                return m_profile.canType(cellsOf(row), col);
            return gridKeyRefusal(m_profile, *m_rows, row, col);
        },
        this);
    m_rows = grid.rows;
    m_delegate = grid.delegate;
    // The first callback works out one typed figure. The row is not passed in but taken from the
    // grid's current cell, and its texts are matched against the columns' choices to find the tax
    // type. The profile's enterLine hook replaces the common gridEnter when it is set.
    m_lineEntry = new LineEntry(
        m_rows, m_delegate, m_kind.columns,
        [this](Documents::LineCalc::Field field, const Documents::ItemLine& before, double typed) {
            // A line's tax kind, chosen in its list, is the tax type its tax is taken under.
            Documents::ItemLine line = before;
            const int row = m_grid->currentIndex().row();
            for (int col = 0; col < m_profile.columns.size(); ++col) {
                for (const ProfileChoice& c : m_profile.columns[col].choices) {
                    if (c.text == m_rows->text(row, col))
                        line.taxTypeId = c.value;
                }
            }
            if (!m_profile.enterLine)
                return gridEnter(m_profile, field, line, typed);
            Documents::LineCalc::Outcome out = m_profile.enterLine(field, line, typed, m_partyKind);
            // An accepted figure may still carry a message. It is parked in m_lineNote and taken
            // off the outcome, so that LineEntry sees a plain acceptance; the entered handler
            // shows it once the line and footer are worked out.
            if (out.accepted) {
                m_lineNote = out.refusal;
                out.refusal = Documents::Refusal::none();
            }
            return out;
        },
        [this] { return m_profile.line; }, this);
    // A grid edit makes every charge follow its rate again.
    connect(m_lineEntry, &LineEntry::entered, this, [this](int row) {
        finishGridLine(m_profile, *m_rows, row);
        // typed is the charge whose value was typed over and lastCode the charge box typed last,
        // both set in chargeTyped; -1 stands for none.
        m_footer.typed = -1;
        m_footer.lastCode = -1;
        m_footer.held = false;
        recalcFooter();
        // The exchange empties the note before the box opens, so one note is shown once and cannot
        // come up again with a later edit.
        if (const Documents::Refusal note = std::exchange(m_lineNote, Documents::Refusal::none()))
            showRefusal(note);
    });
    GridWalk walk;
    // An empty code passes to the name; an empty name ends the lines.
    walk.firstColumn = code >= 0 ? code : name;
    // The column ending a line is the one the profile names, or the total when it names none. The
    // Latin-1 bytes live until the end of the full expression, long enough for the view passed to
    // column().
    walk.lastColumn = m_profile.lastTyped.isEmpty()
                          ? m_profile.column(kTotalKey)
                          : m_profile.column(QLatin1StringView(m_profile.lastTyped.toLatin1()));
    walk.endColumn = m_profile.grid.enterLeavesGrid ? name : -1;
    walk.keyColumn = m_profile.column(kProductKey);
    if (const int after = m_profile.column(QLatin1StringView(m_profile.grid.afterName.toLatin1()));
        !m_profile.grid.afterName.isEmpty() && after >= 0) {
        walk.jumps.insert(name, after);
        walk.jumpsLandExactly = true;
    }
    m_gridEntry = new GridEntry(m_grid, m_rows, m_delegate, walk, this);
    ProductPick::Rules pick;
    pick.codeColumn = code;
    pick.nameColumn = name;
    pick.codeNotFound = ItemLists::codeNotFound(false);
    pick.byName = [this](const QString& typed) { return productNamed(typed); };
    // The last argument tells fillProduct whether the product was picked in the code column or by
    // its name; it goes on to startGridLine.
    pick.fill = [this, code](int row, int col, qint64 prdId, const QString&) {
        fillProduct(row, prdId, col == code);
    };
    pick.errorTitle = variantLinesTitle();
    pick.codeStep = QStringLiteral("(Selecting product) ");
    pick.nameStep = pick.codeStep;
    m_pick = new ProductPick(m_gridEntry, m_rows, m_delegate, std::move(pick), this);
    // Removing a line works the footer out again but, unlike an edit, leaves a typed charge value
    // standing.
    connect(m_gridEntry, &GridEntry::lineRemoved, this, [this] { recalcFooter(); });
    m_delegate->setRowCheck([this](int row) { return gridLineLeftRefusal(m_profile, *m_rows, row); });
    if (unitTyped)
        bindUnitColumn(unit);
    if (m_profile.levelLists)
        connect(m_delegate, &Documents::GridDelegate::functionKey, this, [this](int row, int col, int key) {
            if (key == Qt::Key_F3)
                showLevels(row, col);
        });
    const int taxKind = m_profile.column(kTaxKindKey);
    // The writer takes over this column so that the kind's name and its code cell change together.
    if (taxKind >= 0 && !m_profile.lineTaxKinds.isEmpty())
        m_delegate->setColumnWriter(
            taxKind, [this](int row, int, const QString& typed) { return chooseTaxKind(row, typed); });
}

QStringList VariantWindow::cellsOf(int row) const
{
    QStringList cells;
    for (int col = 0; col < m_rows->columnCount(); ++col)
        cells << m_rows->text(row, col);
    return cells;
}

// Matches the typed text against the profile's kinds whatever its case, and writes the name as the
// list spells it. False means that no kind matched, and then no cell has been touched.
bool VariantWindow::chooseTaxKind(int row, const QString& typed)
{
    const int name = m_profile.column(kTaxKindKey);
    const QString text = typed.trimmed();
    // An emptied kind empties the cell; the line keeps the code it had.
    if (text.isEmpty()) {
        m_rows->setText(row, name, QString());
        return true;
    }
    for (const ProfileChoice& k : m_profile.lineTaxKinds) {
        if (k.text.compare(text, Qt::CaseInsensitive) != 0)
            continue;
        m_rows->setText(row, name, k.text);
        const int code = m_profile.column(kTaxCodeKey);
        if (code >= 0)
            m_rows->setText(row, code, QString::number(k.value));
        // Remembered for the window, not the line: the next product filled in starts with this
        // kind.
        m_lastTaxKind = k;
        return true;
    }
    return false;
}

// Offers the product's stored rate or discount levels under the cell. It does nothing on a blank
// row, in a state that takes no typing, or in a column that is neither the rate nor the discount
// rate.
void VariantWindow::showLevels(int row, int col)
{
    const bool rate = col == m_profile.column(kRateKey);
    if (!takesTyping(m_state) || m_rows->isBlankRow(row) || (!rate && col != m_profile.column(kDiscRateKey)))
        return;
    const qint64 prdId = qint64(m_rows->number(row, m_profile.column(kProductKey)));
    QList<PriceLevels::Level> levels;
    try {
        levels = rate ? PriceLevels::rateLevels(g().cnMaster, g().intCompId, prdId, m_date->date(), 0)
                      : PriceLevels::discountLevels(g().cnMaster, g().intCompId, prdId, m_date->date());
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantLinesTitle(), QStringLiteral("(Levels) "));
        return;
    }
    const std::optional<PriceLevels::Level> chosen =
        PriceLevels::choose(m_grid, m_grid->visualRect(m_rows->index(row, col)), levels,
                            rate ? QStringLiteral("cmbRate") : QStringLiteral("cmbDisc"));
    m_grid->setFocus();
    // Nothing chosen (Esc, an empty list, the list left) leaves the line as it was. The level is
    // taken in full, as stored, and works the line out as a typed figure would.
    if (!chosen)
        return;
    // The level is checked before it is written, so a refused one leaves the cell as it was. The
    // commit comes after the text is in the cell, as it does not receive the figure itself.
    if (m_lineEntry->check(row, col, chosen->valueText).ok()) {
        m_rows->setText(row, col, chosen->valueText);
        m_lineEntry->commit(row, col);
    }
}

// Puts a picked product on a line in layers: names, unit, balance and rate first, then the
// profile's startLine hook, then the tax kind last chosen, then the figures of a quantity of 1
// where the profile asks for them. A product not found leaves the line unchanged. A database error
// part way is reported, and the cells already written stay.
void VariantWindow::fillProduct(int row, qint64 prdId, bool byCode)
{
    try {
        const ItemLists::ProductCells p = ItemLists::productCells(g().cnMaster, prdId);
        if (!p.found)
            return;
        // A key the profile has no column for is skipped, so the same steps serve profiles with
        // different columns.
        auto put = [this, row](QLatin1StringView key, const QString& text) {
            const int col = m_profile.column(key);
            if (col >= 0)
                m_rows->setText(row, col, text);
        };
        put(kNameKey, p.name);
        put(kCodeKey, p.code);
        // A list of choices on the line (its tax kind) starts on its first choice.
        for (int col = 0; col < m_profile.columns.size(); ++col) {
            const ProfileColumn& c = m_profile.columns[col];
            if (!c.choices.isEmpty() && m_rows->text(row, col).isEmpty())
                m_rows->setText(row, col, c.choices.first().text);
        }
        put(kProductKey, QString::number(prdId));
        if (p.unitId > 0) {
            put(kUnitKey, QString::number(p.unitId));
            put(kUnitNameKey, p.unitName);
        }
        const QDate date = m_date->date();
        // The stock is looked up just for a form with a balance column; the others pass 0 and
        // spare the query.
        const double balance =
            m_profile.column(kBalanceKey) >= 0
                ? LibRG::GetProductStock(date, date, prdId, g().cnYear, QStringLiteral("CL"), g().intCompId,
                                         g().intYearId)
                : 0.0;
        qint64 party = m_partyCode->property("Tag").toLongLong();
        const double rate = m_profile.grid.rateKind > 0
                                ? mdlRptFun::GetProductRate(date, prdId, party, m_profile.grid.rateKind)
                                : 0.0;
        startGridLine(m_profile, m_kind.columns, *m_rows, row, balance, rate, byCode);
        recalcFooter();
        // The hook works on a copy of the row's texts, which is then written back cell by cell.
        // The loop stops at the shorter of the two counts, so a hook that changes the list's
        // length cannot write outside the row. The line counts as edited, so typed charges are let
        // go and the footer is worked out a second time.
        if (m_profile.startLine) {
            QStringList cells;
            for (int c = 0; c < m_rows->columnCount(); ++c)
                cells << m_rows->text(row, c);
            Profile::LineStart start;
            start.identity.prefix = m_frame->prefix->text().trimmed();
            start.identity.docNo = m_frame->number->text().trimmed().toLongLong();
            start.identity.date = m_date->date();
            start.partyId = m_partyCode->property("Tag").toLongLong();
            start.prdId = prdId;
            m_profile.startLine(start, cells);
            for (int c = 0; c < cells.size() && c < m_rows->columnCount(); ++c)
                m_rows->setText(row, c, cells[c]);
            m_footer.typed = -1;
            m_footer.lastCode = -1;
            m_footer.held = false;
            recalcFooter();
        }
        const int taxKind = m_profile.column(kTaxKindKey);
        // This comes after the first choice was filled in and after the hook, so the kind last
        // chosen replaces whatever either of them put there.
        if (taxKind >= 0 && !m_profile.lineTaxKinds.isEmpty()) {
            put(kTaxKindKey, m_lastTaxKind.text);
            put(kTaxCodeKey, QString::number(m_lastTaxKind.value));
        }
        if (m_profile.fillRateKind > 0)
            fillFigures(row, prdId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantLinesTitle(), QStringLiteral("(Selecting product) "));
    }
}

// Fills the stock and the rate and works the line out as if a quantity of 1 had been typed. The
// stock cell is written first and stays even when the form lacks a rate or quantity column and the
// rest is skipped.
void VariantWindow::fillFigures(int row, qint64 prdId)
{
    const Globals& s = g();
    const QDate date = m_date->date();
    const int stock = m_profile.column(kStockKey);
    if (stock >= 0)
        m_rows->setText(
            row, stock,
            LibFun01::FormatNumber(LibRG::GetProductStock(date, date, prdId, s.cnYear, QStringLiteral("Cl"),
                                                          s.intCompId, s.intYearId),
                                   0));
    // The rate is taken as of the document's date unless the profile names another date box, found
    // by its object name among the window's boxes.
    QDate rateDate = date;
    for (QWidget* box : m_boxes) {
        auto* d = qobject_cast<QDateEdit*>(box);
        if (d && !m_profile.fillRateDateBox.isEmpty() && d->objectName() == m_profile.fillRateDateBox)
            rateDate = d->date();
    }
    qint64 party = m_partyCode->property("Tag").toLongLong();
    const double rate = mdlRptFun::GetProductRate(rateDate, prdId, party, m_profile.fillRateKind);
    const int rateColumn = m_profile.column(kRateKey);
    const int qty = m_profile.column(kQtyKey);
    if (rateColumn < 0 || qty < 0)
        return;
    // The rate as its cell shows it, then the line worked out as for a quantity of 1 typed.
    m_rows->setText(row, rateColumn, LibFun01::FormatNumber(rate, 0));
    // The line is read back after the rate was written, so the amount is worked out from the rate
    // the cell shows and not from the unrounded one.
    const Documents::ItemLine before = lineOf(m_kind.columns, *m_rows, row);
    const Documents::LineCalc::Outcome out =
        m_profile.enterLine
            ? m_profile.enterLine(Documents::LineCalc::Field::Qty, before, 1.0, m_partyKind)
            : Documents::LineCalc::enter(Documents::LineCalc::Field::Qty, before, 1.0, m_profile.line);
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
    recalcFooter();
}

// Asks for the stock of all lines in one call instead of one per line. Entry r of ids belongs to
// row r, so blank products stay in the list as 0. Lines of the same product show the same balance,
// and a product missing from the answer shows 0. When the call fails no cell has been changed.
void VariantWindow::showBalances()
{
    const int balance = m_profile.column(kBalanceKey);
    const int product = m_profile.column(kProductKey);
    if (balance < 0 || product < 0 || m_rows->lineCount() == 0)
        return;
    QList<qint64> ids;
    for (int r = 0; r < m_rows->lineCount(); ++r)
        ids << m_rows->text(r, product).toLongLong();
    const QDate date = m_date->date();
    try {
        const QHash<qint64, double> stock = LibRG::GetProductsStock(
            date, date, ids, g().cnYear, QStringLiteral("CL"), g().intCompId, g().intYearId);
        for (int r = 0; r < m_rows->lineCount(); ++r)
            m_rows->setText(r, balance, LibFun01::FormatNumber(stock.value(ids[r]), 2));
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantLinesTitle(), QStringLiteral("(Balance stock) "));
    }
}

// Rebuilds the footer from every line each time, with no running totals to keep in step, so it can
// be called after any change. calcFooter updates m_footer in place and starts from the typed
// charges held there; the last argument is the company's rounding of the net.
void VariantWindow::recalcFooter()
{
    QList<Documents::ItemLine> lines;
    for (int r = 0; r < m_rows->lineCount(); ++r)
        lines << lineOf(m_kind.columns, *m_rows, r);
    calcFooter(m_profile, lines, m_footer,
               [](double net) { return MdlMisc::RoundAmount(g().cnSys, g().intCompId, net, -1); });
    showFooter();
}

// Each charge has two boxes numbered in pairs, the rate at 2 * i and the value at 2 * i + 1:
// charge 1 owns boxes 2 and 3. A figure missing from the lists shows as 0.00.
void VariantWindow::showFooter()
{
    for (int i = 0; i < m_profile.footer.size(); ++i) {
        for (int code : {2 * i, 2 * i + 1}) {
            // The box being typed into keeps what the operator typed.
            if (m_charges->box(code)->hasFocus())
                continue;
            const double v = code % 2 == 0 ? m_footer.rates.value(i) : m_footer.values.value(i);
            m_charges->write(code, variantLinesMoney(v));
        }
    }
    // The three line boxes go together: when the first is set, the other two are used without a
    // test of their own.
    if (m_lineAmount) {
        m_lineAmount->setText(variantLinesMoney(m_footer.lineAmount));
        m_lineDiscount->setText(variantLinesMoney(m_footer.lineDiscount));
        m_lineTax->setText(variantLinesMoney(m_footer.lineTax));
    }
    if (m_profile.lineTotals) {
        // The total of the lines, taxes included, as the plain number it is ("146.1").
        m_gross->setText(Documents::FooterCalc::plainText(m_footer.gross));
    } else {
        m_gross->setText(variantLinesMoney(m_footer.gross));
    }
    if (m_round)
        m_round->setText(variantLinesMoney(m_footer.round));
    m_net->setText(variantLinesMoney(m_footer.net));
}

// Takes a figure typed in a charge box and works the footer out again. Code 5 is the value box of
// charge 2 (5 / 2 = 2, odd), so charge 2 becomes the typed one and its value stands. Typing its
// rate afterwards, code 4, lets that value go, and it follows the rate again. Typing the rate of
// another charge leaves charge 2 as typed.
void VariantWindow::chargeTyped(int code, const QString& text)
{
    const int charge = code / 2;
    const double v = NumberText::leadingNumber(text);
    m_footer.held = false;
    m_footer.lastCode = code;
    if (code % 2 == 0) {
        m_footer.rates[charge] = v;
        if (m_footer.typed == charge)
            m_footer.typed = -1;
    } else {
        m_footer.values[charge] = v;
        m_footer.typed = charge;
    }
    recalcFooter();
}

} // namespace Entry
