/*
 * Edits the pack rows of one line in a grid and writes them back through PackQtyStore. The caller
 * sets the public key fields and the connection, calls start() to load the rows, then run(). Both
 * reading and saving build their key from those fields, so they must not change while the dialog
 * is in use. The totals are zeroed by start() and filled only by a successful save, so after
 * Cancel or a failed save they hold zero.
 */
#include "FrmPackQty.h"

#include "Dialogs.h"
#include "FooterCalc.h"
#include "FormButtons.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "Msg.h"
#include "StaleEdit.h"
#include "db/DbError.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Positions in the list built by packQtyColumns(), where 0 is the serial column; reordering the
// columns there means changing these too.
constexpr int kPackCount = 1;
constexpr int kPackQty = 2;

QList<Documents::GridColumn> packQtyColumns()
{
    using namespace Documents;
    QList<GridColumn> c;
    c << column("Sr. ", 40, EditorKind::None, CellRule::Serial);
    GridColumn count = column("      Col1        ", 110, EditorKind::Amount, CellRule::Trimmed);
    count.rightAligned = true;
    count.decimals = 4;
    GridColumn qty = column("    Quantity     ", 110, EditorKind::Amount, CellRule::Trimmed);
    qty.rightAligned = true;
    qty.decimals = 4;
    c << count << qty;
    return c;
}

} // namespace

FrmPackQty::FrmPackQty(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPackQty"));
    setWindowTitle(QStringLiteral("Quantity break up"));
    auto* layout = new QVBoxLayout(this);
    fg = new QTableView(this);
    fg->setObjectName(QStringLiteral("fg"));
    m_rows = new Documents::GridRows(packQtyColumns(), this);
    fg->setModel(m_rows);
    fg->setFont(QFont(QStringLiteral("Verdana")));
    Documents::GridDelegate* delegate = Documents::bindGrid(fg, m_rows->columns());
    delegate->setEntryKeys(true);
    delegate->setColumnWriter(kPackCount,
                              [this](int row, int, const QString& typed) { return writeCount(row, typed); });
    connect(delegate, &Documents::GridDelegate::entered, this, &FrmPackQty::passed);
    connect(delegate, &Documents::GridDelegate::passed, this, &FrmPackQty::passed);
    layout->addWidget(fg);
    QPushButton* ok = FormButtons::make(QStringLiteral("&OK (F12)"), QStringLiteral("CmdSave"), this);
    QPushButton* cancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("CmdClose"), this);
    layout->addLayout(FormButtons::row({ok, cancel}));
    connect(ok, &QPushButton::clicked, this, &FrmPackQty::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    connect(f12, &QShortcut::activated, this, &FrmPackQty::save);
    resize(320, 260);
}

PackQtyStore::LineKey FrmPackQty::key() const
{
    // The values are given by position, so their order must follow that of LineKey.
    return {lngSpIdPub, intSrNo, intLocTempId, intLocTempLanId};
}

void FrmPackQty::start()
{
    lngTotQty1Pub = 0;
    lngTotQty2Pub = 0;
    // Without a product nothing is read and the grid starts empty.
    if (lngPrdIdPub > 0) {
        try {
            // The rows are added to whatever the grid holds, as nothing is cleared first: start()
            // is meant to run once per dialog. The empty first text fills the serial column.
            for (const PackQtyStore::PackRow& r : PackQtyStore::rowsOf(cnWork, key()))
                m_rows->appendLine({QString(), Documents::FooterCalc::plainText(r.count),
                                    Documents::FooterCalc::plainText(r.qty)});
        } catch (const db::DbError& e) {
            // Description and source go into one arg() call, so a percent sign with a digit inside
            // the description is not taken for the place of the source.
            Msg::show(QStringLiteral("DisplayBody(). Error number = %1 Description = %2 Source = %3")
                          .arg(e.number())
                          .arg(e.description(), e.source()),
                      Msg::Icon::Information, QStringLiteral("Informative message..."));
        }
    }
    // An empty caption keeps the title set in the constructor.
    if (!strFrmCap.isEmpty())
        setWindowTitle(strFrmCap);
    fg->setCurrentIndex(m_rows->index(m_rows->rowCount() - 1, kPackCount));
}

bool FrmPackQty::run()
{
    return Dialogs::exec(*this) == QDialog::Accepted;
}

bool FrmPackQty::writeCount(int row, const QString& typed)
{
    // An emptied count removes its row (not the entry row); otherwise the count as typed.
    if (typed.trimmed().isEmpty() && !m_rows->isBlankRow(row)) {
        m_rows->removeLine(row);
        return false;
    }
    m_rows->enter(row, kPackCount, typed);
    return true;
}

// Moves the cursor on from a cell: count to quantity in the same row, then quantity to the count
// of the next row. Leaving the quantity of a wholly empty row means the entry is finished, so the
// focus goes to the OK button.
void FrmPackQty::passed(int row, int col)
{
    if (col == kPackQty && m_rows->text(row, kPackCount).trimmed().isEmpty() &&
        m_rows->text(row, kPackQty).trimmed().isEmpty()) {
        findChild<QPushButton*>(QStringLiteral("CmdSave"))->setFocus();
        return;
    }
    // The next row is capped at the last one: with 3 rows, leaving the quantity of row 2 gives
    // qMin(3, 2) = 2, so the cursor returns to that row's count.
    if (col == kPackCount)
        fg->setCurrentIndex(m_rows->index(row, kPackQty));
    else
        fg->setCurrentIndex(m_rows->index(qMin(row + 1, m_rows->rowCount() - 1), kPackCount));
    fg->setFocus();
}

void FrmPackQty::save()
{
    QList<PackQtyStore::PackRow> packs;
    for (int r = 0; r < m_rows->lineCount(); ++r) {
        // A count typed into the last row without its quantity is still being entered: not kept.
        if (r == m_rows->lineCount() - 1 && m_rows->text(r, kPackQty).trimmed().isEmpty())
            break;
        packs << PackQtyStore::PackRow{m_rows->number(r, kPackCount), m_rows->number(r, kPackQty)};
    }
    try {
        // Called even when no pack is left. The totals are assigned after it returns, so an
        // exception leaves them untouched.
        const PackQtyStore::Totals t = PackQtyStore::save(cnWork, key(), lngPrdIdPub, packs);
        lngTotQty1Pub = t.packs;
        lngTotQty2Pub = t.qty;
    } catch (const db::DbError& e) {
        // The work file is shared: another PC or window holding it a moment is no failure of the
        // break-up. Nothing was written; the rows stay on screen for another OK.
        if (db::isCollision(e)) {
            Msg::show(db::kCollisionMessage, Msg::Icon::Information, QString(StaleEdit::kCollisionTitle));
            return;
        }
        Msg::show(QStringLiteral("SaveData(). Error number = %1 Description = %2 Source = %3")
                      .arg(e.number())
                      .arg(e.description(), e.source()),
                  Msg::Icon::Information, QStringLiteral("Informative message..."));
        // Unlike a collision, any other error closes the dialog, and run() returns false just as
        // on Cancel.
        reject();
        return;
    }
    Msg::show(QStringLiteral("Record saved."), Msg::Icon::Information,
              QStringLiteral("Informative message..."));
    accept();
}
