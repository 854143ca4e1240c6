// Labels of a saved purchase: the counts (rounded halves to even), the tax text, the run's rows
// in printing order (empty labels first), the window's list and a label print to PDF.
#include "PdfText.h"
#include "PrdFixture.h"
#include "PrdLabels.h"
#include "ReportEngine.h"
#include "ReportRuns.h"
#include "TestMain.h"
#include "frmLabel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Purchase 1: line 11 "Shirt" (code SH) 10 + 2 free at sale rate 120, VAT 5 %; line 12 "Cap"
// 1 at 40, CST 2 %.
struct LabelFixture : PrdFixture
{
    QSqlDatabase work;
    LabelFixture()
    {
        g().strWorkDb = t.path("DataWork.mdb");
        work = t.make("DataWork.mdb", db::FileKind::Work);
        g().cnWork = work;
        g().strCompName = QStringLiteral("Velmora Traders");
        groups();
        product(1, QStringLiteral("Shirt"), QStringLiteral("SH"));
        product(2, QStringLiteral("Cap"));
        db::exec(year2,
                 "insert into SP (SpId, DocId, DocPref, DocNo, DocDate) values (1, 8, 'P', 4, '2023-06-01')");
        db::exec(
            year2,
            "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty, Qty3, SalRate, PrdExt4, PrdExt5, Disc2Rate) "
            "values (11, 1, 1, 1, 10, 2, 120, 'LOT7', '01', 5), (12, 1, 2, 2, 1, 0, 40, '', '2', 2)");
    }
    QStringList rows(qint64 run)
    {
        QSqlQuery q = db::exec(work,
                               "select LblNo, PrdId, RetlCode, MrpRate, Tax, ProdCode from TblPrintLbl where "
                               "RunId = ? order by LblNo",
                               {run});
        QStringList list;
        while (q.next())
            list << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString(), q.value(4).toString(), q.value(5).toString()}
                        .join(u'|');
        return list;
    }
};

} // namespace

class TstPrdLabels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void counts_data();
    void counts();
    void taxTexts();
    void runRows();
    void windowAndPrint();
};

void TstPrdLabels::counts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("labels");
    QTest::newRow("whole") << "12" << 12;
    QTest::newRow("half down to even") << "2.5" << 2;
    QTest::newRow("half up to even") << "3.5" << 4;
    QTest::newRow("below one") << "0.4" << 0;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("negative") << "-3" << 0;
}

void TstPrdLabels::counts()
{
    QFETCH(QString, typed);
    QFETCH(int, labels);
    QCOMPARE(PrdLabels::labelCount(typed), labels);
}

void TstPrdLabels::taxTexts()
{
    QCOMPARE(PrdLabels::taxText(QStringLiteral("01"), 5), QStringLiteral("VAT  5%"));
    QCOMPARE(PrdLabels::taxText(QStringLiteral("1x"), 12.5), QStringLiteral("VAT  12.5%"));
    QCOMPARE(PrdLabels::taxText(QStringLiteral("2"), 5), QStringLiteral(" 5%"));
}

void TstPrdLabels::runRows()
{
    LabelFixture f;
    QList<PrdLabels::Line> lines = PrdLabels::purchaseLines(f.year2, f.m, 1);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).count, QStringLiteral("12"));
    QCOMPARE(lines.at(0).retailCode, QStringLiteral("SH"));
    const qint64 run = ReportRuns::newRunId(f.work);
    const qint64 other = ReportRuns::newRunId(f.work);
    PrdLabels::fill(f.work, f.year2, other, QStringLiteral("1"), {}, {}, QDate(2023, 6, 2));
    lines[0].count = QStringLiteral("2");
    lines[1].count = QStringLiteral("1");
    QCOMPARE(PrdLabels::fill(f.work, f.year2, run, QStringLiteral("3"), lines, {}, QDate(2023, 6, 2)), 6);
    QCOMPARE(f.rows(run), (QStringList{"1|0|0|0||", "2|0|0|0||", "3|0|0|0||", "4|1|SH|120|VAT  5%|LOT7",
                                       "5|1|SH|120|VAT  5%|LOT7", "6|2||40| 2%|"}));
    // A second print replaces the run's rows only; an unticked line gets none.
    lines[0].ticked = false;
    QCOMPARE(PrdLabels::fill(f.work, f.year2, run, QString(), lines, {}, QDate(2023, 6, 2)), 1);
    QCOMPARE(f.rows(run), QStringList{"1|2||40| 2%|"});
    QCOMPARE(f.rows(other).size(), 1);
}

void TstPrdLabels::windowAndPrint()
{
    LabelFixture f;
    {
        frmLabel w(1);
        auto* list = w.findChild<QTreeWidget*>(QStringLiteral("lvwPrd"));
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("12"));
        QVERIFY(w.findChild<QCheckBox*>(QStringLiteral("ChkAll"))->isChecked());
        w.findChild<QCheckBox*>(QStringLiteral("ChkAll"))->click();
        QVERIFY(!w.lines().at(1).ticked);
    }
    // The window's run goes with it.
    QCOMPARE(db::scalar(f.work, "select count(*) from TblPrintLbl").toInt(), 0);

    const qint64 run = ReportRuns::newRunId(f.work);
    PrdLabels::fill(f.work, f.year2, run, QStringLiteral("1"), PrdLabels::purchaseLines(f.year2, f.m, 1),
                    {QStringLiteral("Velmora Traders"), QString(), QString()}, QDate(2023, 6, 2));
    QTemporaryDir dir;
    // Every stationery's template prints the run: one empty label, then 12 and 1.
    for (int stationery = 0; stationery < PrdLabels::templates().size(); ++stationery) {
        const QString pdf = dir.filePath(QStringLiteral("labels%1.pdf").arg(stationery));
        Printing::runReport(PrdLabels::request(stationery, run, 2, pdf));
        const QString text = pdfPages(pdf).join(u'\n');
        QCOMPARE(text.count(QStringLiteral("Velmora Traders")), 13);
        // The packing date as every print gives a date, not as it is stored.
        QCOMPARE(text.count(QStringLiteral("Packed on 02/06/2023")), 13);
        QVERIFY(!text.contains(QStringLiteral("2023-06-02")));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("VAT +5%"))));
        QVERIFY(text.contains(QStringLiteral("Cap")));
        // The sheets of three across hold the run on one page (five lines of 25 mm), and so do
        // the sheets of five across (three lines of 21.2 mm); one label under another, as on the
        // thermal roll, it would need two.
        if (stationery != 3)
            QCOMPARE(pdfPages(pdf).size(), 1);
    }
}

ZENTAVO_TEST_MAIN(TstPrdLabels)
#include "tst_prdlabels.moc"
