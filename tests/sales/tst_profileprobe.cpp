// Figures and texts no box lets an operator type, handed to the save of every form built on the
// profile window (the sales bill forms, the cash memo, the stand-alone return, the two-in-one form
// and its return, the purchase forms) as its window hands them over: the form's own checks, then
// the engine's save. Each is refused with a message saying what is wrong, and nothing is written;
// the same document as typed saves.
#include "CashMemoProfile.h"
#include "PurchaseVariants.h"
#include "SalesBillProfile.h"
#include "SalesBillProfileFixture.h"
#include "SalesReturnProfile.h"
#include "TestData.h"
#include "TestMain.h"
#include "TwoInOneProfiles.h"
#include "db/Query.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace SalesSaveFixture;

namespace {

Entry::Profile profileProbeProfile(const QString& form)
{
    if (form == "card bill")
        return Sales::salesCardProfile();
    if (form == "line-tax bill")
        return Sales::salesLineTaxProfile();
    if (form == "cash memo")
        return Sales::cashMemoProfile();
    if (form == "sales return")
        return Sales::salesReturnProfile();
    if (form == "two-in-one bill")
        return Sales::twoInOneProfile(Sales::TwoInOne::Full);
    if (form == "two-in-one return")
        return *Sales::twoInOneProfile(Sales::TwoInOne::Full).attached;
    if (form == "purchase")
        return Purchase::purchaseProfile();
    if (form == "goods received")
        return Purchase::receivedProfile();
    if (form == "purchase return")
        return Purchase::returnProfile();
    return Sales::salesBillProfile();
}

// The rows of every table a save writes, as one figure.
int profileProbeRows(const Files& f)
{
    return db::scalar(f.year,
                      "select (select count(*) from SP) + (select count(*) from SPDet) + (select "
                      "count(*) from SF1) + (select count(*) from SF2) + (select count(*) from File1) "
                      "+ (select count(*) from File2) + (select count(*) from MdlsDefM)")
        .toInt();
}

// The document spoiled as the probe says; false when the form has nothing of the kind.
bool profileProbeSpoil(const Entry::Profile& p, const QString& probe, Entry::ProfileDocument& d)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QStringList& line = d.lines[0];
    const int qty = p.column(Entry::kQtyKey);
    const int rate = p.column(Entry::kRateKey);
    if (probe == "quantity 1e308")
        line[qty] = QStringLiteral("1e308");
    else if (probe == "rate of 10,000 digits")
        line[rate] = QString(10000, u'9');
    else if (probe == "quantity negative") {
        // As the grid works the line out: the amount and total follow the quantity.
        line[qty] = QStringLiteral("-5");
        for (const int column : {p.column(QLatin1StringView("amount")), p.column(Entry::kTotalKey)})
            if (column >= 0)
                line[column] = QStringLiteral("-50.00");
        d.footer.gross = d.footer.net = d.footer.payable = -50;
    } else if (probe == "footer charge 1e308" || probe == "footer rate nan") {
        if (d.footer.values.isEmpty())
            return false;
        (probe == "footer rate nan" ? d.footer.rates : d.footer.values)[0] =
            probe == "footer rate nan" ? nan : 1e308;
    } else if (probe == "net inf")
        d.footer.net = std::numeric_limits<double>::infinity();
    else if (probe == "round nan")
        d.footer.round = nan;
    else if (probe == "prefix of 10,000 characters")
        d.identity.prefix = QString(10000, u'P');
    return true;
}

} // namespace

class TstProfileProbe : public QObject
{
    Q_OBJECT

    TestDb m_db;
    Files m_files;

private Q_SLOTS:
    void initTestCase() { m_files = make(m_db); }

    void badInputRefused_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("refusal"); // "" saved
        const QString tail = QStringLiteral(" is outside what this program can keep: amounts, rates and "
                                            "quantities may be at most 999999999999.99. Please correct it; "
                                            "nothing was saved.");
        const QString notANumber = QStringLiteral(" is not a number. Please correct it; nothing was saved.");
        for (const char* form :
             {"sales bill", "card bill", "line-tax bill", "cash memo", "sales return", "two-in-one bill",
              "two-in-one return", "purchase", "goods received", "purchase return"}) {
            const Entry::Profile p = profileProbeProfile(QString::fromLatin1(form));
            const auto row = [&](const char* probe, const QString& refusal) {
                QTest::addRow("%s, %s", form, probe)
                    << QString::fromLatin1(form) << QString::fromLatin1(probe) << refusal;
            };
            row("as typed", QString());
            row("quantity 1e308", "A figure of line 1 (1e+308)" + tail);
            row("rate of 10,000 digits", "A figure of line 1 (too large)" + tail);
            // A line of nothing received is let through as a line left empty; the net then refuses.
            row("quantity negative", QString::fromLatin1(form) == "goods received"
                                         ? QStringLiteral("The net value is zero.")
                                         : p.messages.lineZero);
            if (!p.footer.isEmpty()) {
                row("footer charge 1e308", "A figure of the footer (1e+308)" + tail);
                row("footer rate nan", "A figure of the footer" + notANumber);
            }
            row("net inf", "A figure of the footer (too large)" + tail);
            row("round nan", "A figure of the footer" + notANumber);
            row("prefix of 10,000 characters", QStringLiteral("The prefix may be at most 20 characters."));
        }
    }

    void badInputRefused()
    {
        QFETCH(QString, form);
        QFETCH(QString, probe);
        QFETCH(QString, refusal);
        const Entry::Profile p = profileProbeProfile(form);
        Entry::ProfileDocument d = SalesBillProfileFixture::document(p, QStringLiteral("Q"), 1, 1, 2);
        d.mainAccountShown = false; // the company's field settings hide it: the form's own account
        QVERIFY(profileProbeSpoil(p, probe, d));
        const int before = profileProbeRows(m_files);
        Entry::SaveResult r;
        if (const Documents::Refusal checked = Entry::check(p, d, QStringLiteral("grid")))
            r.refusal = checked;
        else if (form == "two-in-one return") // carried by a bill, saved with it
            r.refusal = SalesBillProfileFixture::savePair(
                            m_files,
                            SalesBillProfileFixture::document(Sales::twoInOneProfile(Sales::TwoInOne::Full),
                                                              QStringLiteral("Q"), 1, 1, 5),
                            d)
                            .refusal;
        else
            r = SalesBillProfileFixture::save(m_files, p, d);
        QCOMPARE(r.refusal.text, refusal);
        if (refusal.isEmpty())
            QVERIFY(profileProbeRows(m_files) > before);
        else
            QCOMPARE(profileProbeRows(m_files), before);
    }

    // The two-in-one bill on credit is written first inside the save's transaction; its return,
    // whose product another PC deleted meanwhile, is refused after it: neither stays, nor the
    // bill's voucher, stock entry or bill-wise item.
    void returnRefusedInsideLeavesNoBill()
    {
        const Entry::Profile pair = Sales::twoInOneProfile(Sales::TwoInOne::Full);
        Entry::ProfileDocument bill = SalesBillProfileFixture::document(pair, QStringLiteral("N"), 1, 1, 2);
        bill.cash = false;
        Entry::ProfileDocument carried =
            SalesBillProfileFixture::document(*pair.attached, QStringLiteral("N"), 1, 1, 1);
        carried.lines[0][pair.attached->column(Entry::kProductKey)] = QStringLiteral("999");
        const int before = profileProbeRows(m_files);
        const QString items = TestData::rowsText(m_files.year, "select count(*) from AgA1");
        const Entry::PairResult r = SalesBillProfileFixture::savePair(m_files, bill, carried);
        QCOMPARE(int(r.outcome), int(Entry::Outcome::Refused));
        QCOMPARE(r.refusal.text,
                 QStringLiteral("Can't save. Somebody else has deleted the product on line 1. "
                                "Please choose another and save again."));
        QVERIFY(r.first.written.id > 0); // the bill had been written when the return was refused
        QCOMPARE(profileProbeRows(m_files), before);
        QCOMPARE(TestData::rowsText(m_files.year, "select count(*) from AgA1"), items);
    }
};

ZENTAVO_TEST_GUILESS_MAIN(TstProfileProbe)
#include "tst_profileprobe.moc"
