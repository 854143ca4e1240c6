// Accounts vouchers printed as text on 8x6 stationery: each kind's layout against its stored file,
// the page budget of 36 lines with its closing block at the foot, a list running over two pages
// with its carried and brought-forward totals, long names continued, the notes of a cash deposit,
// and the amount in words wrapped, never cut.
#include "GoldenFile.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TextPage.h"
#include "VoucherText.h"

#include <QTest>

namespace {

const QString kVoucherTextDir = QStringLiteral("tests/printing/fixtures/vouchers/");

// A company's masters and year with the accounts the vouchers name.
struct VoucherTextFiles
{
    QSqlDatabase master, year;
};

VoucherTextFiles voucherTextFiles(TestDb& t)
{
    VoucherTextFiles f;
    f.master = t.make("M1.sdb", db::FileKind::Masters);
    f.year = t.make("T1_2.sdb", db::FileKind::Year);
    TestData::Masters(f.master)
        .account(101, "Cash Box", 2)
        .account(102, "State Bank of India, Camp Branch", 3)
        .account(103, "Canara Bank", 3)
        .account(110, "Ravi Traders", 4)
        // 50 characters: 47 on the account's line, 3 continued (journal: 35 and 15).
        .account(111, "Shri Mahalaxmi Agro Industries and Cold Storage Co", 4)
        .account(120, "Interest Received", 12)
        .account(121, "Freight Charges", 10);
    return f;
}

// A voucher header and its lines (account, side, amount) under key 1.
void voucherTextVoucher(const VoucherTextFiles& f, int docId, qint64 actId, const QString& effect,
                        double amount, const QList<std::tuple<qint64, QString, double>>& lines,
                        const QString& chqNo = {},
                        const QString& narration = QStringLiteral("Being the amount for June"))
{
    TestData::Year year(f.year);
    year.row("File1", "File1Id", 1,
             {{"DocId", docId},
              {"DocPref", "V"},
              {"DocNo", 7},
              {"NewId", 1},
              {"OldId", 2},
              {"DocDate", "2024-06-10"},
              {"GrpId", actId == 101   ? 2
                        : actId >= 110 ? 4
                                       : 3},
              {"ActId", actId},
              {"ActEffect", effect},
              {"DocAmt", amount},
              {"DocRmk", narration},
              {"ChqNo", chqNo},
              {"ChqDate", "2024-06-08"},
              {"DrawnBank", chqNo.isEmpty() ? 0 : 103}});
    qint64 key = 1;
    for (const auto& [account, side, value] : lines)
        year.row("File2", "File2Id", key++,
                 {{"File1Id", 1}, {"ActId", account}, {"ActEffect", side}, {"Amt", value}});
}

VoucherText::Company voucherTextCompany()
{
    return {"Shree Traders",
            "12 Market Road",
            "Near Bus Stand",
            "Pune",
            "411001",
            "Maharashtra",
            "",
            "020-2345678",
            ""};
}

QStringList voucherTextPrint(const VoucherTextFiles& f, int docId, const VoucherText::Margins& m = {2, 3},
                             VoucherText::Stationery paper = VoucherText::Stationery::EightBySix,
                             bool twoColumns = false)
{
    return VoucherText::layout(f.year, f.master, docId, 1, m, voucherTextCompany(), paper, twoColumns);
}

} // namespace

class TstVoucherText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layouts_data();
    void layouts();
    void onePageIsThePage_data();
    void onePageIsThePage();
    void listOverTwoPages_data();
    void listOverTwoPages();
    void amountInWords_data();
    void amountInWords();
    void noVoucherPrintsNothing();
};

void TstVoucherText::layouts_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QString>("file"); // a name ending "5.txt": on 5x6 stationery
    QTest::addColumn<bool>("twoColumns");
    QTest::newRow("receipt into a bank") << 67 << "Receipt.txt" << false;
    QTest::newRow("payment in cash") << 68 << "Payment.txt" << false;
    QTest::newRow("journal") << 69 << "Journal.txt" << false;
    QTest::newRow("debit note") << 70 << "DebitNote.txt" << false;
    QTest::newRow("credit note") << 71 << "CreditNote.txt" << false;
    QTest::newRow("cash withdrawal") << 63 << "CashWithdrawal.txt" << false;
    QTest::newRow("cash deposit") << 62 << "CashDeposit.txt" << false;
    // 5x6: headings in 50 columns, the body condensed, two narration lines, the cheque line of a
    // receipt always.
    QTest::newRow("5x6 receipt") << 67 << "Receipt5.txt" << false;
    QTest::newRow("5x6 journal") << 69 << "Journal5.txt" << false;
    QTest::newRow("5x6 cash withdrawal") << 63 << "CashWithdrawal5.txt" << false;
    // Two columns: each line under its side, both totals; the header's side and amount on the
    // first line. Only receipts and payments on 5x6 take it.
    QTest::newRow("5x6 receipt in two columns") << 67 << "ReceiptDebitCredit5.txt" << true;
    QTest::newRow("5x6 payment in two columns") << 68 << "PaymentTwoColumns5.txt" << true;
    QTest::newRow("8x6 receipt asked for two columns") << 67 << "Receipt.txt" << true;
    QTest::newRow("5x6 journal asked for two columns") << 69 << "Journal5.txt" << true;
}

void TstVoucherText::layouts()
{
    QFETCH(int, docId);
    QFETCH(QString, file);
    QFETCH(bool, twoColumns);
    const bool five = file.endsWith("5.txt");
    TestDb t;
    const VoucherTextFiles f = voucherTextFiles(t);
    switch (docId) {
    case 67:
        if (twoColumns && five) // freight credited 1000.00: two banks debited, the long name credited
            voucherTextVoucher(f, 67, 121, "2", 1000, {{102, "1", 600}, {103, "1", 700.5}, {111, "2", 300.5}},
                               "004512");
        else
            voucherTextVoucher(f, 67, 102, "1", 1250.5, {{110, "2", 800}, {111, "2", 450.5}}, "004512");
        break;
    case 68:
        if (twoColumns) // paid from the bank: freight debited 350.00, a refund of 50.00 credited
            voucherTextVoucher(f, 68, 102, "2", 300, {{121, "1", 350}, {110, "2", 50}}, "100201");
        else
            voucherTextVoucher(f, 68, 101, "2", 300, {{121, "1", 300}});
        break;
    case 69:
        // Ravi debited 1000.00; interest credited 600.00, the long name 400.00.
        voucherTextVoucher(f, 69, 110, "1", 1000, {{120, "2", 600}, {111, "2", 400}});
        break;
    case 70:
        voucherTextVoucher(f, 70, 110, "1", 500, {{120, "2", 500}});
        break;
    case 71:
        voucherTextVoucher(f, 71, 110, "2", 75.25, {{121, "1", 75.25}});
        break;
    case 63:
        voucherTextVoucher(f, 63, 102, "2", 5000, {{101, "1", 5000}}, "100200");
        break;
    case 62: {
        voucherTextVoucher(f, 62, 102, "1", 2675, {{101, "2", 2675}});
        TestData::Year year(f.year);
        // Stored in no order: printed highest note first, an unused note with an empty count,
        // coins last.
        year.row("File4", "File4Id", 1, {{"File1Id", 1}, {"Note", "100"}, {"Nos", 6}});
        year.row("File4", "File4Id", 2, {{"File1Id", 1}, {"Note", "-1"}, {"Nos", 75}});
        year.row("File4", "File4Id", 3, {{"File1Id", 1}, {"Note", "500"}, {"Nos", 4}});
        year.row("File4", "File4Id", 4, {{"File1Id", 1}, {"Note", "50"}, {"Nos", 0}});
        break;
    }
    }
    const QStringList lines = voucherTextPrint(
        f, docId, {2, 3}, five ? VoucherText::Stationery::FiveBySix : VoucherText::Stationery::EightBySix,
        twoColumns);
    ZENTAVO_COMPARE_GOLDEN(TextPage::bytes(lines), kVoucherTextDir + file);
}

void TstVoucherText::onePageIsThePage_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("closingAt"); // the line (from 1) the closing block's rule stands on
    QTest::addColumn<QString>("closingRule");
    QTest::addColumn<bool>("five"); // on 5x6 stationery
    const QString rule = QString(5, ' ') + QString(72, '-');
    // 36 - footer height - bottom margin + 1.
    QTest::newRow("receipt 2/3") << 67 << 2 << 3 << 36 << 22 << rule << false;
    QTest::newRow("receipt 0/0") << 67 << 0 << 0 << 36 << 25 << rule << false;
    QTest::newRow("journal 4/1") << 69 << 4 << 1 << 36 << 26 << rule << false;
    QTest::newRow("debit note 2/3") << 70 << 2 << 3 << 36 << 21 << rule << false;
    QTest::newRow("cash deposit 1/1") << 62 << 1 << 1 << 36 << 26 << rule << false;
    // No list, no filling: top margin + 20 + bottom margin.
    QTest::newRow("cash withdrawal 2/3") << 63 << 2 << 3 << 25 << 0 << QString() << false;
    QTest::newRow("cash withdrawal 0/0") << 63 << 0 << 0 << 20 << 0 << QString() << false;
    // 5x6: each closing block one line taller; the withdrawal 21 lines between its margins.
    QTest::newRow("5x6 receipt 2/3") << 67 << 2 << 3 << 36 << 21 << QChar(15) + rule << true;
    QTest::newRow("5x6 journal 0/0") << 69 << 0 << 0 << 36 << 26 << QChar(15) + rule << true;
    QTest::newRow("5x6 cash withdrawal 2/3") << 63 << 2 << 3 << 26 << 0 << QString() << true;
}

void TstVoucherText::onePageIsThePage()
{
    QFETCH(int, docId);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, lines);
    QFETCH(int, closingAt);
    QFETCH(QString, closingRule);
    QFETCH(bool, five);
    TestDb t;
    const VoucherTextFiles f = voucherTextFiles(t);
    voucherTextVoucher(f, docId, docId == 63 || docId == 62 ? 102 : 110, "1", 250, {{120, "2", 250}}, "12");
    const QStringList printed =
        voucherTextPrint(f, docId, {top, bottom},
                         five ? VoucherText::Stationery::FiveBySix : VoucherText::Stationery::EightBySix);
    QCOMPARE(printed.size(), lines);
    if (closingAt > 0) {
        QCOMPARE(printed[closingAt - 1], closingRule);
        QVERIFY(printed[closingAt - 2].isEmpty() || printed[closingAt - 2].contains("Coins") ||
                printed[closingAt - 2].contains("Interest"));
    }
    for (int i = 0; i < bottom; ++i)
        QCOMPARE(printed[printed.size() - 1 - i], QString());
}

void TstVoucherText::listOverTwoPages_data()
{
    QTest::addColumn<bool>("twoColumns");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("file");
    // Margins 1/1: page 1 holds 10 list lines, page 2 a B/F line and 13 more.
    QTest::newRow("8x6") << false << 72 << "ReceiptTwoPages.txt";
    // 5x6 (closing block a line taller): page 1 holds 9 list lines, so the long name starts page 2.
    // In two columns the C/F and B/F lines carry the debit and the credit total.
    QTest::newRow("5x6 in two columns") << true << 72 << "ReceiptTwoColumnsTwoPages5.txt";
}

void TstVoucherText::listOverTwoPages()
{
    QFETCH(bool, twoColumns);
    QFETCH(int, lines);
    QFETCH(QString, file);
    TestDb t;
    const VoucherTextFiles f = voucherTextFiles(t);
    // Eleven accounts of 100.00 to 110.00 (in two columns every third one debited); the tenth, the
    // long name, has its first line on page 1 (8x6) and its continuation on page 2.
    QList<std::tuple<qint64, QString, double>> accounts;
    for (int i = 0; i < 11; ++i)
        accounts << std::make_tuple(i == 9  ? qint64(111)
                                    : i % 2 ? qint64(120)
                                            : qint64(110),
                                    QString(twoColumns && i % 3 == 1 ? "1" : "2"), 100.0 + i);
    voucherTextVoucher(f, 67, 102, "1", 1155, accounts, "004512");
    const QStringList printed = voucherTextPrint(
        f, 67, {1, 1}, twoColumns ? VoucherText::Stationery::FiveBySix : VoucherText::Stationery::EightBySix,
        twoColumns);
    QCOMPARE(printed.size(), lines);
    ZENTAVO_COMPARE_GOLDEN(TextPage::bytes(printed), kVoucherTextDir + file);
}

void TstVoucherText::amountInWords_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("lines");         // of the print
    QTest::addColumn<QStringList>("words"); // the words lines, without their leads
    QTest::newRow("nothing") << 0.0 << 36 << QStringList{"Zero Ruppes Only", ""};
    // Longer than the two lines of 60 the stationery has: cut at the 60th and the 120th character.
    QTest::newRow("cut at 60 and 120")
        << 987654321.99 << 36
        << QStringList{"Rupees Ninety- Eight Crore  Seventy- Six Lakh  Fifty- Four T",
                       "housand  Three Hundred  Twenty- One And Paise Ninety- Nine O"};
}

void TstVoucherText::amountInWords()
{
    QFETCH(double, amount);
    QFETCH(int, lines);
    QFETCH(QStringList, words);
    TestDb t;
    const VoucherTextFiles f = voucherTextFiles(t);
    voucherTextVoucher(f, 67, 101, "1", amount, {{110, "2", amount}});
    const QStringList printed = voucherTextPrint(f, 67);
    QCOMPARE(printed.size(), lines);
    const int at = int(printed.indexOf(QChar(18) + QStringLiteral("     In Words: ") + words.first()));
    QVERIFY2(at > 0, qPrintable(printed.join(u'\n')));
    for (int i = 1; i < words.size(); ++i)
        QCOMPARE(printed[at + i], QString(15, ' ') + words[i]);
    // The narration label follows the last words line: nothing of the closing block was cut.
    QCOMPARE(printed[at + words.size()], QString("     Narration: "));
}

void TstVoucherText::noVoucherPrintsNothing()
{
    TestDb t;
    const VoucherTextFiles f = voucherTextFiles(t);
    QCOMPARE(voucherTextPrint(f, 67), QStringList());
    voucherTextVoucher(f, 67, 102, "1", 10, {{110, "2", 10}});
    QCOMPARE(voucherTextPrint(f, 64), QStringList()); // a kind without a layout
}

ZENTAVO_TEST_MAIN(TstVoucherText)
#include "tst_vouchertext.moc"
