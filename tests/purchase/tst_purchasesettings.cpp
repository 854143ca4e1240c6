// The purchase window's settings record: a company without its entry-form row gets the four
// messages in order and every option 0; the options of Ext1, CapCol1, CapQty1 and NewRes1 by
// position, character tests and number tests apart; the row of the company and year only.
#include "PurchaseSettings.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace Purchase;

// Settings are made in two steps: readSource fetches the raw strings from the settings and system
// files into a SettingsSource, and settingsFrom turns these into options. Some tests go through
// real files; options() and companyUnreadable() fill the source by hand and so test the second
// step alone.
class TstPurchaseSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // No company string is inserted into the system file either, yet code range and system kind
    // stay 0. A missing string is thus not the same as an unreadable one, which gives 1 and 2 in
    // companyUnreadable().
    void noEntryFormRow()
    {
        TestDb files;
        const QSqlDatabase set = files.make(QStringLiteral("X1.sdb"), db::FileKind::Settings);
        const QSqlDatabase sys = files.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
        // Another company's and another year's rows count for nothing.
        const QString sql =
            QStringLiteral("INSERT INTO FormDef (NewId, OldId, FormName, Ext1) VALUES (?, ?, ?, ?)");
        // This row and the next each match only one of the two ids asked for, 1 and 1. Their ones
        // would turn options on if either id were left out of the search.
        db::exec(set, sql, {2, 1, QStringLiteral("FrmPurNew"), QStringLiteral("01111111111111111111")});
        db::exec(set, sql, {1, 2, QStringLiteral("FrmPurNew"), QStringLiteral("01111111111111111111")});
        const PurchaseSettings s = settingsFrom(readSource(set, sys, 1, 1));
        const QList<int> options{s.intDiscOpt,   s.intQtyLayout,  s.intTaxPlace,     s.intFreeQtyOpt,
                                 s.intExumOpt,   s.intAOInTax,    s.intExciseCols,   s.intExtraValCol,
                                 s.intDisc2Cols, s.intRateDec,    s.intQty4Col,      s.intExtraRateCol,
                                 s.intCodeRange, s.intUpdGenRate, s.intUpdPartyRate, s.intTaxPickUpMode,
                                 s.intSystemKind};
        // Seventeen is the length of the list above; an option added there changes this count and
        // the rows of options_data().
        QCOMPARE(options, QList<int>(17, 0));
        // Only four options at 0 have a message: tax place, free quantity, exemption and add-other
        // in tax. Discount and quantity layout are 0 here too and stay silent.
        QCOMPARE(
            missingOptionMessages(s),
            (QStringList{
                "You had not defined where you want tax, in footer or in products. Please go the menu "
                "'Utilities\\Entry Form Settings' and select 'Discount options'",
                "You have not defined Free Qty should be given or not. Please go the menu 'Utilities\\Entry "
                "Form Settings' and select 'Free Qty Option'",
                "You have not defined whether 'Tax Exempted required or not'. Please go the menu "
                "'Utilities\\Entry Form Settings' and select 'Tax Exempted Option'",
                "You have not defined whether 'Add Other' Value should be included in Tax calculation or "
                "not. "
                "Please go the menu 'Utilities\\Entry Form Settings' and select 'Include Add Other in "
                "Calulation of Tax Option'"}));
        QCOMPARE(QString(kInformativeTitle), QStringLiteral("Informative message"));
    }

    void options_data()
    {
        QTest::addColumn<QString>("ext1");
        QTest::addColumn<QString>("capCol1");
        QTest::addColumn<QString>("newRes1");
        // disc qty tax free exum aoInTax excise extraVal disc2 rateDec qty4 extraRate codeRange
        // updGen updParty pickUp systemKind, then the extra caption and how many messages.
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("extraCaption");
        QTest::addColumn<int>("messages");
        // Ext1 is read by position: its second to fifth characters 1, 2, 2, 1 are discount,
        // quantity layout, tax place and free quantity. The second character of CapCol1 is the
        // extra rate column, and its caption is the 20 characters from the eleventh on, trailing
        // blanks kept. In NewRes1 the run 123 gives the two rate updates and the tax pick-up, and
        // the last character the system kind.
        QTest::newRow("every option set") << "0122100002010111403"
                                          << "01        Freight Ins.        1"
                                          << "000000000000100000000012300000000000000000002"
                                          << "1 2 2 1 2 1 1 1 1 4 3 1 1 1 2 3 2"
                                          << "Freight Ins.        " << 0;
        // The blanks turn on the excise and second discount columns, the two 1s expected. CapCol1
        // and NewRes1 are empty, and every option taken from them reads 0.
        QTest::newRow("character tests: a blank shows, only 0 hides") << "0000000000000 0 0 00"
                                                                      << ""
                                                                      << ""
                                                                      << "0 0 0 0 0 0 1 0 1 0 0 0 0 0 0 0 0"
                                                                      << "" << 4;
        // The letter x reads 0 for discount and tax place, which are numbers, but shows the second
        // discount column, a character test. Free quantity is 1, so three of the four messages
        // remain.
        QTest::newRow("character tests: 0 hides, a letter shows; digits: a letter reads 0")
            << "0x3x10000000000x0x0"
            << "0x"
            << "xx"
            << "0 3 0 1 0 0 0 0 1 0 0 0 0 0 0 0 0"
            << "" << 3;
    }

    void options()
    {
        QFETCH(QString, ext1);
        QFETCH(QString, capCol1);
        QFETCH(QString, newRes1);
        QFETCH(QString, options);
        QFETCH(QString, extraCaption);
        QFETCH(int, messages);
        // Filled by hand, without files. companyRead keeps its default, which counts as read:
        // otherwise the rows with no usable NewRes1 would expect code range 1 and system kind 2.
        SettingsSource source;
        source.ext1 = ext1;
        source.capCol1 = capCol1;
        source.capQty1 = QStringLiteral("Bags");
        source.newRes1 = newRes1;
        const PurchaseSettings s = settingsFrom(source);
        const QList<int> values{s.intDiscOpt,   s.intQtyLayout,  s.intTaxPlace,     s.intFreeQtyOpt,
                                s.intExumOpt,   s.intAOInTax,    s.intExciseCols,   s.intExtraValCol,
                                s.intDisc2Cols, s.intRateDec,    s.intQty4Col,      s.intExtraRateCol,
                                s.intCodeRange, s.intUpdGenRate, s.intUpdPartyRate, s.intTaxPickUpMode,
                                s.intSystemKind};
        // Joined into one string in the order of the data column, so a failure prints all the
        // options side by side instead of only the first that differs.
        QStringList texts;
        for (int v : values)
            texts << QString::number(v);
        QCOMPARE(texts.join(QLatin1Char(' ')), options);
        QCOMPARE(s.strExtraCap, extraCaption);
        QCOMPARE(s.strQty4Cap, QStringLiteral("Bags"));
        // The cast gives both sides the same type, which QCOMPARE needs; in Qt 6 size() is not an
        // int.
        QCOMPARE(int(missingOptionMessages(s).size()), messages);
    }

    // The company's settings string unreadable: products by code range and the ginning-mill system.
    void companyUnreadable()
    {
        // Only the flag is changed. The same empty strings with the flag left alone give 0 for
        // both options, so the values below come from the flag and not from the missing text.
        SettingsSource source;
        source.companyRead = false;
        const PurchaseSettings s = settingsFrom(source);
        QCOMPARE(s.intCodeRange, 1);
        QCOMPARE(s.intSystemKind, 2);
    }

    // The row is found by its name trimmed and without case; the company string from the system file.
    void readsTheCompanysRow()
    {
        TestDb files;
        const QSqlDatabase set = files.make(QStringLiteral("X1.sdb"), db::FileKind::Settings);
        const QSqlDatabase sys = files.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
        db::exec(set,
                 QStringLiteral(
                     "INSERT INTO FormDef (NewId, OldId, FormName, Ext1, CapCol1, CapQty1) VALUES (1, 1, "
                     "' frmpurnew ', '0420', '01        Cartage', 'Boxes')"));
        // Code range and system kind come from this string, not from the FormDef row: its single 1
        // is the code range and its last character, 2, the system kind.
        db::exec(sys, QStringLiteral("INSERT INTO NewMst (NewId, NewRes1, NewRes2) VALUES (1, ?, '')"),
                 {QStringLiteral("000000000000100000000000000000000000000000002")});
        const SettingsSource source = readSource(set, sys, 1, 1);
        QCOMPARE(source.ext1, QStringLiteral("0420"));
        QCOMPARE(source.capCol1, QStringLiteral("01        Cartage"));
        QCOMPARE(source.capQty1, QStringLiteral("Boxes"));
        const PurchaseSettings s = settingsFrom(source);
        // Ext1 may be shorter than the positions read: "0420" still gives discount 4 from its
        // second character and layout 2 from its third.
        QCOMPARE(s.intDiscOpt, 4);
        QCOMPARE(s.intQtyLayout, 2);
        QCOMPARE(s.intExtraRateCol, 1);
        // A caption shorter than its 20 characters is taken up to the end of the string.
        QCOMPARE(s.strExtraCap, QStringLiteral("Cartage"));
        QCOMPARE(s.intCodeRange, 1);
        QCOMPARE(s.intSystemKind, 2);
    }

    // The footer's labels: the design's, the company's add-other and less-other captions, and the
    // ginning-mill captions, which win over the company's (its add-other caption stays).
    void footerLabels_data()
    {
        QTest::addColumn<int>("systemKind");
        QTest::addColumn<bool>("companyRow");
        QTest::addColumn<QString>("labels"); // discount|discount2|add other|less other
        // The blanks around "Discount", and those after the ginning-mill captions below, belong to
        // the labels and are compared too.
        QTest::newRow("no company captions") << 0 << false << " Discount |Discount2|Add Other|Less Other";
        QTest::newRow("the company's captions") << 0 << true << " Discount |Discount2|Freight|Hamali Chg";
        QTest::newRow("ginning mill") << 2 << false << "Hamali |C. D. |Add Other|Mapadi ";
        // Both sources at once: Hamali Chg gives way to the mill's Mapadi, while Freight stays
        // because the mill has no add-other caption of its own.
        QTest::newRow("ginning mill over the company's captions")
            << 2 << true << "Hamali |C. D. |Freight|Mapadi ";
    }
    void footerLabels()
    {
        QFETCH(int, systemKind);
        QFETCH(bool, companyRow);
        QFETCH(QString, labels);
        Purchase::PurchaseSettings settings;
        settings.intSystemKind = systemKind;
        // Empty stands for a company without captions, which leaves the design's labels. When set,
        // the first of the pair is the add-other caption and the second the less-other one;
        // swapped, they would land on each other's label.
        std::optional<QPair<QString, QString>> captions;
        if (companyRow)
            captions = qMakePair(QStringLiteral("Freight"), QStringLiteral("Hamali Chg"));
        const Purchase::FooterLabels l = Purchase::footerLabels(settings, captions);
        QCOMPARE(QStringList({l.discount, l.discount2, l.addOther, l.lessOther}).join(QLatin1Char('|')),
                 labels);
    }
};

ZENTAVO_TEST_GUILESS_MAIN(TstPurchaseSettings)
#include "tst_purchasesettings.moc"
