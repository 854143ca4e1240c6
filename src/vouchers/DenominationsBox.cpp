#include "DenominationsBox.h"

#include "GridDelegate.h"
#include "GridRows.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kCountColumn = 2;

Documents::GridColumn denominationColumn(int number, const char* caption, int width,
                                         Documents::EditorKind editor)
{
    Documents::GridColumn c = Documents::column(
        caption, width, editor, number == 0 ? Documents::CellRule::Serial : Documents::CellRule::Plain);
    c.number = number;
    c.rightAligned = number > 0;
    return c;
}

} // namespace

DenominationsBox::DenominationsBox(QWidget* parent) : QWidget(parent)
{
    using Documents::EditorKind;
    Documents::GridColumn count =
        denominationColumn(kCountColumn, "No.s /Rs. for Coins", 150, EditorKind::Amount);
    count.keepOnLeave = false;
    const QList<Documents::GridColumn> columns{denominationColumn(0, "Sr.", 40, EditorKind::None),
                                               denominationColumn(1, "Note Type", 100, EditorKind::None),
                                               count, denominationColumn(3, "Amount", 150, EditorKind::None)};
    m_grid = new Documents::GridRows(columns, this);
    m_grid->setBlankRowShown(false);
    Fg = Documents::gridView(QStringLiteral("FgNotes"), this);
    Fg->setTabKeyNavigation(false); // Tab leaves the count for the buttons
    Fg->setModel(m_grid);
    m_delegate = Documents::bindGrid(Fg, columns);
    m_delegate->setEntryKeys(true);
    m_delegate->setGate([this](int, int col) {
        return m_typing && col == kCountColumn ? Documents::Refusal::none() : Documents::Refusal::silent();
    });
    // A note's count is a whole number, the coins' rupees and paise: anything else keeps the box open.
    m_delegate->setColumnCheck(kCountColumn, [this](int row, int, const QString& typed) {
        return row < m_notes.size() && Vouchers::Denominations::countAccepted(m_notes[row].note, typed)
                   ? Documents::Refusal::none()
                   : Documents::Refusal::silent();
    });
    m_delegate->setColumnWriter(kCountColumn, [this](int row, int, const QString& typed) {
        if (!m_delegate->writingByEnter() || row >= m_notes.size())
            return false; // a count left other than by Enter is dropped
        m_notes[row].nos = NumberText::leadingNumber(typed);
        showRows();
        return true;
    });
    connect(m_delegate, &Documents::GridDelegate::entered, this, [this](int row, int) { moveOn(row); });
    connect(m_delegate, &Documents::GridDelegate::passed, this, [this](int row, int col) {
        if (col < kCountColumn)
            Fg->setCurrentIndex(m_grid->index(row, kCountColumn));
        else
            moveOn(row);
    });

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblNotesTotal"));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal->setMinimumWidth(150);
    auto* caption = new QLabel(QStringLiteral("Denominations :"), this);
    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(new QLabel(QStringLiteral("Total :"), this));
    totalRow->addWidget(lblTotal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(Fg, 1);
    layout->addLayout(totalRow);
}

void DenominationsBox::setRows(const QList<Vouchers::Denominations::Note>& rows)
{
    m_notes = rows;
    showRows();
}

void DenominationsBox::showRows()
{
    using namespace Vouchers::Denominations;
    const int current = Fg->currentIndex().isValid() ? Fg->currentIndex().row() : -1;
    m_grid->clearLines();
    for (const Note& n : m_notes)
        m_grid->appendLine({QString(), noteText(n), countText(n), amountText(n)});
    lblTotal->setText(m_notes.isEmpty() ? QString()
                                        : LibFun01::FormatNumber(double(totalPaise()) / 100.0, 2));
    if (current >= 0 && current < m_grid->rowCount())
        Fg->setCurrentIndex(m_grid->index(current, kCountColumn));
}

// After a count: the next row's count; from the last row the focus leaves the grid.
void DenominationsBox::moveOn(int row)
{
    if (row + 1 < m_grid->rowCount()) {
        Fg->setCurrentIndex(m_grid->index(row + 1, kCountColumn));
        return;
    }
    Q_EMIT countsDone();
}
