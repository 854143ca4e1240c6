// The profile window's header boxes: the party by code or name, the main account pair, the tax
// kind, the credit days with the due date and the boxes a form keeps as typed; laid out, checked on
// leaving, reset, shown again from a saved header. The number boxes are in VariantNumbering.

#include "VariantWindow.h"

#include "AccountBoxes.h"
#include "BillParts.h"
#include "ChargeBoxes.h"
#include "DocumentChange.h"
#include "DocumentDelete.h"
#include "DocumentFrame.h"
#include "DocumentLoad.h"
#include "DocumentNumbers.h"
#include "DocumentPick.h"
#include "DocumentSearch.h"
#include "DueDateBoxes.h"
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
#include "ItemSheet.h"
#include "LeadingNumber.h"
#include "LibFun01Keys.h"
#include "LineEntry.h"
#include "MdlMisc.h"
#include "MdlMiscEntryForm.h"
#include "Msg.h"
#include "ProductPick.h"
#include "RefusalBox.h"
#include "SessionContext.h"
#include "SourceTax.h"
#include "VariantChallan.h"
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

#include <utility>

namespace Entry {

namespace {

// The property that keeps the text whose document a source box last took.
constexpr const char* kVariantBoxLookedUp = "LookedUp";

const QString& variantHeaderBoxesTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

// Puts a header box, with its label (or none: a name list after its code), into the next cell of
// the header's grid, four cells to a row; the box takes span cells. Returns the cell after it.
int placeHeaderCell(QGridLayout* grid, int cell, QLabel* label, QWidget* box, int span)
{
    if (label) {
        grid->addWidget(label, cell / 4, 2 * (cell % 4));
        grid->addWidget(box, cell / 4, 2 * (cell % 4) + 1, 1, 2 * span - 1);
    } else {
        grid->addWidget(box, cell / 4, 2 * (cell % 4), 1, 2 * span - 1);
    }
    return cell + span;
}

} // namespace

void VariantWindow::closeUpHeaderBoxes()
{
    // A box the profile never shows stays hidden when the field settings would show it: it has
    // no place in the grid and would stand over the window's first boxes.
    for (int i = 0; i < m_boxes.size() && i < m_profile.headerBoxes.size(); ++i) {
        if (m_profile.headerBoxes[i].hidden)
            m_boxes[i]->hide();
    }
    auto* grid = qobject_cast<QGridLayout*>(m_headerBoxes);
    if (!grid)
        return;
    // The boxes in the order they were laid out, each with its label and the cells it took.
    struct Cell
    {
        QLabel* label = nullptr;
        QWidget* box = nullptr;
        int span = 1;
    };
    QList<Cell> cells;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* w = grid->itemAt(i)->widget();
        int row = 0, column = 0, rows = 1, columns = 1;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        auto* label = qobject_cast<QLabel*>(w);
        if (label && label->buddy() && column % 2 == 0)
            cells << Cell{label, nullptr, 1};
        else if (!cells.isEmpty() && cells.last().label && !cells.last().box)
            cells.last() = Cell{cells.last().label, w, (columns + 1) / 2};
        else
            cells << Cell{nullptr, w, (columns + 1) / 2};
    }
    for (const Cell& c : std::as_const(cells)) {
        for (QWidget* w : {static_cast<QWidget*>(c.label), c.box}) {
            if (w)
                grid->removeWidget(w);
        }
    }
    // A box the settings hide takes no cell (it and its label stay off the screen, out of the
    // grid): the boxes after it close up, in their order, which is their tab order too.
    int cell = 0;
    for (const Cell& c : std::as_const(cells)) {
        if (c.box && !(c.box->isHidden() && c.box->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            cell = placeHeaderCell(grid, cell, c.label, c.box, c.span);
    }
}

QLayout* VariantWindow::buildHeaderBoxes(QList<QWidget*>& chain)
{
    auto* grid = new QGridLayout;
    m_headerBoxes = grid;
    int cell = 0; // label and box pairs, four to a row
    auto add = [&](const QString& labelName, const QString& caption, QWidget* box, int span = 1) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(labelName);
        l->setBuddy(box);
        cell = placeHeaderCell(grid, cell, l, box, span);
        chain << box;
    };
    if (!m_profile.mainAccountTypes.isEmpty()) {
        m_actCode = headerTextBox(QStringLiteral("txtActCode"), 50, this);
        m_actName = headerListBox(QStringLiteral("cmbActName"), this);
        add(QStringLiteral("LblDocAct"), m_profile.mainAccountCaption, m_actCode);
        cell = placeHeaderCell(grid, cell, nullptr, m_actName, 2);
        chain << m_actName;
        connect(m_actCode, &QLineEdit::editingFinished, this, &VariantWindow::mainAccountCodeLeft);
        connect(m_actName->lineEdit(), &QLineEdit::editingFinished, this,
                &VariantWindow::mainAccountNameLeft);
    }
    if (m_profile.salesmanGroup > 0) {
        m_salesCode = headerTextBox(QStringLiteral("txtSalCode"), 50, this);
        m_salesName = headerListBox(QStringLiteral("cmbSalMan"), this);
        add(QStringLiteral("LblSalMan"), QStringLiteral("Sales &Man"), m_salesCode);
        cell = placeHeaderCell(grid, cell, nullptr, m_salesName, 2);
        chain << m_salesName;
        connect(m_salesCode, &QLineEdit::editingFinished, this, &VariantWindow::salesmanCodeLeft);
        connect(m_salesName->lineEdit(), &QLineEdit::editingFinished, this, &VariantWindow::salesmanNameLeft);
    }
    if (m_profile.maker) {
        const ProfileMakerBox& m = *m_profile.maker;
        m_makerCode = headerTextBox(m.codeName, 50, this);
        m_makerName = headerListBox(m.listName, this);
        add(QStringLiteral("LblMaker"), m.caption, m_makerCode);
        m_makerLabel = findChild<QLabel*>(QStringLiteral("LblMaker"));
        cell = placeHeaderCell(grid, cell, nullptr, m_makerName, 2);
        chain << m_makerName;
        connect(m_makerCode, &QLineEdit::editingFinished, this, &VariantWindow::makerCodeLeft);
        connect(m_makerName->lineEdit(), &QLineEdit::editingFinished, this, &VariantWindow::makerNameLeft);
    }
    if (!m_profile.taxKinds.isEmpty()) {
        m_taxKind = new QComboBox(this);
        m_taxKind->setObjectName(QStringLiteral("CboTax"));
        for (const ProfileChoice& c : m_profile.taxKinds)
            m_taxKind->addItem(c.text, c.value);
        add(QStringLiteral("LblTax"), m_profile.taxKindCaption, m_taxKind);
    }
    if (m_profile.dueDays) {
        m_dueDays = headerTextBox(QStringLiteral("TxtDueDays"), 5, this);
        m_dueDays->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), m_dueDays));
        m_dueDate = headerDateBox(QStringLiteral("DTPDueDate"), this);
        add(QStringLiteral("LblDueDay"), QStringLiteral("D&ueDays"), m_dueDays);
        add(QStringLiteral("LblDueDt"), QStringLiteral("DueDate"), m_dueDate);
    }
    m_due = new DueDateBoxes(m_date, m_dueDays, m_dueDate,
                             m_profile.dueDateStays ? DueOnDateMove::KeepDueDate : DueOnDateMove::FollowDays,
                             this);
    for (const ProfileHeaderBox& b : m_profile.headerBoxes) {
        QWidget* box = nullptr;
        if (b.date) {
            box = headerDateBox(b.name, this);
        } else if (!b.choices.isEmpty()) {
            auto* list = new QComboBox(this);
            list->setObjectName(b.name);
            for (const ProfileChoice& c : b.choices)
                list->addItem(c.text, c.value);
            box = list;
        } else {
            auto* text = headerTextBox(b.name, b.maxLength, this);
            if (b.number) {
                text->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("\\d{0,12}(\\.\\d{0,2})?")), text));
                text->setAlignment(Qt::AlignRight);
            }
            box = text;
        }
        if (b.hidden) {
            box->hide();
        } else {
            add(b.label, b.caption, box);
        }
        if (auto* t = qobject_cast<QLineEdit*>(box))
            connect(t, &QLineEdit::editingFinished, this,
                    [this, index = int(m_boxes.size())] { sourceBoxLeft(index); });
        m_boxes << box;
        if (b.name == m_profile.challan.box && !b.name.isEmpty()) {
            m_challanBox = qobject_cast<QLineEdit*>(box);
            connect(m_challanBox, &QLineEdit::editingFinished, this, &VariantWindow::challanLeft);
        }
    }
    grid->setColumnStretch(8, 1);
    return grid;
}

void VariantWindow::mainAccountCodeLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    try {
        applyCodeCheck(codeCheck(g().cnMaster, g().intCompId, m_actCode->text(), m_profile.mainAccountTypes),
                       m_actCode, m_actName);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Account code) "));
    }
}

void VariantWindow::mainAccountNameLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    try {
        applyNameCheck(mainAccountNameCheck(g().cnMaster, g().intCompId, m_actName->currentText(),
                                            m_profile.mainAccountTypes),
                       m_actCode, m_actName);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Select account) "));
    }
}

void VariantWindow::resetHeaderBoxes()
{
    if (m_actCode) {
        const qint64 main = m_profile.defaults.mainAccount;
        FoundAccount a;
        try {
            if (main > 0)
                a = accountByKey(g().cnMaster, g().intCompId, main);
        } catch (const db::DbError& e) {
            FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Default) "));
        }
        m_actCode->setText(a.code);
        // The default account is proposed by its id even when the masters do not name it.
        m_actCode->setProperty("Tag", main > 0 ? QString::number(main) : QString());
        m_actName->setEditText(a.name);
    }
    if (m_taxKind)
        m_taxKind->setCurrentIndex(0);
    for (auto [code, name] : {std::pair{m_makerCode, m_makerName}, std::pair{m_salesCode, m_salesName}}) {
        if (!code)
            continue;
        code->clear();
        code->setProperty("Tag", QString());
        name->setCurrentIndex(-1);
        name->setEditText(QString());
    }
    {
        const DueDateBoxes::Quiet quiet(*m_due);
        if (m_dueDate)
            m_dueDate->setDate(m_date->date());
        m_due->takeDays(QString());
    }
    for (int i = 0; i < m_boxes.size(); ++i) {
        if (auto* d = qobject_cast<QDateEdit*>(m_boxes[i]))
            d->setDate(m_date->date());
        else if (auto* t = qobject_cast<QLineEdit*>(m_boxes[i]))
            t->clear();
        else if (auto* c = qobject_cast<QComboBox*>(m_boxes[i]))
            c->setCurrentIndex(m_profile.headerBoxes[i].chosen);
        m_boxes[i]->setProperty("Tag", QString());
        m_boxes[i]->setProperty(kVariantBoxLookedUp, QVariant());
    }
}

void VariantWindow::sourceBoxLeft(int index)
{
    auto* box = qobject_cast<QLineEdit*>(m_boxes.value(index));
    if (!box || !m_profile.boxLeft || !takesTyping(m_state))
        return;
    // A text whose document was taken is not offered again: the box left once more (Enter again
    // after the questions, or Tab) keeps what was taken without asking twice. A refused offer is
    // made again.
    const QVariant taken = box->property(kVariantBoxLookedUp);
    if (taken.isValid() && taken.toString() == box->text())
        return;
    box->setProperty(kVariantBoxLookedUp, QVariant());
    Profile::SourceTaken t;
    try {
        t = m_profile.boxLeft(box->objectName(), box->text(), documentOnScreen(), this);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(),
                           QStringLiteral("(") + box->objectName() + QStringLiteral(" Validate) "));
        return;
    }
    box->setProperty("Tag", t.tag);
    if (!t.taken)
        return;
    box->setProperty(kVariantBoxLookedUp, box->text());
    if (t.partyId > 0) {
        try {
            // A cash order names the books' cash account, which belongs to no company.
            const FoundAccount party = accountByKey(g().cnMaster, g().intCompId, t.partyId);
            m_partyCode->setText(party.code);
            m_partyCode->setProperty("Tag", QString::number(t.partyId));
            m_partyName->setEditText(party.name);
            readPartyKind();
        } catch (const db::DbError& e) {
            FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Select party) "));
        }
    }
    for (const auto& [name, date] : t.dates) {
        for (QWidget* w : m_boxes) {
            if (auto* d = qobject_cast<QDateEdit*>(w); d && d->objectName() == name && date.isValid())
                d->setDate(date);
        }
    }
    m_sheet->takeLines(t.keepLines ? m_sheet->lines() : t.lines, t.rates, t.values);
}

qint64 VariantWindow::showHeaderBoxes(qint64 id)
{
    QStringList columns{QStringLiteral("Act2Id"), QStringLiteral("STaxType"), QStringLiteral("DueDays"),
                        QStringLiteral("DCGRN")};
    // The maker's column is the profile's own constant, never typed text.
    const QString makerColumn = m_profile.maker ? m_profile.maker->stored : QStringLiteral("0");
    for (const ProfileHeaderBox& b : m_profile.headerBoxes)
        columns << b.stored;
    for (const ProfileHeaderBox& b : m_profile.headerBoxes)
        columns << (b.tagStored.isEmpty() ? QStringLiteral("0") : b.tagStored);
    columns << makerColumn << (m_salesCode ? QStringLiteral("SManId") : QStringLiteral("0"))
            << (m_noStock ? QStringLiteral("UpStk") : QStringLiteral("0"));
    // The columns are the profile's own names, never typed text; the key is bound.
    QSqlQuery q =
        db::exec(g().cnYear,
                 QStringLiteral("select %1 from %2 where %3 = ?")
                     .arg(columns.join(QStringLiteral(", ")), m_kind.store.header, m_kind.store.headerKey),
                 {id});
    if (!q.next())
        return 0;
    if (m_actCode) {
        const qint64 main = q.value(0).toLongLong();
        const FoundAccount a = accountByKey(g().cnMaster, g().intCompId, main);
        m_actCode->setText(a.code);
        m_actCode->setProperty("Tag", main > 0 ? QString::number(main) : QString());
        m_actName->setEditText(a.name);
    }
    if (m_taxKind)
        m_taxKind->setCurrentIndex(qMax(0, m_taxKind->findData(q.value(1).toInt())));
    {
        const DueDateBoxes::Quiet quiet(*m_due);
        m_due->takeDays(q.value(2).isNull() ? QString() : QString::number(q.value(2).toLongLong()));
    }
    for (int i = 0; i < m_boxes.size(); ++i) {
        setBoxValue(i, q.value(4 + i));
        m_boxes[i]->setProperty(kVariantBoxLookedUp, QVariant());
        const qint64 tag = q.value(4 + int(m_boxes.size()) + i).toLongLong();
        m_boxes[i]->setProperty("Tag", tag > 0 ? QString::number(tag) : QString());
    }
    if (m_makerCode) {
        const FoundAccount a =
            accountByKey(g().cnMaster, g().intCompId, q.value(4 + 2 * int(m_boxes.size())).toLongLong());
        m_makerCode->setText(a.code);
        m_makerCode->setProperty("Tag", a.actId > 0 ? QString::number(a.actId) : QString());
        m_makerName->setEditText(a.name);
    }
    if (m_salesCode) {
        const qint64 salesman = q.value(5 + 2 * int(m_boxes.size())).toLongLong();
        const FoundAccount a =
            salesman > 0 ? accountByKey(g().cnMaster, g().intCompId, salesman) : FoundAccount{};
        m_salesCode->setText(a.code);
        m_salesCode->setProperty("Tag", a.actId > 0 ? QString::number(a.actId) : QString());
        m_salesName->setEditText(a.name);
    }
    // A document saved without moving stock ("2") shows the switch ticked.
    if (m_noStock)
        m_noStock->setChecked(q.value(6 + 2 * int(m_boxes.size())).toString().trimmed() ==
                              QLatin1String("2"));
    return m_challanBox ? q.value(3).toLongLong() : 0;
}

void VariantWindow::setBoxValue(int box, const QVariant& v)
{
    if (auto* d = qobject_cast<QDateEdit*>(m_boxes[box]))
        d->setDate(v.toDate().isValid() ? v.toDate() : m_date->date());
    else if (auto* c = qobject_cast<QComboBox*>(m_boxes[box]))
        c->setCurrentIndex(qMax(0, c->findData(v.toInt())));
    else if (auto* t = qobject_cast<QLineEdit*>(m_boxes[box]))
        t->setText(m_profile.headerBoxes[box].number ? QString::number(v.toDouble(), 'f', 2) : v.toString());
}

void VariantWindow::challanLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    const Globals& s = g();
    TypedChallan c;
    QString window; // the Sales Invoice window, as a refusal names it
    PartAmounts dropped;
    try {
        c = typedChallan(s.cnYear, m_profile, m_state == DocumentState::Editing ? m_id : 0,
                         m_challanBox->text(), s.intCompId, s.intYearId);
        if (c.state == TypedChallan::State::HoldsTax || c.state == TypedChallan::State::Found)
            window = billPlace(BillFigures::NoForm,
                               billPlaces(s.cnSet, s.cnSet1, s.cnSys, s.intCompId, s.intYearId));
        if (c.state == TypedChallan::State::Found)
            dropped = droppedLineFigures(s.cnYear, c.id);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Challan) "));
        return;
    }
    // What the bill cannot carry of the challan's lines is refused by name before anything is taken.
    ChallanTax tax = c.state == TypedChallan::State::Found
                         ? challanTax(m_profile, sourceTax(c.lines), c.number, window)
                         : ChallanTax{};
    if (!dropped.isEmpty())
        tax.refused = droppedFiguresRefused(QStringLiteral("DC no. %1").arg(c.number), dropped,
                                            QStringLiteral("bill"), window);
    if (c.state == TypedChallan::State::Billed || c.state == TypedChallan::State::HoldsTax ||
        !tax.refused.isEmpty()) {
        Msg::show(c.state == TypedChallan::State::Billed ? m_profile.challan.billed
                  : c.state == TypedChallan::State::HoldsTax
                      ? m_profile.challan.holdsTax.arg(c.number, window)
                      : tax.refused,
                  Msg::Icon::Information, QStringLiteral("Validation Message"));
        stayIn(m_challanBox);
        return;
    }
    // The lines a challan brought stay on the bill whatever the box says next (emptied, another
    // number, a challan not taken), and so does their link: while one of them is on the bill, the
    // save names that challan and marks it billed, so that no other bill takes it again; with the
    // last of them deleted the bill takes no challan. Only lines taken from another challan
    // replace them. The challan moved their stock: the switch stays ticked and locked meanwhile.
    if (c.state != TypedChallan::State::Found) {
        followChallanLines();
        if (c.state == TypedChallan::State::NotFound && !m_profile.challan.notFound.isEmpty()) {
            Msg::show(m_profile.challan.notFound, Msg::Icon::Information,
                      QStringLiteral("Validation Message"));
            stayIn(m_challanBox);
        }
        return;
    }
    const qint64 party = m_partyCode->property("Tag").toLongLong();
    if (party > 0 && party != c.partyId &&
        Msg::show(m_profile.challan.otherParty, Msg::Icon::Question, QString(), Msg::Buttons::YesNo) !=
            Msg::Answer::Yes)
        return;
    QList<QStringList> rows;
    try {
        // A cash challan names the books' cash account, which belongs to no company.
        const FoundAccount a = accountByKey(s.cnMaster, s.intCompId, c.partyId);
        if (c.cash && m_cash)
            m_cash->setChecked(true);
        m_partyCode->setText(a.code);
        m_partyCode->setProperty("Tag", QString::number(c.partyId));
        m_partyName->setEditText(a.name);
        const QDate date = m_date->date();
        rows = sourceRows(
            s.cnMaster, m_profile, c.lines,
            [date, partyId = c.partyId, kind = m_profile.challan.rateKind](qint64 prdId) {
                qint64 account = partyId;
                return mdlRptFun::GetProductRate(date, prdId, account, kind, 0);
            },
            false);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Challan) "));
        return;
    }
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QStringList& papers = m_profile.challan.papers;
        if (m_boxes[i] != m_challanBox &&
            (papers.isEmpty() || papers.contains(m_profile.headerBoxes[i].name)))
            setBoxValue(i, challanPaper(m_profile, c, i));
    }
    // Taken through the box, the challan is the one the bill names.
    m_challanNumbers.insert(c.id, c.number);
    m_challanMarks.insert(c.id, c.mark);
    m_unnamedChallans.removeAll(c.id);
    // A tax on the challan's lines at one kind and rate is the bill's footer tax, its value
    // following the rate on the bill's new gross.
    QList<QPair<int, double>> rates;
    if (tax.footer) {
        if (m_taxKind && tax.footerRate.kind > 0)
            m_taxKind->setCurrentIndex(qMax(0, m_taxKind->findData(tax.footerRate.kind)));
        rates << qMakePair(taxCharge(m_profile), tax.footerRate.rate);
    }
    // The challan moved the stock: the bill moves none of its own while its lines are on it.
    m_sheet->takeLines(linkedToChallan(rows, m_sheet->rows()->columnCount(), c.id), rates);
    followChallanLines();
}

void VariantWindow::followChallanLines()
{
    if (!m_noStock || !takesTyping(m_state))
        return;
    const bool linked =
        m_challanBox &&
        !challansOf(lineChallans(m_sheet->rows()->lines(), m_sheet->rows()->columnCount())).isEmpty();
    m_noStock->setEnabled(!linked);
    if (linked)
        m_noStock->setChecked(true);
}

void VariantWindow::challanLinesGoing(int first, int last)
{
    m_challansGoing.clear();
    if (!m_challanBox)
        return;
    const QList<qint64> challans = lineChallans(m_sheet->rows()->lines(), m_sheet->rows()->columnCount());
    m_challansGoing = challansOf(challans.mid(first, last - first + 1));
}

void VariantWindow::challanLinesGone()
{
    const QList<qint64> going = std::exchange(m_challansGoing, {});
    followChallanLines();
    if (going.isEmpty() || !takesTyping(m_state) || m_challanBox->text().trimmed().isEmpty())
        return;
    const QList<qint64> left =
        challansOf(lineChallans(m_sheet->rows()->lines(), m_sheet->rows()->columnCount()));
    const Globals& s = g();
    try {
        // The box names a challan as its number typed would find it.
        const qint64 named = DocumentSearch::findByPrefixAndNumber(
            s.cnYear, m_profile.challan.kinds, s.intCompId, s.intYearId, m_challanBox->text());
        if (named > 0 && going.contains(named) && !left.contains(named))
            m_challanBox->clear();
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Challan) "));
    }
}

void VariantWindow::partyCodeLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    try {
        const QStringList types = acceptedPartyTypes(m_profile, m_cash && m_cash->isChecked());
        applyCodeCheck(codeCheck(g().cnMaster, g().intCompId, m_partyCode->text(), types), m_partyCode,
                       m_partyName);
        readPartyKind();
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Party code) "));
    }
}

void VariantWindow::partyNameLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    try {
        const HeaderCheck c = partyNameCheck(g().cnMaster, g().intCompId, m_partyName->currentText(),
                                             acceptedPartyTypes(m_profile, m_cash && m_cash->isChecked()));
        if (c.next == HeaderCheck::Next::Accept) {
            takeNamedAccount(c, m_partyCode);
        } else if (m_profile.offerNewParty) {
            offerToAddParty(c, m_partyCode, m_partyName, m_profile.addPartyGroup,
                            [this] { readPartyKind(); });
        } else {
            // No offer: a name of no account, or of an account that is no party, is refused.
            HeaderCheck refused = c;
            refused.next = HeaderCheck::Next::Refuse;
            refused.message = c.account.actId == 0 ? m_profile.messages.unknownParty : QString(kNoPartyName);
            refused.title = c.account.actId == 0 ? QString(kSearchTitle) : QString();
            applyNameCheck(refused, m_partyCode, m_partyName);
        }
        const bool accepted = c.next == HeaderCheck::Next::Accept;
        if (accepted && m_profile.dueDaysFromParty && !c.account.dueDays.isEmpty())
            m_due->takeDays(c.account.dueDays);
        if (accepted && m_profile.partyNamed)
            m_profile.partyNamed(m_partyCode->property("Tag").toLongLong(), *m_sheet->products());
        readPartyKind();
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Select party) "));
    }
}

bool VariantWindow::partyAsShown()
{
    if (m_profile.noParty)
        return true;
    const auto names = [](const QString& typed, const QString& keyed) {
        return typed.trimmed().isEmpty() ||
               typed.trimmed().compare(keyed.trimmed(), Qt::CaseInsensitive) == 0;
    };
    const auto keyed = [this] {
        const qint64 party = m_partyCode->property("Tag").toLongLong();
        return party > 0 ? accountByKey(g().cnMaster, g().intCompId, party) : FoundAccount{};
    };
    try {
        if (!names(m_partyCode->text(), keyed().code)) {
            partyCodeLeft();
            if (!names(m_partyCode->text(), keyed().code))
                return false;
        }
        if (!names(m_partyName->currentText(), keyed().name)) {
            partyNameLeft();
            if (!names(m_partyName->currentText(), keyed().name))
                return false;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Party) "));
        return false;
    }
    return true;
}

void VariantWindow::readPartyKind()
{
    const qint64 party = m_partyCode->property("Tag").toLongLong();
    m_partyKind = m_profile.partyKind && party > 0 ? m_profile.partyKind(g().cnMaster, party) : 0;
    showMaker();
}

void VariantWindow::showMaker()
{
    if (!m_profile.maker)
        return;
    const bool hidden = m_partyKind == m_profile.maker->hiddenForKind;
    // The maker's code and name stay as they were while hidden.
    for (QWidget* w : {static_cast<QWidget*>(m_makerCode), static_cast<QWidget*>(m_makerName),
                       static_cast<QWidget*>(m_makerLabel)})
        if (w)
            w->setVisible(!hidden);
    for (QLabel* l : findChildren<QLabel*>()) {
        if (l->buddy() == m_partyCode)
            l->setText(hidden ? m_profile.maker->partyCaptionHidden : m_profile.maker->partyCaption);
    }
}

void VariantWindow::makerCodeLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    try {
        applyCodeCheck(codeCheck(g().cnMaster, g().intCompId, m_makerCode->text(), m_profile.partyGroupTypes),
                       m_makerCode, m_makerName);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Maker code) "));
    }
}

void VariantWindow::makerNameLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    try {
        const HeaderCheck c = partyNameCheck(g().cnMaster, g().intCompId, m_makerName->currentText(),
                                             m_profile.partyGroupTypes);
        if (c.next == HeaderCheck::Next::Accept) {
            takeNamedAccount(c, m_makerCode);
            return;
        }
        HeaderCheck asked = c;
        if (c.next == HeaderCheck::Next::AskToAdd && !m_profile.maker->unknownName.isEmpty())
            asked.message = m_profile.maker->unknownName;
        offerToAddParty(asked, m_makerCode, m_makerName, m_profile.addPartyGroup);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(cmbMfr Validate) "));
    }
}

} // namespace Entry
