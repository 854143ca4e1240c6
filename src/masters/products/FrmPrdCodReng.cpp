/*
 * Edits the code ranges of one product in a grid and writes them back as a whole. The constructor
 * loads the stored ranges into m_rows, whose two hidden columns carry the product and the stored
 * key of each line. Typing passes through a gate that may refuse the cell and then through
 * writeCell, and rows() turns the grid back into ranges for both the gate and the save. Nothing is
 * written to the database until saveAndClose.
 */
#include "FrmPrdCodReng.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "db/Query.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Hidden columns: the row's product once a from-column was entered, and the stored key.
constexpr int kRngPrdColumn = 5;
constexpr int kRngKeyColumn = 6;

QList<Documents::GridColumn> rngColumns()
{
    using Documents::CellRule;
    using Documents::column;
    using Documents::EditorKind;
    QList<Documents::GridColumn> columns{
        column("SrNo", 45, EditorKind::None, CellRule::Serial),
        column("From Prefix", 95, EditorKind::Text),
        column("From Code", 95, EditorKind::Text),
        column("To Prefix", 95, EditorKind::Text),
        column("To Code", 95, EditorKind::Text),
        column("", 0, EditorKind::None),
        column("", 0, EditorKind::None),
    };
    // Relies on the four range columns standing side by side, from FromPrefix to ToCode, in the
    // same order as in the list above.
    for (int c = PrdCodeRanges::FromPrefix; c <= PrdCodeRanges::ToCode; ++c) {
        columns[c].rightAligned = true;
        columns[c].objectName = QStringLiteral("TxtGrid");
    }
    return columns;
}

} // namespace

FrmPrdCodReng::FrmPrdCodReng(qint64 prdId, QWidget* parent) : QDialog(parent), m_prdId(prdId)
{
    setObjectName(QStringLiteral("FrmPrdCodReng"));
    setWindowTitle(QStringLiteral("Product Code Reng"));
    m_rows = new Documents::GridRows(rngColumns(), this);
    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    Fg->setModel(m_rows);
    Documents::GridDelegate* editors = Documents::bindGrid(Fg, m_rows->columns());
    editors->setEntryKeys(true);
    // The gate sees the rows as they stand now, so a refusal can depend on other cells already
    // filled in. An empty text means the cell may be edited.
    editors->setGate([this](int row, int col) {
        const QString refusal = PrdCodeRanges::editRefusal(rows(), row, col);
        return refusal.isEmpty() ? Documents::Refusal::none()
                                 : Documents::Refusal::info(refusal, QStringLiteral("Validation Message"));
    });
    for (int c = PrdCodeRanges::FromPrefix; c <= PrdCodeRanges::ToCode; ++c)
        editors->setColumnWriter(
            c, [this](int row, int col, const QString& typed) { return writeCell(row, col, typed); });
    // Enter moves one cell right; from "To Code" to the first column of the next row.
    auto moveOn = [this](int row, int col) {
        // The row is held to the last one: with 5 rows, leaving "To Code" in row 2 goes to row 3,
        // but in row 4 min(5, 4) stays in row 4.
        if (col >= PrdCodeRanges::ToCode)
            Fg->setCurrentIndex(
                m_rows->index(std::min(row + 1, m_rows->rowCount() - 1), PrdCodeRanges::FromPrefix));
        else
            Fg->setCurrentIndex(m_rows->index(row, col + 1));
    };
    // Both signals move the cursor the same way, so entered and passed cells advance alike.
    connect(editors, &Documents::GridDelegate::entered, this, moveOn);
    connect(editors, &Documents::GridDelegate::passed, this, moveOn);

    lblPrd = new QLabel(this);
    lblPrd->setObjectName(QStringLiteral("lblPrd"));
    CmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("CmdClose"), this);
    connect(CmdClose, &QPushButton::clicked, this, &FrmPrdCodReng::saveAndClose);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Product :-"), this));
    top->addWidget(lblPrd, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Fg, 1);
    layout->addLayout(FormButtons::row({CmdClose}));
    resize(560, 360);

    try {
        lblPrd->setText(
            db::scalar(g().cnMaster, "select PrdName from PrdMst where PrdId = ?", {prdId}).toString());
        const QList<PrdCodeRanges::Range> stored = PrdCodeRanges::load(g().cnMaster, prdId);
        // Having no ranges yet is only announced; the window goes on with the blank row for the
        // first one.
        if (stored.isEmpty())
            Msg::show(PrdCodeRanges::kNoRecord, Msg::Icon::Information, QStringLiteral("Validation message"));
        // The values follow the column order of rngColumns. The first is blank because the serial
        // rule supplies the number, and the last two fill the hidden product and key columns.
        for (const PrdCodeRanges::Range& r : stored)
            m_rows->appendLine({QString(), r.fromPrefix, r.fromCode, r.toPrefix, r.toCode,
                                QString::number(prdId), QString::number(r.prdCodId)});
    } catch (const std::exception& e) {
        // After a failed load the window still opens, with the lines added before the error.
        FormErrors::report(e, QStringLiteral("Validation message"));
    }
    LibFun01::InstallFormKeys(this);
    Fg->setFocus();
    Fg->setCurrentIndex(m_rows->index(0, PrdCodeRanges::FromPrefix));
}

// Writes one typed cell, cut to kCodeLength characters. It answers true for emptied cells too,
// even when the old text stays.
bool FrmPrdCodReng::writeCell(int row, int col, const QString& typed)
{
    const QString text = typed.left(PrdCodeRanges::kCodeLength);
    if (text.isEmpty()) {
        // An emptied from-prefix removes the line; any other emptied cell stays as it was.
        if (col == PrdCodeRanges::FromPrefix && row < m_rows->lineCount())
            m_rows->removeLine(row);
        return true;
    }
    m_rows->enter(row, col, text);
    // Entering either from-column marks the line as belonging to the product. A line with only
    // to-values keeps the mark empty, and rows() passes that on as false.
    if (col == PrdCodeRanges::FromPrefix || col == PrdCodeRanges::FromCode)
        m_rows->setText(row, kRngPrdColumn, QString::number(m_prdId));
    return true;
}

// A line typed in this window has no stored key; its empty text converts to 0, which sets it apart
// from a loaded line with its prdCodId.
QList<PrdCodeRanges::Range> FrmPrdCodReng::rows() const
{
    QList<PrdCodeRanges::Range> list;
    for (int r = 0; r < m_rows->lineCount(); ++r)
        list << PrdCodeRanges::Range{
            m_rows->text(r, PrdCodeRanges::FromPrefix),  m_rows->text(r, PrdCodeRanges::FromCode),
            m_rows->text(r, PrdCodeRanges::ToPrefix),    m_rows->text(r, PrdCodeRanges::ToCode),
            m_rows->text(r, kRngKeyColumn).toLongLong(), !m_rows->text(r, kRngPrdColumn).isEmpty()};
    return list;
}

// An exception and a refusal both keep the window and its edits; accept() is reached only after
// PrdCodeRanges::save returned an empty text.
bool FrmPrdCodReng::saveAndClose()
{
    QString refusal;
    try {
        refusal = PrdCodeRanges::save(g().cnMaster, g().intCompId, m_prdId, rows());
    } catch (const std::exception& e) {
        FormErrors::report(e, QString(PrdCodeRanges::kTitle));
        return false;
    }
    if (!refusal.isEmpty()) {
        Msg::show(refusal, Msg::Icon::Information, QString(PrdCodeRanges::kTitle));
        Fg->setFocus();
        return false;
    }
    accept();
    return true;
}

void FrmPrdCodReng::keyPressEvent(QKeyEvent* event)
{
    // Handled before QDialog sees the key, because its own answer to Esc is to reject the dialog,
    // which would drop the edits.
    if (event->key() == Qt::Key_Escape) {
        saveAndClose();
        return;
    }
    QDialog::keyPressEvent(event);
}
