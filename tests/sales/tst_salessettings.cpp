// The settings record of the sales window: which character of which string each option reads,
// what a missing or short string gives, the four notices for options a company has not chosen,
// and which entry-form row the excise invoice reads.
#include "InvoiceSettings.h"
#include "SalesPrint.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace Sales;

namespace {

// An Ext1 string with the given digits (1-based position -> digit) and "0" elsewhere.
QString ext1With(const QList<QPair<int, int>>& digits)
{
    // Fifty zeros put every position a test may set inside the string; "0" stands for an option
    // not chosen. A position must lie in 1..50 and a digit in 0..9, since neither is checked.
    QString s(50, QLatin1Char('0'));
    // Positions count from 1 and QString from 0, hence the minus one: {2, 3} gives "0300...".
    for (const auto& [position, digit] : digits)
        s[position - 1] = QChar(QLatin1Char('0' + digit));
    return s;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test fills its own SettingsSource, so no state passes between them
// and their order does not matter.
class TstSalesSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A digit is read by its 1-based position, and whatever is not a digit reads as 0, the same as
    // an option not chosen. "0102" at position 4 gives 2, while "012" has no position 4 and gives
    // 0 instead of reading past the end.
    void ext1Digits_data()
    {
        QTest::addColumn<QString>("ext1");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("digit");
        QTest::newRow("first") << "3" << 1 << 3;
        QTest::newRow("inside") << "0102" << 4 << 2;
        QTest::newRow("past the end") << "012" << 4 << 0;
        QTest::newRow("empty") << "" << 2 << 0;
        QTest::newRow("letter") << "0A" << 2 << 0;
        QTest::newRow("blank") << "0 " << 2 << 0;
    }
    void ext1Digits()
    {
        QFETCH(QString, ext1);
        QFETCH(int, position);
        QFETCH(int, digit);
        QCOMPARE(ext1Digit(ext1, position), digit);
    }

    // Every position not listed holds "0", so an option that reads an unlisted one gives 0 and
    // fails its check. The larger digits help tell positions apart: 2 gives intDiscOption 3, 5
    // gives intFreeQtyOption 2, and 19 gives intShowCapQty1 5.
    void optionsReadTheirDigits()
    {
        SettingsSource src;
        src.ext1 = ext1With({{2, 3},
                             {4, 1},
                             {5, 2},
                             {10, 1},
                             {11, 1},
                             {14, 1},
                             {15, 1},
                             {16, 1},
                             {17, 3},
                             {19, 5},
                             {22, 1},
                             {23, 1},
                             {26, 1},
                             {27, 2}});
        // The caption and the column type are fields of their own in the source, not digits of
        // Ext1, and reach the settings unchanged.
        src.capQty1 = QStringLiteral("Bags");
        src.salColType = 3;
        const InvoiceSettings s = settingsFrom(src);
        QCOMPARE(s.intDiscOption, 3);
        QCOMPARE(s.intTaxPlace, 1);
        QCOMPARE(s.intFreeQtyOption, 2);
        QCOMPARE(s.intExumRateOption, 1);
        QCOMPARE(s.intShowMrp, 1);
        QCOMPARE(s.intShowExcise, 1);
        QCOMPARE(s.intShowAdminChrg, 1);
        QCOMPARE(s.intShowDisc2, 1);
        QCOMPARE(s.intRateDecimals, 3);
        QCOMPARE(s.rateDecimals(), 3);
        QCOMPARE(s.intShowCapQty1, 5);
        QCOMPARE(s.intShowBasicRate, 1);
        QCOMPARE(s.intShowTransporter, 1);
        QCOMPARE(s.intQtyBreakUp, 1);
        QCOMPARE(s.intRateListStyle, 2);
        QCOMPARE(s.strCapQty1, QStringLiteral("Bags"));
        QCOMPARE(s.intSalColType, 3);
        // Positions 2, 4, 5 and 10 all hold a digit above 0, so none of the four notices is due.
        QVERIFY(missingOptionMessages(s).isEmpty());
    }

    // The bill printing option sends a saved bill: "0" as text straight to the printer, "1" to the
    // printer and "2" to the screen through the template, "3" or no choice to the print dialog.
    void billPrintingRoute_data()
    {
        QTest::addColumn<QString>("res1");
        QTest::addColumn<int>("route");
        // 34 characters fill the positions before the 35th, so the one appended is the printing
        // option. Without it the string ends too soon, which is the "none chosen" row. A blank or
        // absent character must stay distinct from "0" here: reading it as 0 would send the bill
        // to the printer as text.
        const QString before(34, QLatin1Char('1'));
        QTest::newRow("text") << before + "0" << int(SalesPrint::Route::PrinterText);
        QTest::newRow("printer") << before + "1" << int(SalesPrint::Route::PrinterWindow);
        QTest::newRow("screen") << before + "2" << int(SalesPrint::Route::Screen);
        QTest::newRow("options") << before + "3" << int(SalesPrint::Route::Dialog);
        QTest::newRow("blank") << before + " " << int(SalesPrint::Route::Dialog);
        QTest::newRow("none chosen") << before << int(SalesPrint::Route::Dialog);
    }
    void billPrintingRoute()
    {
        QFETCH(QString, res1);
        SettingsSource src;
        src.company.res1 = res1;
        // QTEST fetches the column by the type of the actual value, so the route is cast to the
        // int that the column was declared with.
        QTEST(int(SalesPrint::routeOf(settingsFrom(src).intBillPrintMode)), "route");
    }

    // Positions that count only when they hold "1" read 0 for any other character; the others
    // take the digit; a letter (the rate pick-up "A") keeps its character.
    void companyPositions()
    {
        SettingsSource src;
        QString r1(50, QLatin1Char('0'));
        r1[7] = QLatin1Char('2');  // 8 negative stock: ask
        r1[12] = QLatin1Char('2'); // 13 code range: only "1" counts
        r1[16] = QLatin1Char('1'); // 17
        r1[17] = QLatin1Char('A'); // 18 party rates
        r1[19] = QLatin1Char('1'); // 20 sub dealer
        r1[24] = QLatin1Char('3'); // 25 tax pick-up
        r1[27] = QLatin1Char('2'); // 28 credit limit: refuse
        r1[34] = QLatin1Char('1'); // 35
        r1[44] = QLatin1Char('2'); // 45 ginning mill
        r1[48] = QLatin1Char('1'); // 49 keep deleted bills
        src.company.res1 = r1;
        // Twenty blanks come first, so the three "1"s stand at positions 21, 27 and 28 of the
        // second string. They switch on the last three options checked below.
        src.company.res2 = QString(20, QLatin1Char(' ')) + QStringLiteral("1.....11");
        const InvoiceSettings s = settingsFrom(src);
        QCOMPARE(s.intNegStock, 2);
        QCOMPARE(s.intPrdCodeRange, 0);
        QCOMPARE(s.intQtyInNarr, 1);
        // Position 18 holds "A": the number reads 0 because a letter is no digit, so only
        // strSalRatePick shows which choice was made.
        QCOMPARE(s.intSalRatePick, 0);
        QCOMPARE(s.strSalRatePick, QStringLiteral("A"));
        QCOMPARE(s.intSubDealer, 1);
        QCOMPARE(s.intTaxPickMode, 3);
        QCOMPARE(s.intCreditLimitRule, 2);
        QCOMPARE(s.intBillPrintMode, 1);
        QCOMPARE(s.intSystemKind, 2);
        QCOMPARE(s.intKeepDeleted, 1);
        QCOMPARE(s.intRoundTaxes, 1);
        QCOMPARE(s.intNoEditBill, 1);
        QCOMPARE(s.intNoDeleteBill, 1);

        // Position 25 still holds "3", yet the excise invoice gets 1: for this document the tax
        // pick-up does not follow the company's digit.
        src.docId = kExciseInvoice;
        QCOMPARE(settingsFrom(src).intTaxPickMode, 1);
    }

    void shortCompanyStringsReadZero()
    {
        SettingsSource src;
        // Seven characters stop just short of position 8, the negative stock option, and the
        // second string is left empty.
        src.company.res1 = QStringLiteral("0000000");
        const InvoiceSettings s = settingsFrom(src);
        QCOMPARE(s.intNegStock, 0);
        QCOMPARE(s.intKeepDeleted, 0);
        QCOMPARE(s.strSalRatePick, QString());
        QCOMPARE(s.intRoundTaxes, 0);
        // With no digit for the rate decimals the method falls back to 2 instead of giving 0.
        QCOMPARE(s.rateDecimals(), 2);
    }

    void missingOptions_data()
    {
        QTest::addColumn<QString>("ext1");
        QTest::addColumn<QStringList>("starts");
        const QString disc =
            QStringLiteral("You have not defined that how the discount is to be calculated.");
        const QString tax =
            QStringLiteral("You had not defined where you want tax, in footer or in products.");
        const QString free = QStringLiteral("You have not defined Free Qty should be given or not.");
        const QString exum = QStringLiteral("You have not defined Exempted Rate should be or not.");
        // The notices come in a fixed order: discount, tax, free quantity, exempted rate, read
        // from positions 2, 4, 5 and 10. A choice of 1 or 2 silences its own notice only, and a
        // null Ext1 brings up all four.
        QTest::newRow("no row") << QString() << QStringList{disc, tax, free, exum};
        QTest::newRow("discount chosen") << ext1With({{2, 1}}) << QStringList{tax, free, exum};
        QTest::newRow("only exempted rate missing")
            << ext1With({{2, 1}, {4, 2}, {5, 1}}) << QStringList{exum};
        QTest::newRow("all chosen") << ext1With({{2, 2}, {4, 2}, {5, 2}, {10, 2}}) << QStringList{};
    }
    void missingOptions()
    {
        QFETCH(QString, ext1);
        QFETCH(QStringList, starts);
        SettingsSource src;
        src.ext1 = ext1;
        const QStringList messages = missingOptionMessages(settingsFrom(src));
        // The sizes are compared first because a failed QCOMPARE leaves the function, which keeps
        // at(i) within the list.
        QCOMPARE(messages.size(), starts.size());
        for (int i = 0; i < starts.size(); ++i)
            QVERIFY2(messages.at(i).startsWith(starts.at(i)), qPrintable(messages.at(i)));
    }

    // Default settings have nothing chosen, so all four notices are present and indexes 0 and 3
    // exist. The texts are compared whole, so a change of wording in either must be made here too.
    void missingOptionTexts()
    {
        const QStringList messages = missingOptionMessages(InvoiceSettings{});
        QCOMPARE(messages.at(0),
                 QStringLiteral(
                     "You have not defined that how the discount is to be calculated.Please go the menu "
                     "'Utilities\\Entry Form Settings' and select 'Discount options'"));
        QCOMPARE(messages.at(3),
                 QStringLiteral("You have not defined Exempted Rate should be or not.Please go the menu "
                                "'Utlities\\Entry Form Settings' and select 'Exempted Rate Option'"));
    }

    // The excise invoice reads its options from its own entry-form row, but the caption of the
    // first quantity from the invoice's row; rows of other companies and years count for nothing.
    void readsTheWindowsRow()
    {
        TestDb files;
        QSqlDatabase set = files.make(QStringLiteral("X1.sdb"), db::FileKind::Settings);
        QSqlDatabase sys = files.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
        const QString sql = QStringLiteral("INSERT INTO FormDef (NewId, OldId, FormName, Ext1, CapQty1) "
                                           "VALUES (?, ?, ?, ?, ?)");
        db::exec(set, sql,
                 {1, 1, QStringLiteral("frmSalBilNew"), QStringLiteral("0100"), QStringLiteral("Bags")});
        db::exec(set, sql,
                 {1, 1, QStringLiteral("frmSalExMf"), QStringLiteral("0300"), QStringLiteral("Drums")});
        // Same form and NewId but another OldId: if the year were ignored, "0200" could turn up in
        // place of "0100".
        db::exec(set, sql,
                 {1, 2, QStringLiteral("frmSalBilNew"), QStringLiteral("0200"), QStringLiteral("Year2")});
        // The eighth character is "2", which comes out below as intNegStock 2 and shows that the
        // company's string is read from the system file.
        db::exec(sys, QStringLiteral("INSERT INTO NewMst (NewId, NewRes1, NewRes2) VALUES (1, ?, ?)"),
                 {QStringLiteral("00000002"), QString()});

        SettingsSource invoice = readSource(set, sys, 1, 1, kSalesInvoice, 2);
        QCOMPARE(invoice.ext1, QStringLiteral("0100"));
        QCOMPARE(invoice.capQty1, QStringLiteral("Bags"));
        QCOMPARE(invoice.salColType, 2);
        QCOMPARE(settingsFrom(invoice).intNegStock, 2);

        // "0300" is the excise row's own string, so the discount option is 3, while its caption
        // "Drums" is passed over for the invoice's "Bags".
        SettingsSource excise = readSource(set, sys, 1, 1, kExciseInvoice, 0);
        QCOMPARE(settingsFrom(excise).intDiscOption, 3);
        QCOMPARE(excise.capQty1, QStringLiteral("Bags"));

        // No row has NewId 2, so Ext1 stays empty and all four notices follow. Were the two keys
        // swapped, the "Year2" row would match and this check would fail.
        SettingsSource none = readSource(set, sys, 2, 1, kSalesInvoice, 0);
        QCOMPARE(none.ext1, QString());
        QCOMPARE(missingOptionMessages(settingsFrom(none)).size(), 4);
    }
};

// The class declares Q_OBJECT in a .cpp, so its moc output has to be included here, after the
// class; without it the program does not link.
ZENTAVO_TEST_GUILESS_MAIN(TstSalesSettings)
#include "tst_salessettings.moc"
