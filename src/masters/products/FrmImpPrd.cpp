/*
 * Collects an import kind, a folder and, for workbooks, a row range, then hands the work to
 * PrdImport or mdlExcelFileRates and reports the outcome. The four option buttons steer
 * everything: optionChanged enables the matching boxes and the hint, and ok branches to
 * importParties or importWorkbook. Both check that the source file exists before they import, and
 * both drive the same progress bar through ImpBarProgress. Each returns true only when its import
 * ran through, so a caller can tell a finished import from a stopped one.
 */
#include "FrmImpPrd.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PrdImport.h"
#include "WorkProgress.h"
#include "mdlExcelFileRates.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// The text is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const QString& impWorkbookHint()
{
    static const QString t = QStringLiteral(
        "Before importing data you have to insert file \"Product List.xls\". Please insert this file and "
        "then start "
        "importing. \"Zentavo\" will search for \"Product List.xls\" in the location you selected above.");
    return t;
}

const QString& impDatabaseHint()
{
    static const QString t = QStringLiteral("Before importing data you have to insert data into MS Access "
                                            "database name \"Import.mdb\". Please insert "
                                            "data into this database and then start importing. \"Zentavo\" "
                                            "will search for \"Import.mdb\" in the location "
                                            "you selected above.");
    return t;
}

// The progress bar of the window as the imports report to it.
class ImpBarProgress : public WorkProgress
{
public:
    // Borrows the bar without owning it and shows it at once. There is no destructor to hide it
    // again, so a path that may miss finish() has to hide the bar itself.
    explicit ImpBarProgress(QProgressBar* bar) : m_bar(bar) { m_bar->show(); }
    // The range is set on each step, so the total may change during an import; a total of 0 makes
    // Qt show a busy bar. It answers true every time, as the bar offers no way to stop.
    bool step(int done, int total) override
    {
        m_bar->setRange(0, total);
        m_bar->setValue(done);
        return true;
    }
    void finish() override { m_bar->hide(); }

private:
    QProgressBar* m_bar;
};

} // namespace

FrmImpPrd::FrmImpPrd(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmImpPrd"));
    setWindowTitle(QStringLiteral("Import Products"));
    // The window deletes itself when closed, so it must be created with new, and a pointer to it
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* Frame1 = new QGroupBox(QStringLiteral("Import options"), this);
    optPrd = new QRadioButton(QStringLiteral("Import products with groups"), Frame1);
    optPrd->setObjectName(QStringLiteral("optPrd"));
    optExcel = new QRadioButton(QStringLiteral("Import Excel"), Frame1);
    optExcel->setObjectName(QStringLiteral("optExcel"));
    optCust = new QRadioButton(QStringLiteral("Import customers"), Frame1);
    optCust->setObjectName(QStringLiteral("optCust"));
    optSupp = new QRadioButton(QStringLiteral("Import suppliers"), Frame1);
    optSupp->setObjectName(QStringLiteral("optSupp"));
    Frame3 = new QGroupBox(QStringLiteral("Data Range"), Frame1);
    txtFrom = new QLineEdit(Frame3);
    txtFrom->setObjectName(QStringLiteral("txtFrom"));
    txtTo = new QLineEdit(Frame3);
    txtTo->setObjectName(QStringLiteral("txtTo"));
    auto* range = new QGridLayout(Frame3);
    range->addWidget(new QLabel(QStringLiteral("From"), Frame3), 0, 0);
    range->addWidget(txtFrom, 0, 1);
    range->addWidget(new QLabel(QStringLiteral("To"), Frame3), 1, 0);
    range->addWidget(txtTo, 1, 1);
    Frame2 = new QGroupBox(Frame1);
    optCode = new QRadioButton(QStringLiteral("Product Code"), Frame2);
    optCode->setObjectName(QStringLiteral("optCode"));
    optName = new QRadioButton(QStringLiteral("Product Name"), Frame2);
    optName->setObjectName(QStringLiteral("optName"));
    auto* match = new QVBoxLayout(Frame2);
    match->addWidget(new QLabel(QStringLiteral("Match as Per"), Frame2));
    match->addWidget(optCode);
    match->addWidget(optName);
    auto* options = new QGridLayout(Frame1);
    options->addWidget(optPrd, 0, 0);
    options->addWidget(optExcel, 1, 0);
    options->addWidget(optCust, 2, 0);
    options->addWidget(optSupp, 3, 0);
    options->addWidget(Frame3, 0, 1, 2, 1);
    options->addWidget(Frame2, 2, 1, 2, 1);
    // The four import kinds exclude each other. The "Match as Per" pair sits in its own box,
    // Frame2, and so forms a separate choice that a change of kind leaves alone.
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* b : {optPrd, optExcel, optCust, optSupp}) {
        kinds->addButton(b);
        // toggled fires for the button that goes off as well as for the one that goes on, so a
        // switch runs optionChanged twice; it only reads the current state, so the second run
        // settles the result.
        connect(b, &QRadioButton::toggled, this, &FrmImpPrd::optionChanged);
    }

    Dir1 = new QLineEdit(QDir::homePath(), this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    cmdBrowse = FormButtons::make(QStringLiteral("&Browse..."), QStringLiteral("cmdBrowse"), this);
    connect(cmdBrowse, &QPushButton::clicked, this, &FrmImpPrd::browse);
    PgBar1 = new QProgressBar(this);
    PgBar1->setObjectName(QStringLiteral("PgBar1"));
    PgBar1->setValue(0);
    PgBar1->hide();
    Label1 = new QLabel(impDatabaseHint(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    CmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("CmdOk"), this);
    CmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("CmdCancel"), this);
    connect(CmdOk, &QPushButton::clicked, this, &FrmImpPrd::ok);
    connect(CmdCancel, &QPushButton::clicked, this, &QWidget::close);

    auto* folder = new QHBoxLayout;
    folder->addWidget(new QLabel(QStringLiteral("Folder"), this));
    folder->addWidget(Dir1, 1);
    folder->addWidget(cmdBrowse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(folder);
    layout->addWidget(PgBar1);
    layout->addWidget(Label1);
    layout->addLayout(FormButtons::row({CmdOk, CmdCancel}));
    // A twip is 1/1440 inch. At 96 dpi one pixel is 15 twips, which makes the window about 496 by
    // 372 pixels.
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    resize(int(7440 * pixelsPerTwip), int(5580 * pixelsPerTwip));
    // Checked only now because toggled runs optionChanged, which writes to Label1, Frame2 and
    // Frame3; all of them must exist by then.
    optPrd->setChecked(true);
    optionChanged();
    LibFun01::InstallFormKeys(this);
}

void FrmImpPrd::setFolder(const QString& folder)
{
    Dir1->setText(folder);
}

void FrmImpPrd::browse()
{
    const QString chosen =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Select folder"), Dir1->text());
    // An empty answer means the folder dialog was cancelled, and the folder typed before stays.
    if (!chosen.isEmpty())
        Dir1->setText(chosen);
}

// Products and rates both come from the workbook and take a row range; matching by code or name
// applies to the rate import alone. Customers and suppliers disable both boxes and show the
// database hint.
void FrmImpPrd::optionChanged()
{
    const bool workbook = optPrd->isChecked() || optExcel->isChecked();
    Frame2->setEnabled(optExcel->isChecked());
    Frame3->setEnabled(workbook);
    Label1->setText(workbook ? impWorkbookHint() : impDatabaseHint());
}

// Customers go on as kind 1 and suppliers as kind 2; the two workbook kinds are told apart later,
// in importWorkbook.
bool FrmImpPrd::ok()
{
    if (optCust->isChecked() || optSupp->isChecked())
        return importParties(optCust->isChecked() ? 1 : 2);
    return importWorkbook();
}

// Opens the database of the chosen folder on a connection of its own, imports one kind of party
// from it into cnMaster and removes the connection again, whether the import succeeded or threw.
// Kind 1 means customers, any other value suppliers.
bool FrmImpPrd::importParties(int kind)
{
    const QString file = QDir(Dir1->text()).filePath(QString(PrdImport::kDatabaseName));
    if (!QFileInfo::exists(file)) {
        Msg::show(QStringLiteral("Database 'Import.mdb' not found in the Selected path."),
                  Msg::Icon::Critical, QStringLiteral("Validation Message"));
        return false;
    }
    // Qt keeps connections under global names, and adding one under a name in use replaces the old
    // one. The random part keeps this connection apart from others.
    const QString name = QStringLiteral("import-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool done = false;
    {
        // The inner block ends the life of this handle before removeDatabase runs; Qt warns and
        // may leave queries broken when a connection is removed while a handle to it still exists.
        // The file is read through the SQLite driver whatever its ending says.
        QSqlDatabase source = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        source.setDatabaseName(file);
        // Read-only, so the import cannot alter the operator's file, and SQLite does not create an
        // empty database if the file has gone since the check above.
        source.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        try {
            // Thrown rather than returned, so a failed open takes the same path as a failed
            // import: reported, closed and removed below.
            if (!source.open())
                throw std::runtime_error("The file 'Import.mdb' could not be opened.");
            ImpBarProgress progress(PgBar1);
            const PrdImport::Result r = PrdImport::importParties(
                g().cnMaster, g().intCompId, g().intYearId, source,
                kind == 1 ? PrdImport::PartyKind::Customers : PrdImport::PartyKind::Suppliers, &progress);
            Msg::show(QString(PrdImport::kImported) + u'\n' + r.summary(), Msg::Icon::Information,
                      QStringLiteral("Message"));
            done = true;
        } catch (const std::exception& e) {
            // An exception can leave the import before it calls finish(), so the bar is hidden
            // here.
            PgBar1->hide();
            FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("Loading "));
        }
        source.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

// Serves both workbook kinds: it finds the file, checks the range, then either lets
// ImportRatesFromSheet read and write the rates or reads the rows here and passes them to
// importProducts.
bool FrmImpPrd::importWorkbook()
{
    const QString file = PrdImport::workbookIn(Dir1->text());
    if (file.isEmpty()) {
        Msg::show(QStringLiteral("File 'Product List.xls' not found in the Selected path."),
                  Msg::Icon::Critical, QStringLiteral("Validation Message"));
        txtFrom->setFocus();
        return false;
    }
    // The last row is bounded before anything is read: a "To" past the import's bound, or no
    // number at all, is no range.
    const qint64 bound =
        optExcel->isChecked() ? mdlExcelFileRates::kRateRowBound : PrdImport::kProductRowBound;
    // Checked as text before the conversion to int below, so a number too large for an int is
    // refused here and not cast.
    if (!PrdImport::rangeOk(txtFrom->text(), txtTo->text(), bound)) {
        Msg::show(PrdImport::kBadRange, Msg::Icon::Information, QStringLiteral("Message"));
        return false;
    }
    // With neither button chosen the match falls back to the name, and the button is set so that
    // the operator sees which rule was used.
    if (!optCode->isChecked() && !optName->isChecked())
        optName->setChecked(true);
    const int from = int(LibFun01::Val(txtFrom->text()));
    const int to = int(LibFun01::Val(txtTo->text()));
    if (optExcel->isChecked()) {
        ImpBarProgress progress(PgBar1);
        const mdlExcelFileRates::ImportResult r = mdlExcelFileRates::ImportRatesFromSheet(
            file, optCode->isChecked() ? mdlExcelFileRates::ByCode : mdlExcelFileRates::ByName, from, to,
            g().cnMaster, &progress);
        // Hidden on every outcome before a message appears, including a result that is not ok or
        // was cancelled.
        PgBar1->hide();
        // Ends without a message from this window; only the false result tells the caller.
        if (!r.ok || r.cancelled)
            return false;
        // A list read only in part is not reported as imported: the closing message says where
        // the import stopped and what it left unread, beside what it did.
        if (r.stoppedAtRow != 0) {
            Msg::show(r.stopText() + u'\n' + r.summary(), Msg::Icon::Warning, QStringLiteral("Message"));
            return false;
        }
        Msg::show(QString(PrdImport::kImported) + u'\n' + r.summary(), Msg::Icon::Information,
                  QStringLiteral("Message"));
        return true;
    }
    QString error;
    // The rows are read completely before anything is written. A reading error comes back in the
    // error text, not as an exception, and stops the import before the database is touched.
    const QList<XlsReader::Row> rows =
        XlsReader::readFirstSheet(file, from, to, &error, PrdImport::kProductColumns);
    if (!error.isEmpty()) {
        Msg::show(error, Msg::Icon::Critical, QStringLiteral("Validation Message"));
        return false;
    }
    try {
        ImpBarProgress progress(PgBar1);
        const PrdImport::Result r = PrdImport::importProducts(g().cnMaster, g().intCompId, rows, &progress);
        Msg::show(QString(PrdImport::kImported) + u'\n' + r.summary(), Msg::Icon::Information,
                  QStringLiteral("Message"));
    } catch (const std::exception& e) {
        // As in importParties, an exception may skip finish(), so the bar is hidden before the
        // report.
        PgBar1->hide();
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("Import Tz9 List "));
        return false;
    }
    return true;
}
