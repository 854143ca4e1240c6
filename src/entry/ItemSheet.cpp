#include "ItemSheet.h"

#include "ChargeBoxes.h"
#include "FooterCalc.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemColumns.h"
#include "ItemLists.h"
#include "LeadingNumber.h"
#include "LineEntry.h"
#include "MdlMisc.h"
#include "ProductPick.h"
#include "db/DbError.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <utility>

namespace Entry {

namespace {

// What the footer keeps of the document carried with this one across a reset or a load.
void itemSheetKeepAttached(ProfileFooter& footer, const ProfileFooter& from)
{
    footer.attachedNet = from.attachedNet;
    footer.attachedTax = from.attachedTax;
    footer.attachedTaxRate = from.attachedTaxRate;
}

double itemSheetRound(double net)
{
    return MdlMisc::RoundAmount(g().cnSys, g().intCompId, net, -1);
}

const QString& itemSheetTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

// A charge's value box takes a third place while it is typed; the footer keeps two once it is left.
constexpr NumberInput::Range kItemSheetTypedValue{NumberInput::kAmount.min, NumberInput::kAmount.max, 3};

QString itemSheetMoney(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

ItemSheet::ItemSheet(const Profile& profile, const DocumentKind& kind, QWidget* host, Window window,
                     const QString& suffix)
    : QObject(host), m_profile(profile), m_kind(kind), m_host(host), m_window(std::move(window)),
      m_suffix(suffix)
{
    m_grid = Documents::gridView(name("Fg"), host);
    buildGrid();
    buildFooter();
    clear();
}

ItemSheet::~ItemSheet()
{
    detach();
}

void ItemSheet::detach()
{
    if (m_charges)
        m_charges->detach();
}

QString ItemSheet::name(const char* base) const
{
    return QLatin1String(base) + m_suffix;
}

void ItemSheet::buildGrid()
{
    QList<Documents::GridColumn> columns;
    for (const ItemColumn& c : m_kind.columns)
        columns << c.grid;
    const int code = m_profile.column(kCodeKey);
    const int nameColumn = m_profile.column(kNameKey);
    const int unit = m_profile.column(kUnitNameKey);
    const bool unitTyped = unit >= 0 && m_profile.columns[unit].editor == Documents::EditorKind::List;
    m_products = ItemLists::attachLists(columns,
                                        {nameColumn, unitTyped ? unit : -1, -1, itemSheetTitle(),
                                         QStringLiteral("(Populating combo) "), QStringLiteral("(Unit) ")},
                                        this);
    for (int col = 0; col < m_profile.columns.size() && col < columns.size(); ++col) {
        const std::optional<ProfileMasterList>& list = m_profile.columns[col].masterList;
        if (!list)
            continue;
        columns[col].entries = [select = list->texts] {
            try {
                return ItemLists::masterTexts(g().cnMaster, select);
            } catch (const db::DbError& e) {
                FormErrors::report(e, itemSheetTitle(), QStringLiteral("(Populating combo) "));
            }
            return QStringList();
        };
        // Only a name found goes on; an emptied one is chosen again where it stands.
        columns[col].emptiedKeepsCursor = true;
    }
    const ItemGrid grid = bindItemGrid(
        m_grid, columns, [this] { return m_window.typing(); },
        [this](int row, int col) { return gridKeyRefusal(m_profile, *m_rows, row, col); }, this);
    m_rows = grid.rows;
    m_delegate = grid.delegate;
    m_lineEntry = new LineEntry(
        m_rows, m_delegate, m_kind.columns,
        [this](Documents::LineCalc::Field field, const Documents::ItemLine& before, double typed) {
            // A line's tax is taken under its tax kind: the document's one kind, else the line's own.
            Documents::ItemLine line = before;
            if (m_profile.documentTaxKind) {
                line.taxTypeId = m_lastTaxKind.value;
            } else if (const int kind = m_profile.column(kTaxKindKey); kind >= 0) {
                const QString text = m_rows->text(m_grid->currentIndex().row(), kind);
                for (const ProfileChoice& c : m_profile.lineTaxKinds) {
                    if (c.text == text)
                        line.taxTypeId = c.value;
                }
            }
            if (!m_profile.enterLine)
                return gridEnter(m_profile, field, line, typed);
            Documents::LineCalc::Outcome out = m_profile.enterLine(field, line, typed, m_window.partyKind());
            if (out.accepted) {
                m_lineNote = out.refusal;
                out.refusal = Documents::Refusal::none();
            }
            return out;
        },
        [this] { return m_profile.line; }, this);
    connect(m_lineEntry, &LineEntry::entered, this, [this](int row) {
        finishGridLine(m_profile, *m_rows, row);
        chargesFollow();
        if (const Documents::Refusal note = std::exchange(m_lineNote, Documents::Refusal::none()))
            m_window.refused(note);
    });
    const GridWalk walk = gridWalk(m_profile);
    // Where Enter never leaves the grid, Tab does: the footer and narration stay in reach.
    if (!m_profile.grid.enterLeavesGrid)
        m_grid->setTabKeyNavigation(false);
    m_gridEntry = new GridEntry(m_grid, m_rows, m_delegate, walk, this);
    ProductPick::Rules pick;
    pick.codeColumn = code;
    pick.nameColumn = nameColumn;
    pick.codeNotFound = ItemLists::codeNotFound(false);
    pick.byName = [this](const QString& typed) { return productNamed(typed); };
    if (m_profile.acceptProduct)
        pick.accept = [this, code](int row, qint64 prdId) {
            return m_profile.acceptProduct(lines(), row, prdId, m_grid->currentIndex().column() == code);
        };
    pick.fill = [this, code](int row, int col, qint64 prdId, const QString&) {
        fillProduct(row, prdId, col == code);
    };
    pick.errorTitle = itemSheetTitle();
    pick.codeStep = QStringLiteral("(Selecting product) ");
    pick.nameStep = pick.codeStep;
    m_pick = new ProductPick(m_gridEntry, m_rows, m_delegate, std::move(pick), this);
    connect(m_gridEntry, &GridEntry::lineRemoved, this, [this] { recalc(); });
    m_delegate->setRowCheck([this](int row) { return gridLineLeftRefusal(m_profile, *m_rows, row); });
    m_delegate->setRowCheckOnLeavingGrid(m_profile.grid.lineCheckOnLeavingGrid);
    if (unitTyped)
        bindUnitColumn(unit);
    for (int col = 0; col < m_profile.columns.size(); ++col) {
        if (m_profile.columns[col].masterList)
            bindMasterList(col);
    }
    if (!m_profile.grid.passOver.isEmpty())
        connect(
            m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) { passOver(current, previous); });
    if (m_profile.levelLists)
        connect(m_delegate, &Documents::GridDelegate::functionKey, this, [this](int row, int col, int key) {
            if (key == Qt::Key_F3)
                showLevels(row, col);
        });
    const int taxKind = m_profile.column(kTaxKindKey);
    if (taxKind >= 0 && !m_profile.lineTaxKinds.isEmpty())
        m_delegate->setColumnWriter(
            taxKind, [this](int row, int, const QString& typed) { return chooseTaxKind(row, typed); });
}

void ItemSheet::passOver(const QModelIndex& current, const QModelIndex& previous)
{
    auto passed = [this](int col) {
        for (const QString& key : m_profile.grid.passOver) {
            if (m_profile.column(QLatin1StringView(key.toLatin1())) == col)
                return true;
        }
        return m_grid->isColumnHidden(col);
    };
    if (!current.isValid() || !passed(current.column()))
        return;
    // On along the way the cursor came (to the right when it came from another line), else back.
    const int way =
        previous.isValid() && previous.row() == current.row() && previous.column() > current.column() ? -1
                                                                                                      : 1;
    for (int step : {way, -way}) {
        for (int col = current.column() + step; col >= 0 && col < m_rows->columnCount(); col += step) {
            if (!passed(col)) {
                const QModelIndex to = m_rows->index(current.row(), col);
                // After the move under way has settled: the view's own handling of the key is done.
                QMetaObject::invokeMethod(
                    this, [this, to] { m_grid->setCurrentIndex(to); }, Qt::QueuedConnection);
                return;
            }
        }
    }
}

void ItemSheet::buildFooter()
{
    m_foot = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy = nullptr) {
        auto* l = new QLabel(text, m_host);
        l->setBuddy(buddy);
        return l;
    };
    auto figure = [this](const char* base) {
        auto* l = new QLabel(m_host);
        l->setObjectName(name(base));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    if (m_profile.headerFields.contains(QLatin1String("txtRmk"))) {
        m_narration = headerTextBox(name("txtRmk"), 200, m_host);
        m_narration->setMinimumWidth(360);
        m_foot->addWidget(label(QStringLiteral("Narrat&ion"), m_narration), 0, 0);
        m_foot->addWidget(m_narration, 0, 1, 1, 2);
    }
    // The carried document's net and what is then payable stand beside the charges.
    if (m_profile.attached) {
        m_attachedNet = figure("lblSalRetAmt");
        m_payable = figure("lblAmtPay");
        m_foot->addWidget(label(QStringLiteral("Sales Return")), 1, 1);
        m_foot->addWidget(m_attachedNet, 1, 2);
        m_foot->addWidget(label(QStringLiteral("Amount Payable")), 2, 1);
        m_foot->addWidget(m_payable, 2, 2);
    }
    int row = 0;
    auto captioned = [&](const char* base, const QString& caption, const char* captionName) {
        QLabel* l = figure(base);
        QLabel* c = label(caption);
        c->setObjectName(name(captionName));
        m_foot->addWidget(c, row, 4);
        m_foot->addWidget(l, row++, 5);
        return l;
    };
    // The lines' own sums above the gross (a form whose lines carry their discount and tax).
    if (m_profile.lineTotals || m_profile.footerShowsLines) {
        m_lineAmount = captioned("lblPrdGrossVal", QStringLiteral("Gross"), "lblPrdGross");
        m_lineDiscount = captioned("lblPrdDiscVal", QStringLiteral("Discount"), "lblPrdDisc");
        m_lineTax = captioned("lblPrdTaxVal", QStringLiteral("Tax"), "lblPrdTax");
    }
    // A footer of the net only shows no gross.
    if (m_profile.lineTotals || !m_profile.grossCaption.isEmpty())
        m_gross = captioned("LblGross",
                            m_profile.lineTotals ? QStringLiteral("Total") : m_profile.grossCaption, "LblGr");
    m_charges = new ChargeBoxes(m_host);
    for (int i = 0; i < m_profile.footer.size(); ++i, ++row) {
        ChargeBoxes::Pair pair;
        pair.caption = m_profile.footer[i].caption;
        const ProfileCharge& charge = m_profile.footer[i];
        pair.rateName =
            (charge.rateName.isEmpty() ? QStringLiteral("TxtRate%1").arg(i + 1) : charge.rateName) + m_suffix;
        pair.valueName =
            (charge.valueName.isEmpty() ? QStringLiteral("TxtVal%1").arg(i + 1) : charge.valueName) +
            m_suffix;
        pair.filter = m_profile.chargeFilter;
        pair.rateCode = 2 * i;
        pair.valueCode = 2 * i + 1;
        pair.valueRange = kItemSheetTypedValue;
        m_charges->addPair(m_foot, row, 4, pair);
        for (int code : {pair.rateCode, pair.valueCode})
            m_charges->box(code)->setMaximumWidth(code % 2 == 0 ? 70 : 110);
        const ChargeKind kind = m_profile.footer[i].kind;
        if (m_profile.footerShowsLines && (kind == ChargeKind::Discount || kind == ChargeKind::Tax)) {
            // The lines' totals: shown, never typed.
            for (int code : {pair.rateCode, pair.valueCode}) {
                m_charges->box(code)->setReadOnly(true);
                m_charges->box(code)->setFocusPolicy(Qt::NoFocus);
            }
        }
    }
    m_charges->edited = [this](int code, const QString& text) { chargeTyped(code, text); };
    // A box left shows its figure as the footer keeps it. A figure typed with more places is used
    // as typed while it is typed, and at two places once its box is left: the charges follow that.
    // Every box then shows the footer as it now stands, the box the focus went to included: a rate
    // settled at two places moves its value beside it.
    m_charges->left = [this](int code, const QString&) {
        if (code == m_footer.lastCode)
            settleTypedCharge();
        showFooter(true);
    };
    if (m_profile.roundNet) {
        m_round = figure("TxtRound");
        m_foot->addWidget(label(m_profile.roundCaption), row, 4);
        m_foot->addWidget(m_round, row++, 5);
    }
    for (int i = 0; i < m_profile.noteCaptions.size(); ++i) {
        auto* note = new QLabel(m_host);
        const QString own = m_profile.noteNames.value(i);
        note->setObjectName(own.isEmpty() ? name("lblNote") + QString::number(i + 1) : own + m_suffix);
        m_foot->addWidget(label(m_profile.noteCaptions[i]), 3 + i, 0);
        m_foot->addWidget(note, 3 + i, 1, 1, 2);
        m_notes << note;
    }
    if (m_profile.notes)
        connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { showNotes(); });
    m_foot->setColumnStretch(3, 1);
    m_net = figure("LblNet");
    m_foot->addWidget(label(QStringLiteral("Net")), row, 4);
    m_foot->addWidget(m_net, row, 5);
}

QLineEdit* ItemSheet::chargeValueBox(int charge) const
{
    return m_charges->box(2 * charge + 1);
}

QList<QWidget*> ItemSheet::focusChain() const
{
    QList<QWidget*> chain{m_grid};
    if (m_narration)
        chain << m_narration;
    chain << m_charges->focusChain();
    return chain;
}

void ItemSheet::clear()
{
    m_pick->clear();
    m_lineEntry->forget();
    m_rows->clearLines();
    if (m_narration)
        m_narration->clear();
    m_lastTaxKind = m_profile.lineTaxKinds.value(0);
    const ProfileFooter attached = m_footer;
    m_footer = {};
    itemSheetKeepAttached(m_footer, attached);
    m_footer.rates.fill(0.0, m_profile.footer.size());
    m_footer.values.fill(0.0, m_profile.footer.size());
    recalc();
}

void ItemSheet::show(const QList<QStringList>& lines, const ProfileFooter& stored, const QString& narration,
                     const QList<qint64>& keys)
{
    m_pick->clear();
    m_lineEntry->forget();
    m_rows->clearLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList& line = lines[i];
        m_rows->appendLine(line, keys.value(i));
        finishGridLine(m_profile, *m_rows, m_rows->lineCount() - 1);
    }
    const ProfileFooter attached = m_footer;
    m_footer = stored;
    itemSheetKeepAttached(m_footer, attached);
    if (m_narration)
        m_narration->setText(narration);
    takeTaxKindOf(lines);
    showBalances(kBalanceKey);
    recalc();
}

void ItemSheet::takeTaxKindOf(const QList<QStringList>& lines)
{
    // The document's tax kind is its last line's (one of a kind the list has); none leaves it.
    if (const int kind = m_profile.column(kTaxKindKey); m_profile.documentTaxKind && kind >= 0) {
        for (const QStringList& line : lines) {
            for (const ProfileChoice& c : m_profile.lineTaxKinds) {
                if (c.text == line.value(kind))
                    m_lastTaxKind = c;
            }
        }
    }
}

void ItemSheet::takeLines(const QList<QStringList>& lines, const QList<QPair<int, double>>& rates)
{
    m_pick->clear();
    m_lineEntry->forget();
    m_rows->clearLines();
    for (const QStringList& line : lines)
        m_rows->appendLine(line);
    takeTaxKindOf(lines);
    for (const auto& [i, v] : rates)
        if (i >= 0 && i < m_footer.rates.size())
            m_footer.rates[i] = v;
    // A form whose stock column is filled as a product is chosen (the two-in-one forms) shows it
    // the same way.
    showBalances(m_profile.column(kBalanceKey) >= 0 ? kBalanceKey : kStockKey);
    chargesFollow();
}

void ItemSheet::takeLines(const QList<QStringList>& lines, const QList<QPair<int, double>>& rates,
                          const QList<QPair<int, double>>& values)
{
    for (const auto& [i, v] : rates)
        if (i >= 0 && i < m_footer.rates.size())
            m_footer.rates[i] = v;
    for (const auto& [i, v] : values)
        if (i >= 0 && i < m_footer.values.size())
            m_footer.values[i] = v;
    m_lineEntry->forget();
    m_rows->clearLines();
    for (const QStringList& line : lines)
        m_rows->appendLine(line);
    // The footer stands as taken until the next edit of the lines or a charge.
    m_footer.typed = -1;
    m_footer.lastCode = -1;
    m_footer.held = true;
    recalc();
}

QList<QStringList> ItemSheet::lines() const
{
    QList<QStringList> lines;
    for (int r = 0; r < m_rows->lineCount(); ++r)
        lines << cellsOf(r);
    return lines;
}

QStringList ItemSheet::cellsOf(int row) const
{
    QStringList cells;
    for (int col = 0; col < m_rows->columnCount(); ++col)
        cells << m_rows->text(row, col);
    return cells;
}

void ItemSheet::toFirstLine()
{
    m_gridEntry->toFirstLine();
}

void ItemSheet::setAttachedNet(double net)
{
    if (m_footer.attachedNet == net && m_footer.attachedTax == 0)
        return;
    m_footer.attachedNet = net;
    m_footer.attachedTax = m_footer.attachedTaxRate = 0;
    recalc();
}

void ItemSheet::setAttached(const ProfileFooter& carried, bool reversed)
{
    ProfileFooter taken = m_footer;
    takeAttached(m_profile, taken, carried, reversed);
    if (taken.attachedNet == m_footer.attachedNet && taken.attachedTax == m_footer.attachedTax &&
        taken.attachedTaxRate == m_footer.attachedTaxRate)
        return;
    itemSheetKeepAttached(m_footer, taken);
    recalc();
}

bool ItemSheet::storedReverses(const ProfileFooter& carried) const
{
    ProfileFooter stored = m_footer;
    takeAttached(m_profile, stored, carried, true);
    return attachedTaxReversed(m_profile, itemLines(), stored, itemSheetRound);
}

void ItemSheet::chargesFollow()
{
    chargesFollowRates(m_footer);
    recalc();
}

QList<Documents::ItemLine> ItemSheet::itemLines() const
{
    QList<Documents::ItemLine> lines;
    for (int r = 0; r < m_rows->lineCount(); ++r)
        lines << lineOf(m_kind.columns, *m_rows, r);
    return lines;
}

void ItemSheet::recalc()
{
    calcFooter(m_profile, itemLines(), m_footer, itemSheetRound);
    showFooter();
    Q_EMIT footerChanged();
}

void ItemSheet::showFooter(bool everyBox)
{
    for (int i = 0; i < m_profile.footer.size(); ++i) {
        for (int code : {2 * i, 2 * i + 1}) {
            // The box being typed into keeps what the operator typed.
            QLineEdit* box = m_charges->box(code);
            if (box->hasFocus() && !everyBox)
                continue;
            const double v = code % 2 == 0 ? m_footer.rates.value(i) : m_footer.values.value(i);
            m_charges->write(code, itemSheetMoney(v));
            // A box the focus is in stays ready to be typed over, as it was when the focus came.
            if (everyBox && box->hasFocus())
                box->selectAll();
        }
    }
    if (m_lineAmount) {
        m_lineAmount->setText(itemSheetMoney(m_footer.lineAmount));
        m_lineDiscount->setText(itemSheetMoney(m_footer.lineDiscount));
        m_lineTax->setText(itemSheetMoney(m_footer.lineTax));
    }
    // With the lines' totals, the gross is the total of the lines, taxes included, as the plain
    // number it is ("146.1").
    if (m_gross)
        m_gross->setText(m_profile.lineTotals || m_profile.grossPlain
                             ? Documents::FooterCalc::plainText(m_footer.gross)
                             : itemSheetMoney(m_footer.gross));
    if (m_round)
        m_round->setText(itemSheetMoney(m_footer.round));
    m_net->setText(itemSheetMoney(m_footer.net));
    if (m_attachedNet) {
        m_attachedNet->setText(itemSheetMoney(m_footer.attachedNet));
        m_payable->setText(itemSheetMoney(m_footer.payable));
    }
    showNotes();
}

void ItemSheet::showStoredTotals(double round, double net, double billNet, bool taxInsideRates)
{
    // Every other box shows its own figure as loaded: the charges the header stores, the lines'
    // sums of what the lines store.
    if (m_gross && taxInsideRates && m_profile.loadedTotalsUntaxed)
        m_gross->setText(Documents::FooterCalc::plainText(
            Documents::LineCalc::money(m_footer.lineAmount - m_footer.lineDiscount)));
    if (m_round)
        m_round->setText(itemSheetMoney(round));
    m_net->setText(itemSheetMoney(net));
    // What is payable follows the bill's own net as stored less the document carried; a form that
    // charges what is left of the gross once the carried document is off shows that, unless the
    // document was saved beside the bill with a voucher of its own.
    if (m_payable) {
        const bool offGross = m_profile.attachedNet == AttachedNet::OffGross && !m_footer.attachedBeside;
        m_payable->setText(itemSheetMoney(
            Documents::LineCalc::money((offGross ? m_footer.gross : billNet) - m_footer.attachedNet)));
    }
}

void ItemSheet::showNotes()
{
    if (!m_profile.notes || m_notes.isEmpty())
        return;
    const int row = m_grid->currentIndex().row();
    const QStringList texts = m_profile.notes(lines(), row < m_rows->lineCount() ? row : -1);
    for (int i = 0; i < m_notes.size(); ++i)
        m_notes[i]->setText(texts.value(i));
}

void ItemSheet::settleTypedCharge()
{
    const int code = m_footer.lastCode;
    if (code < 0)
        return;
    const int i = code / 2;
    const double typed = code % 2 == 0 ? m_footer.rates.value(i) : m_footer.values.value(i);
    if (Documents::LineCalc::money(typed) != typed)
        chargeTyped(code, itemSheetMoney(typed));
}

void ItemSheet::chargeTyped(int code, const QString& text)
{
    typeCharge(m_footer, code, text);
    recalc();
}

} // namespace Entry
