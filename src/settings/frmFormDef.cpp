#include "frmFormDef.h"

#include "FieldDefinitions.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "JZUtil01FieldDefs.h"
#include "LibErrorBoxes.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "SettingsCommon.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* makeGrid(const char* name, const QString& firstHeading)
{
    auto* grid = new QTableWidget(0, 5);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setHorizontalHeaderLabels({firstHeading, QStringLiteral("Required (Y/N)"),
                                     QStringLiteral("FormDef2Id"), QStringLiteral("BookMark"),
                                     QStringLiteral("Caption")});
    grid->setColumnWidth(0, 100);
    grid->setColumnWidth(1, 100);
    grid->setColumnHidden(2, true);
    grid->setColumnHidden(3, true);
    grid->setColumnWidth(4, 200);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setProperty("Tag", LibFun01::kNoEnterTag);
    return grid;
}

void fill(QTableWidget* grid, const QList<FieldDefs::Line>& lines)
{
    grid->setRowCount(0);
    for (const FieldDefs::Line& l : lines) {
        const int r = grid->rowCount();
        grid->insertRow(r);
        grid->setItem(r, 0, new QTableWidgetItem(l.caption));
        grid->setItem(r, 1, new QTableWidgetItem(FieldDefs::requiredText(l.required)));
        grid->setItem(r, 2, new QTableWidgetItem(QString::number(l.id)));
        grid->setItem(r, 3, new QTableWidgetItem(QString::number(r)));
        grid->setItem(r, 4, new QTableWidgetItem(l.caption));
    }
}

} // namespace

frmFormDef::frmFormDef(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFormDef"));
    setWindowTitle(QStringLiteral("Entry form customisation"));
    setModal(false);
    cboDoc = new QComboBox;
    cboDoc->setObjectName(QStringLiteral("cboDoc"));
    SettingsCommon::addDocumentKinds(cboDoc, FieldDefs::documentKinds());
    cboDoc->setCurrentIndex(-1);
    cmdShow = FormButtons::make(QStringLiteral("S&how"), QStringLiteral("cmdShow"));
    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdReset = FormButtons::make(QStringLiteral("&Reset"), QStringLiteral("cmdReset"));
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"));
    FG = makeGrid("FG", QStringLiteral("Field Name"));
    FGP = makeGrid("FGP", QStringLiteral("Field Nament"));
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(FG, QStringLiteral("Header / Footer fields"));
    SSTab1->addTab(FGP, QStringLiteral("Products fields"));
    for (QTableWidget* g : {FG, FGP})
        g->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Document")));
    top->addWidget(cboDoc, 1);
    top->addWidget(cmdShow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdReset);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(SSTab1);
    main->addLayout(buttons);
    resize(440, 460);

    connect(cmdShow, &QPushButton::clicked, this, &frmFormDef::showDefinitions);
    connect(cmdSave, &QPushButton::clicked, this, &frmFormDef::save);
    connect(cmdReset, &QPushButton::clicked, this, &frmFormDef::reset);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    clearEditor();
    LibFun01::InstallFormKeys(this);
}

void frmFormDef::clearEditor()
{
    cmdShow->setEnabled(true);
    cmdSave->setEnabled(false);
    SSTab1->setEnabled(false);
    FG->setRowCount(0);
    FGP->setRowCount(0);
}

void frmFormDef::showDefinitions()
{
    if (cboDoc->currentIndex() < 0) {
        Msg::show(QStringLiteral("Please select any one document then press button 'Show'"),
                  Msg::Icon::Information, QStringLiteral("Please select document"));
        return;
    }
    SSTab1->setEnabled(true);
    cmdSave->setEnabled(true);
    FG->setRowCount(0);
    FGP->setRowCount(0);
    try {
        const qint64 id = FieldDefs::formDef1IdFor(g().cnSet, g().intCompId, cboDoc->currentData().toInt());
        fill(FG, FieldDefs::headerFooterLines(g().cnSet, id));
        fill(FGP, FieldDefs::gridLines(g().cnSet, id));
    } catch (const db::DbError& e) {
        if (db::isCollision(e) || e.box())
            LibErrorBoxes::show(e, db::ErrorBox{db::ErrorBox::Icon::Warning,
                                                QStringLiteral("Informative message"), QString()});
        else if (e.description().contains(QLatin1String("no such table"), Qt::CaseInsensitive))
            Msg::show(QString::fromUtf8(JZUtil01::kNewReleaseMessage), Msg::Icon::Warning,
                      QStringLiteral("Important message"));
        else
            Msg::show(QStringLiteral("Update customisation settings: ") + e.description() + u' ' +
                          QString::number(e.number()) + u' ' + e.source(),
                      Msg::Icon::Warning, QStringLiteral("Informative message"));
        clearEditor();
    }
}

void frmFormDef::keyInCell(QTableWidget* grid, int row, int column, const QString& keyText)
{
    if (column == 0 || row < 0)
        return;
    const QString answer = FieldDefs::answerForKey(keyText);
    if (column == 1 && !answer.isEmpty()) {
        grid->item(row, 1)->setText(answer);
        return;
    }
    Msg::show(QStringLiteral("Please press either 'Y' or 'N'"), Msg::Icon::Information,
              QStringLiteral("Wrong key pressed"));
}

bool frmFormDef::eventFilter(QObject* watched, QEvent* event)
{
    auto* grid = qobject_cast<QTableWidget*>(watched);
    if (grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Typed characters answer the cell; navigation keys move as usual.
        if (!text.isEmpty() && text.at(0).isPrint()) {
            keyInCell(grid, grid->currentRow(), grid->currentColumn(), text);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFormDef::save()
{
    QList<std::pair<qint64, QString>> rows;
    for (QTableWidget* grid : {FG, FGP}) {
        for (int r = 0; r < grid->rowCount(); ++r)
            rows << std::pair{grid->item(r, 2)->text().toLongLong(), grid->item(r, 1)->text()};
    }
    try {
        FieldDefs::saveRequired(g().cnSet, rows);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    Msg::show(QStringLiteral("Saved new settings"), Msg::Icon::Information, QStringLiteral("Setting Saved"));
    clearEditor();
}

void frmFormDef::reset()
{
    if (!Msg::askYesNo(
            QStringLiteral("The field definitions of the sales invoice, purchase voucher, delivery challan "
                           "and excise sales invoice forms will be replaced by the standard ones. "
                           "Do you want to reset them?"),
            QStringLiteral("Reset")))
        return;
    try {
        const QSqlDatabase templateCn = FieldDefs::openTemplate();
        FieldDefs::resetFromTemplate(g().cnSet, g().intCompId, templateCn);
        FieldDefs::closeTemplate();
    } catch (const std::exception& e) {
        FieldDefs::closeTemplate();
        FormErrors::report(e, QStringLiteral("Information message"));
        return;
    }
    if (cboDoc->currentIndex() >= 0)
        showDefinitions();
    Msg::show(QStringLiteral("Reset completed."), Msg::Icon::Information,
              QStringLiteral("Information message"));
}
