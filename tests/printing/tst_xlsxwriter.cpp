// The .xlsx workbook of a report, read back from the file: cells, number and date formats, sheet
// names, and a failed write that leaves the earlier file alone.
#include "TestMain.h"
#include "XlsxReader.h"
#include "XlsxWriter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstXlsxWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cellsReadBack();
    void sheetNames_data();
    void sheetNames();
    void failedWriteKeepsTheEarlierFile();
};

void TstXlsxWriter::cellsReadBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Ledger.xlsx");
    XlsxWriter::Sheet s;
    s.name = "Ledger";
    s.headings = {"Date", "Particulars", "Dr Amt", "Cr Amt"};
    s.amountColumns = {2, 3};
    s.rows = {{QDate(2024, 3, 31), QString("Sales A/c"), 3773.0, QVariant()},
              {QDate(2023, 4, 1), QString("Opening & <balance>"), QVariant(), 65.625},
              {QVariant(), QString("  Total"), 3773.0, -0.01}};
    QString error;
    QVERIFY2(XlsxWriter::write(path, {s}, &error), qPrintable(error));

    QVERIFY(!XlsxReader::part(path, "[Content_Types].xml").isEmpty());
    QCOMPARE(XlsxReader::sheetNames(path), QStringList{"Ledger"});
    const QMap<QString, QString> cells = XlsxReader::cellTexts(path);
    const QMap<QString, QString> want{{"A1", "Date"},   {"B1", "Particulars"}, {"C1", "Dr Amt"},
                                      {"D1", "Cr Amt"}, {"A2", "45382"},       {"B2", "Sales A/c"},
                                      {"C2", "3773"},   {"A3", "45017"},       {"B3", "Opening & <balance>"},
                                      {"D3", "65.625"}, {"B4", "  Total"},     {"C4", "3773"},
                                      {"D4", "-0.01"}};
    QCOMPARE(cells, want);
    // The program's own reader opens it too, numbers as numbers.
    QString readError;
    const QList<XlsReader::Row> rows = XlsxReader::readFirstSheet(path, 1, 4, &readError);
    QVERIFY2(readError.isEmpty(), qPrintable(readError));
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[1].cells, (QList<QVariant>{45382.0, QString("Sales A/c"), 3773.0}));
    QCOMPARE(rows[2].cell(1), QVariant(QString("Opening & <balance>")));
    QCOMPARE(rows[2].cell(3), QVariant(65.625));
    QCOMPARE(rows[3].cell(3), QVariant(-0.01));
    // The heading is bold, amounts show two decimals and dates as dates: three styles apart from
    // the default, and each cell of a kind has the same one.
    const QMap<QString, QString> styled = XlsxReader::cellTexts(path, true);
    const QString heading = styled.value("A1").section('|', 1);
    const QString amount = styled.value("C2").section('|', 1);
    const QString date = styled.value("A2").section('|', 1);
    QVERIFY(!heading.isEmpty() && !amount.isEmpty() && !date.isEmpty());
    QCOMPARE(QSet<QString>({heading, amount, date}).size(), 3);
    QCOMPARE(styled.value("D4").section('|', 1), amount);
    QCOMPARE(styled.value("A3").section('|', 1), date);
    QCOMPARE(styled.value("B2").section('|', 1), QString()); // text: the default style
    const QByteArray styles = XlsxReader::part(path, "xl/styles.xml");
    QVERIFY(styles.contains("formatCode=\"0.00\""));
    QVERIFY(styles.contains("formatCode=\"dd\\-mm\\-yyyy\"") || styles.contains("formatCode=\"dd-mm-yyyy\""));
}

void TstXlsxWriter::sheetNames_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("plain") << QStringList{"VAT Summary"} << QStringList{"VAT Summary"};
    QTest::newRow("forbidden characters") << QStringList{"Sales 01/04 [A]"} << QStringList{"Sales 01_04 _A_"};
    QTest::newRow("too long") << QStringList{QString(40, 'x')} << QStringList{QString(31, 'x')};
    QTest::newRow("empty") << QStringList{""} << QStringList{"Sheet1"};
    QTest::newRow("same name twice") << QStringList{"Tax", "tax"} << QStringList{"Tax", "tax (2)"};
}

void TstXlsxWriter::sheetNames()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, written);
    QTemporaryDir dir;
    QList<XlsxWriter::Sheet> sheets;
    for (const QString& name : given) {
        XlsxWriter::Sheet s;
        s.name = name;
        s.rows = {{1.0}};
        sheets << s;
    }
    QVERIFY(XlsxWriter::write(dir.filePath("b.xlsx"), sheets));
    QCOMPARE(XlsxReader::sheetNames(dir.filePath("b.xlsx")), written);
}

void TstXlsxWriter::failedWriteKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Stock.xlsx");
    XlsxWriter::Sheet s;
    s.rows = {{QString("first")}};
    QVERIFY(XlsxWriter::write(path, {s}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // A folder that is not there: nothing is written and the reason is given.
    QString error;
    QVERIFY(!XlsxWriter::write(dir.filePath("missing/Stock.xlsx"), {s}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!XlsxWriter::write(QString(), {s}, &error));
    // A name that is a folder: refused, and the workbook beside it is untouched.
    QVERIFY(QDir(dir.path()).mkdir("Book.xlsx"));
    QVERIFY(!XlsxWriter::write(dir.filePath("Book.xlsx"), {s}, &error));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // A second write replaces the first whole.
    s.rows = {{QString("second")}};
    QVERIFY(XlsxWriter::write(path, {s}));
    QCOMPARE(XlsxReader::cellTexts(path), (QMap<QString, QString>{{"A1", "second"}}));
}

ZENTAVO_TEST_MAIN(TstXlsxWriter)
#include "tst_xlsxwriter.moc"
