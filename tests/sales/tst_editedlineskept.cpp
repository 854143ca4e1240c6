// A bill's lines written back on Edit keep what the form cannot show of them: a line keeps the
// stored row it was read from, wherever it stands once another line is deleted, with every column
// the form does not write (the sales window's MRP among them); a line whose product was replaced
// takes nothing of the row it replaced. A bill the sales window saved, edited in the classic bill
// form at the keyboard, and the lines' rule itself.
#include "../settings/SettingsFixture.h"
#include "Dialogs.h"
#include "FrmBilAdjDoc.h"
#include "FrmSalBilNew.h"
#include "Globals.h"
#include "GridRows.h"
#include "KeptAsStored.h"
#include "MsgRecorder.h"
#include "ProfileDocuments.h"
#include "SalesBillProfile.h"
#include "SalesGrid.h"
#include "SalesSaveFixture.h"
#include "SalesSaveStore.h"
#include "SalesWindowFixture.h"
#include "SessionContext.h"
#include "StoredBillRows.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "db/Query.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlField>
#include <QTableView>
#include <QTest>

namespace {

constexpr qint64 kEditedLinesParty = 150;

void editedLinesSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// The sales window's bill 1 under the prefix: 2 of R10 at 100.00 with an MRP of 50.00, 3 of R11 at 100.00
// with an MRP of 80.00; no tax. Its key.
qint64 editedLinesWindowBill(const QString& prefix)
{
    SalesSave::Document doc;
    doc.docId = Sales::kSalesInvoice;
    doc.settings.intTaxPlace = 1;
    doc.header.prefix = prefix;
    doc.header.docNo = 1;
    doc.header.date = g().dtYearFrom.addDays(10);
    doc.header.dueDate = doc.header.date;
    doc.header.dueDays = QStringLiteral("0");
    doc.header.partyId = kEditedLinesParty;
    doc.header.partyName = QStringLiteral("Gupta Stores");
    doc.header.salesAccountId = 2;
    for (const auto& [serial, product, qty, mrp] : {std::tuple{1, 10, 2, 50}, std::tuple{2, 11, 3, 80}}) {
        QStringList line = SalesSaveFixture::line(serial, product, qty, 100);
        SalesSaveFixture::set(line, SalesGrid::kMrp, mrp);
        SalesSaveFixture::set(line, SalesGrid::kTotal, qty * 100);
        doc.lines << line;
    }
    doc.footer.gross = doc.footer.net = 500;
    doc.footer.totalQty = 5;
    const Entry::Connections cn{g().cnYear, g().cnMaster, g().cnSet};
    return SalesSaveStore::save(cn, doc, Entry::sessionContext(),
                                [](BillWise::Proposal& p) {
                                    BillWise::acceptOnAccount(p);
                                    return BillWise::Outcome::OnAccount;
                                })
        .spId;
}

// The classic form's bill 1 under the prefix: 2 of R10 and 2 of R11, each at 10.00. Its key.
qint64 editedLinesFormBill(const QString& prefix)
{
    const Entry::Profile p = Sales::salesBillProfile();
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::Connections cn{g().cnYear, g().cnMaster, g().cnSet};
    const Entry::Context ctx = Entry::sessionContext();
    const Entry::ProfileDocument doc =
        ProfileDocuments::document(p, prefix, 1, g().dtYearFrom.addDays(10), kEditedLinesParty,
                                   {.count = 2, .qty = 2, .product = 10, .other = 11});
    return Entry::save(cn, ctx, kind, Entry::saveRequest(p, kind, ctx, cn, doc),
                       [](BillWise::Proposal& p) {
                           BillWise::acceptOnAccount(p);
                           return BillWise::Outcome::OnAccount;
                       })
        .written.id;
}

// The bill's stored lines, every column the year file declares but their own key, one line each.
QStringList editedLinesStored(qint64 bill)
{
    const QString rows = StoredBillRows::rows(bill, StoredBillRows::renewed());
    const QString lines =
        rows.section(QStringLiteral("SPDet:\n"), 1).section(QStringLiteral("\nFile1:"), 0, 0);
    QStringList out;
    for (const QString& line : lines.split(u'\n', Qt::SkipEmptyParts))
        out << line.trimmed();
    return out;
}

// A stored line as a record, for the rule: the columns given.
QSqlRecord editedLinesRecord(const QList<std::pair<QString, QVariant>>& cells)
{
    QSqlRecord r;
    for (const auto& [name, value] : cells) {
        QSqlField f(name, value.metaType());
        f.setValue(value);
        r.append(f);
    }
    return r;
}

DocumentWriter::Row editedLinesRow(int serial, qint64 product, double qty)
{
    return {{QStringLiteral("SpId"), 1},
            {QStringLiteral("SrNo"), serial},
            {QStringLiteral("PrdId"), product},
            {QStringLiteral("Qty"), qty}};
}

QString editedLinesText(const QList<DocumentWriter::Row>& rows)
{
    QStringList out;
    for (const DocumentWriter::Row& row : rows) {
        QStringList cells;
        for (const auto& [name, value] : row)
            cells << name + u'=' + value.toString();
        out << cells.join(u' ');
    }
    return out.join(u'\n');
}

} // namespace

class TstEditedLinesKept : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        TestData::Masters(g().cnMaster, g().intCompId)
            .product(10, "Basmati Rice", {{"PrdCode", "R10"}})
            .product(11, "Sona Masoori", {{"PrdCode", "R11"}})
            .product(12, "Ponni Rice", {{"PrdCode", "R12"}});
        SalesWindowFixture::addPartyAndStock(kEditedLinesParty, QStringLiteral("Gupta Stores"),
                                             QStringLiteral("GUP01"), 10);
        g().intNoEditPass = 1;
        // Edit in the bill forms asks the edit/delete password: the company's (none set) typed.
        Dialogs::answer(QStringLiteral("frmEdtDelPass"), [](QDialog& d) { d.accept(); });
        m_window = SalesWindowFixture::shownMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        TestSeams::reset();
        SettingsFixture::finish();
    }

    // The rule: each line written stands for the stored row it was read from, by its key. Each
    // row: the lines written (product and quantity; their keys), and what is written.
    void linesFollowTheirStoredRows_data()
    {
        QTest::addColumn<QList<int>>("products");
        QTest::addColumn<QList<qint64>>("keys");
        QTest::addColumn<QString>("written");
        QTest::newRow("the first deleted")
            << QList<int>{11} << QList<qint64>{702} << "SpId=1 SrNo=1 PrdId=11 Qty=3 MrpRate=80 ArtNo=B-11";
        QTest::newRow("the two swapped") << QList<int>{11, 10} << QList<qint64>{702, 701}
                                         << "SpId=1 SrNo=1 PrdId=11 Qty=3 MrpRate=80 ArtNo=B-11\n"
                                            "SpId=1 SrNo=2 PrdId=10 Qty=2 MrpRate=50 ArtNo=A-10";
        QTest::newRow("the first's product replaced") << QList<int>{12, 11} << QList<qint64>{701, 702}
                                                      << "SpId=1 SrNo=1 PrdId=12 Qty=2\n"
                                                         "SpId=1 SrNo=2 PrdId=11 Qty=3 MrpRate=80 ArtNo=B-11";
        QTest::newRow("a line typed before them") << QList<int>{12, 10, 11} << QList<qint64>{0, 701, 702}
                                                  << "SpId=1 SrNo=1 PrdId=12 Qty=2\n"
                                                     "SpId=1 SrNo=2 PrdId=10 Qty=2 MrpRate=50 ArtNo=A-10\n"
                                                     "SpId=1 SrNo=3 PrdId=11 Qty=3 MrpRate=80 ArtNo=B-11";
    }

    void linesFollowTheirStoredRows()
    {
        QFETCH(QList<int>, products);
        QFETCH(QList<qint64>, keys);
        QFETCH(QString, written);
        const QList<QSqlRecord> stored{editedLinesRecord({{"SpDetId", 701},
                                                          {"SpId", 1},
                                                          {"SrNo", 1},
                                                          {"PrdId", 10},
                                                          {"Qty", 2},
                                                          {"MrpRate", 50},
                                                          {"ArtNo", "A-10"}}),
                                       editedLinesRecord({{"SpDetId", 702},
                                                          {"SpId", 1},
                                                          {"SrNo", 2},
                                                          {"PrdId", 11},
                                                          {"Qty", 3},
                                                          {"MrpRate", 80},
                                                          {"ArtNo", "B-11"}})};
        const QList<DocumentWriter::Row> shown{editedLinesRow(1, 10, 2), editedLinesRow(2, 11, 3)};
        QList<DocumentWriter::Row> rows;
        for (int i = 0; i < products.size(); ++i)
            rows << editedLinesRow(i + 1, products[i], products[i] == 11 ? 3 : 2);
        const QList<DocumentWriter::Row> out =
            Entry::linesKeptAsStored(rows, shown, stored, {QStringLiteral("SpDetId"), QStringLiteral("SpId")},
                                     {}, {QStringLiteral("SpDetId"), keys, {701, 702}});
        QCOMPARE(editedLinesText(out), written);
    }

    // A bill edited at the keyboard, its first line deleted or its product replaced, and saved:
    // every column of every stored line, read from the schema. Each row: the window that saved
    // the bill and the one that edits it, what is done to the first line.
    void editedLinesKeepTheirStoredRows_data()
    {
        QTest::addColumn<bool>("inSalesWindow"); // the classic form's bill edited in the sales window
        QTest::addColumn<bool>("replaced");      // the first line's product replaced, else the line deleted
        QTest::newRow("window's bill, classic form, first line deleted") << false << false;
        QTest::newRow("window's bill, classic form, first line's product replaced") << false << true;
        QTest::newRow("classic form's bill, sales window, first line deleted") << true << false;
    }

    void editedLinesKeepTheirStoredRows()
    {
        QFETCH(bool, inSalesWindow);
        QFETCH(bool, replaced);
        MsgRecorder answers;
        const qint64 bill =
            inSalesWindow ? editedLinesFormBill(QStringLiteral("KS"))
                          : editedLinesWindowBill(replaced ? QStringLiteral("KR") : QStringLiteral("KD"));
        QVERIFY(bill > 0);
        const QStringList before = editedLinesStored(bill);
        QCOMPARE(before.size(), 2);
        std::unique_ptr<Entry::VariantWindow> form;
        QWidget* w = nullptr;
        Documents::GridRows* rows = nullptr;
        if (inSalesWindow) {
            auto* window = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
            QVERIFY(window);
            SalesWindowFixture::enterText(window->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix")),
                                          QStringLiteral("KS"));
            SalesWindowFixture::enterText(window->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                          QStringLiteral("1"));
            QCOMPARE(window->lngTrnId, bill);
            w = window;
            rows = window->rows();
        } else {
            form = std::make_unique<Entry::VariantWindow>(Sales::salesBillProfile(), bill);
            form->resize(1366, 700);
            form->show();
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            w = form.get();
            rows = form->rows();
        }
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        editedLinesSettle();
        auto* grid = w->findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        if (inSalesWindow) {
            // The first line's code emptied: the line goes.
            grid->setCurrentIndex(rows->index(0, SalesGrid::kCode));
            QTest::keyClick(grid, Qt::Key_Space);
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(box);
            box->clear();
            QTest::keyClick(box, Qt::Key_Return);
            editedLinesSettle();
        } else if (replaced) {
            grid->setCurrentIndex(grid->model()->index(0, 1));
            TypedKeys::type(QStringLiteral(" "), editedLinesSettle);
            TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
            TypedKeys::type(QStringLiteral("R12\r\r2\r\r100\r"), editedLinesSettle);
        } else {
            // The first line's name emptied: the line goes.
            grid->setCurrentIndex(grid->model()->index(0, 2));
            TypedKeys::type(QStringLiteral(" "), editedLinesSettle);
            TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
            TypedKeys::press(Qt::Key_Delete);
            TypedKeys::press(Qt::Key_Return);
            editedLinesSettle();
        }
        QCOMPARE(rows->lineCount(), replaced ? 2 : 1);
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        answers.clear();
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        editedLinesSettle();
        QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), QString());
        const QStringList after = editedLinesStored(bill);
        if (!replaced) {
            // The second line, now the first: every stored column as it was but its serial.
            QCOMPARE(after, QStringList{QString(before[1]).replace(QStringLiteral("SrNo=2|"),
                                                                   QStringLiteral("SrNo=1|"))});
            return;
        }
        QCOMPARE(after.size(), 2);
        QCOMPARE(after[1], before[1]);
        // The replaced line is a new one: nothing of the row it replaced, the MRP among it.
        QCOMPARE(StoredBillRows::changed("SPDet:\n  " + before[0], "SPDet:\n  " + after[0]),
                 QString("SPDet: PrdId=10 -> 12\n"
                         "SPDet: RgEntNo='' -> NULL\n"
                         "SPDet: RgPgNo='' -> NULL\n"
                         "SPDet: PrdExt3='' -> NULL\n"
                         "SPDet: PrdExt4='' -> NULL\n"
                         "SPDet: PrdExt5='' -> NULL\n"
                         "SPDet: MrpRate=50.0 -> 0.0\n"
                         "SPDet: RetlCode='' -> NULL\n"
                         "SPDet: LnkDocNo=' ' -> NULL"));
    }
};

ZENTAVO_TEST_MAIN(TstEditedLinesKept)
#include "tst_editedlineskept.moc"
