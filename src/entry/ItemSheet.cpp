#include "ItemSheet.h"

#include "ChargeBoxes.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemColumns.h"
#include "ItemLists.h"
#include "JZUtil01Products.h"
#include "LeadingNumber.h"
#include "LibRG.h"
#include "LineEntry.h"
#include "MdlMisc.h"
#include "Msg.h"
#include "ProductPick.h"
#include "db/DbError.h"
#include "mdlRptFun.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace Entry {

namespace {

const QString& itemSheetTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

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
    m_products = ItemLists::attachLists(columns,
                                        {nameColumn, -1, -1, itemSheetTitle(),
                                         QStringLiteral("(Populating combo) "), QStringLiteral("(Unit) ")},
                                        this);
    const ItemGrid grid = bindItemGrid(
        m_grid, columns, [this] { return m_window.typing(); },
        [this, nameColumn, code](int row, int col) {
            if (col == nameColumn || col == code)
                return Documents::Refusal::none();
            // A figure waits for the line's product (with the form's word, where it has one).
            return typingRefusal(m_profile, *m_rows, row, col);
        },
        this);
    m_rows = grid.rows;
    m_delegate = grid.delegate;
    m_delegate->setRowCheck([this](int row) { return rowRefusal(m_profile, *m_rows, row); });
    m_lineEntry = new LineEntry(
        m_rows, m_delegate, m_kind.columns,
        [this](Documents::LineCalc::Field field, const Documents::ItemLine& before, double typed) {
            return Documents::LineCalc::enter(field, before, typed, m_profile.line);
        },
        [this] { return m_profile.line; }, this);
    // A grid edit makes every charge follow its rate again.
    connect(m_lineEntry, &LineEntry::entered, this, [this] {
        m_footer.typed = -1;
        m_footer.held = false;
        recalc();
    });
    GridWalk walk;
    // An empty code passes to the name; an empty name ends the lines.
    walk.firstColumn = code >= 0 ? code : nameColumn;
    walk.lastColumn = m_profile.column(kTotalKey);
    walk.endColumn = nameColumn;
    walk.keyColumn = m_profile.column(kProductKey);
    m_gridEntry = new GridEntry(m_grid, m_rows, m_delegate, walk, this);
    ProductPick::Rules pick;
    pick.codeColumn = code;
    pick.nameColumn = nameColumn;
    pick.codeNotFound = ItemLists::codeNotFound(false);
    pick.byName = [this](const QString& typed) { return productByName(typed); };
    pick.fill = [this](int row, int, qint64 prdId, const QString&) { fillProduct(row, prdId); };
    pick.errorTitle = itemSheetTitle();
    pick.codeStep = QStringLiteral("(Selecting product) ");
    pick.nameStep = pick.codeStep;
    m_pick = new ProductPick(m_gridEntry, m_rows, m_delegate, std::move(pick), this);
    connect(m_gridEntry, &GridEntry::lineRemoved, this, [this] { recalc(); });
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
    m_gross = figure("LblGross");
    m_foot->addWidget(label(QStringLiteral("Gross")), 0, 4);
    m_foot->addWidget(m_gross, 0, 5);
    m_charges = new ChargeBoxes(m_host);
    int row = 1;
    for (int i = 0; i < m_profile.footer.size(); ++i, ++row) {
        ChargeBoxes::Pair pair;
        pair.caption = m_profile.footer[i].caption;
        pair.rateName = QStringLiteral("TxtRate%1").arg(i + 1) + m_suffix;
        pair.valueName = QStringLiteral("TxtVal%1").arg(i + 1) + m_suffix;
        pair.rateCode = 2 * i;
        pair.valueCode = 2 * i + 1;
        m_charges->addPair(m_foot, row, 4, pair);
        for (int code : {pair.rateCode, pair.valueCode})
            m_charges->box(code)->setMaximumWidth(code % 2 == 0 ? 70 : 110);
    }
    m_charges->edited = [this](int code, const QString& text) { chargeTyped(code, text); };
    // A box left shows its figure as the footer keeps it.
    m_charges->left = [this](int code, const QString&) {
        showFooter();
        const int i = code / 2;
        m_charges->write(code,
                         itemSheetMoney(code % 2 == 0 ? m_footer.rates.value(i) : m_footer.values.value(i)));
    };
    if (m_profile.roundNet) {
        m_round = figure("TxtRound");
        m_foot->addWidget(label(QStringLiteral("Rounded To")), row, 4);
        m_foot->addWidget(m_round, row++, 5);
    }
    m_foot->setColumnStretch(3, 1);
    m_net = figure("LblNet");
    m_foot->addWidget(label(QStringLiteral("Net")), row, 4);
    m_foot->addWidget(m_net, row, 5);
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
    const double attached = m_footer.attachedNet;
    m_footer = {};
    m_footer.attachedNet = attached;
    m_footer.rates.fill(0.0, m_profile.footer.size());
    m_footer.values.fill(0.0, m_profile.footer.size());
    recalc();
}

void ItemSheet::show(const QList<QStringList>& lines, const ProfileFooter& stored, const QString& narration)
{
    m_pick->clear();
    m_lineEntry->forget();
    m_rows->clearLines();
    for (const QStringList& line : lines)
        m_rows->appendLine(line);
    const double attached = m_footer.attachedNet;
    m_footer = stored;
    m_footer.attachedNet = attached;
    if (m_narration)
        m_narration->setText(narration);
    recalc();
}

QList<QStringList> ItemSheet::lines() const
{
    QList<QStringList> lines;
    for (int r = 0; r < m_rows->lineCount(); ++r) {
        QStringList cells;
        for (int col = 0; col < m_rows->columnCount(); ++col)
            cells << m_rows->text(r, col);
        lines << cells;
    }
    return lines;
}

void ItemSheet::toFirstLine()
{
    m_gridEntry->toFirstLine();
}

void ItemSheet::setAttachedNet(double net)
{
    if (m_footer.attachedNet == net)
        return;
    m_footer.attachedNet = net;
    recalc();
}

qint64 ItemSheet::productByName(const QString& typed)
{
    const Globals& s = g();
    if (m_profile.addsProducts)
        return ItemLists::productByNameOrAdded(s.cnMaster, s.intCompId, s.intYearId, typed, *m_products);
    const qint64 id = JZUtil01::FindProductIdByName(s.cnMaster, s.intCompId, typed.trimmed());
    if (id <= 0)
        Msg::show(QStringLiteral("The following product not found in master.\r\n") + typed,
                  Msg::Icon::Information, QStringLiteral("Informative message"));
    return id;
}

void ItemSheet::fillProduct(int row, qint64 prdId)
{
    const Globals& s = g();
    try {
        const ItemLists::ProductCells p = ItemLists::productCells(s.cnMaster, prdId);
        if (!p.found)
            return;
        auto put = [this, row](QLatin1StringView key, const QString& text) {
            const int col = m_profile.column(key);
            if (col >= 0)
                m_rows->setText(row, col, text);
        };
        put(kNameKey, p.name);
        put(kCodeKey, p.code);
        put(kProductKey, QString::number(prdId));
        put(kUnitKey, QString::number(p.unitId));
        put(kUnitNameKey, p.unitName);
        if (!m_profile.fillsLine)
            return;
        if (m_profile.column(kStockKey) >= 0) {
            const QDate on = m_window.stockDate();
            put(kStockKey, itemSheetMoney(LibRG::GetProductStock(
                               on, on, prdId, s.cnYear, QStringLiteral("Cl"), s.intCompId, s.intYearId)));
        }
        // A new line: one of the product at the party's sale rate, its discount rate kept.
        qint64 party = m_window.party();
        const double rate = mdlRptFun::GetProductRate(m_window.rateDate(), prdId, party, mdlRptFun::SaleRate);
        const Documents::ItemLine before = lineOf(m_kind.columns, *m_rows, row);
        Documents::ItemLine line = before;
        line.qty = 1;
        line.rate = rate;
        line.amount = Documents::LineCalc::money(rate);
        Documents::LineCalc::discount1Step(line, m_profile.line);
        line.totAmount = Documents::LineCalc::money(line.amount - line.discValue);
        put(kQtyKey, QStringLiteral("1.00"));
        for (const char* key : {"rate", "amount", "discValue", "total"}) {
            const int col = m_profile.column(QLatin1StringView(key));
            if (col >= 0)
                m_rows->setText(row, col, cellText(m_kind.columns, col, line, m_profile.line));
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, itemSheetTitle(), QStringLiteral("(Selecting product) "));
    }
    m_footer.typed = -1;
    m_footer.held = false;
    recalc();
}

void ItemSheet::recalc()
{
    QList<Documents::ItemLine> lines;
    for (int r = 0; r < m_rows->lineCount(); ++r)
        lines << lineOf(m_kind.columns, *m_rows, r);
    calcFooter(m_profile, lines, m_footer,
               [](double net) { return MdlMisc::RoundAmount(g().cnSys, g().intCompId, net, -1); });
    showFooter();
    Q_EMIT footerChanged();
}

void ItemSheet::showFooter()
{
    for (int i = 0; i < m_profile.footer.size(); ++i) {
        for (int code : {2 * i, 2 * i + 1}) {
            // The box being typed into keeps what the operator typed.
            if (m_charges->box(code)->hasFocus())
                continue;
            const double v = code % 2 == 0 ? m_footer.rates.value(i) : m_footer.values.value(i);
            m_charges->write(code, itemSheetMoney(v));
        }
    }
    m_gross->setText(itemSheetMoney(m_footer.gross));
    if (m_round)
        m_round->setText(itemSheetMoney(m_footer.round));
    m_net->setText(itemSheetMoney(m_footer.net));
    if (m_attachedNet) {
        m_attachedNet->setText(itemSheetMoney(m_footer.attachedNet));
        m_payable->setText(itemSheetMoney(m_footer.payable));
    }
}

void ItemSheet::chargeTyped(int code, const QString& text)
{
    const int charge = code / 2;
    const double v = NumberText::leadingNumber(text);
    m_footer.held = false;
    if (code % 2 == 0) {
        m_footer.rates[charge] = v;
        if (m_footer.typed == charge)
            m_footer.typed = -1;
    } else {
        m_footer.values[charge] = v;
        m_footer.typed = charge;
    }
    recalc();
}

} // namespace Entry
