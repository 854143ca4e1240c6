// The voucher line grid without its window: accounts written into rows, the header's and a
// second line's account refused, an emptied middle line removed with the rest renumbered and
// the total lowered, the row check on leaving a row, and a saved voucher's personal line shown.
#include "TestMain.h"
#include "VoucherLines.h"

#include <QTest>

namespace {

// The members are filled by position, so the order inside the braces matters. The type defaults to
// "ASST"; the tests pass "INCO" or "PERS" where another type is wanted.
Vouchers::AccountInfo linesAccount(qint64 id, const char* code, const char* name, const char* type = "ASST")
{
    return {id, 4, QString::fromLatin1(code), QString::fromLatin1(name), QString::fromLatin1(type)};
}

// Three receipt lines: Ravi 650.00, interest 49.50, Mohan 400.00.
void threeLines(Documents::GridRows& rows, const Vouchers::VoucherKind& k)
{
    // The balance is handed over as ready text, so no ledger is needed. Amounts go through enter()
    // as typed, which is why "650" is later read back as "650.00".
    Vouchers::Lines::setAccount(rows, k, 0, linesAccount(110, "RT", "Ravi Traders"), "500.00 Dr");
    rows.enter(0, k.at.amount, "650");
    Vouchers::Lines::setAccount(rows, k, 1, linesAccount(120, "IR", "Interest Received", "INCO"), "0.00 Dr");
    rows.enter(1, k.at.amount, "49.5");
    Vouchers::Lines::setAccount(rows, k, 2, linesAccount(111, "MS", "Mohan Stores"), "400.00 Dr");
    rows.enter(2, k.at.amount, "400");
}

// Flattens the grid for one comparison: cells joined by commas, rows by semicolons. The trailing
// blank row is included, so a row holding only its serial 3 reads "3,,,,,,,".
QString linesText(const Documents::GridRows& rows)
{
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList cells;
        // What the last three of these eight columns hold depends on the voucher kind: for a
        // receipt they include the account id and its type, for a payment the under account's
        // code, name and balance.
        for (int c = 0; c < 8; ++c)
            cells << rows.data(rows.index(r, c)).toString();
        out << cells.join(u',');
    }
    return out.join(u';');
}

} // namespace

// Each test builds its own GridRows from a kind's columns, so no test depends on what another left
// in the grid.
class TstVoucherLines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptiedMiddleLineGoes();
    // Qt Test pairs this with accountsRefused() by the _data suffix and runs that test once per
    // row added here; renaming one without the other breaks the pair.
    void accountsRefused_data();
    void accountsRefused();
    void rowCheck_data();
    void rowCheck();
    void personalLineShown();
};

void TstVoucherLines::emptiedMiddleLineGoes()
{
    const Vouchers::VoucherKind k = Vouchers::receipt();
    Documents::GridRows rows(k.columns);
    threeLines(rows, k);
    QCOMPARE(Vouchers::Lines::totalText(rows, k), QString("1099.50"));
    // The fourth row is the blank one waiting for input; it shows a serial but adds nothing to the
    // total.
    QCOMPARE(linesText(rows), QString("1,RT,Ravi Traders,500.00 Dr,650.00,110,,ASST;"
                                      "2,IR,Interest Received,0.00 Dr,49.50,120,,INCO;"
                                      "3,MS,Mohan Stores,400.00 Dr,400.00,111,,ASST;4,,,,,,,"));
    // Row indexes start at 0, so this empties the interest line. Mohan's row must move up whole,
    // with its amount and its account id 111, and its serial goes from 3 to 2.
    Vouchers::Lines::clearAccount(rows, k, 1);
    QCOMPARE(linesText(rows), QString("1,RT,Ravi Traders,500.00 Dr,650.00,110,,ASST;"
                                      "2,MS,Mohan Stores,400.00 Dr,400.00,111,,ASST;3,,,,,,,"));
    // 1099.50 less the removed 49.50.
    QCOMPARE(Vouchers::Lines::totalText(rows, k), QString("1050.00"));
    QCOMPARE(rows.rowCount(), 3); // two lines and the blank row
    // The blank row emptied stays the blank row.
    Vouchers::Lines::clearAccount(rows, k, 2);
    // lineCount() leaves out the blank row that rowCount() includes: 2 against 3.
    QCOMPARE(rows.lineCount(), 2);
    const QList<Vouchers::VoucherLine> read = Vouchers::Lines::read(rows, k);
    QCOMPARE(read.size(), 2);
    // Index 1 was the interest line before the removal; the id and the amount read here show that
    // Mohan's data moved together.
    QCOMPARE(read[1].actId, qint64(111));
    QCOMPARE(read[1].amount, 400.0);
}

void TstVoucherLines::accountsRefused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<qint64>("actId");
    QTest::addColumn<QString>("expected");
    // Row 3 is the blank fourth row, where a new account would be chosen. Id 102 is the header
    // account that accountsRefused() passes in.
    QTest::newRow("the header's account")
        << 3 << qint64(102) << "Validation Message|Account Name already selected.";
    QTest::newRow("another line's account")
        << 3 << qint64(111) << "validation Message|This account is already selected.";
    // Row 2 already holds 111, so the search for duplicates has to leave out the row being asked
    // about. A lone bar stands for an empty title and an empty text, that is, no refusal.
    QTest::newRow("its own line keeps it") << 2 << qint64(111) << "|";
    QTest::newRow("a new account") << 3 << qint64(150) << "|";
}

void TstVoucherLines::accountsRefused()
{
    QFETCH(int, row);
    QFETCH(qint64, actId);
    QFETCH(QString, expected);
    const Vouchers::VoucherKind k = Vouchers::receipt();
    Documents::GridRows rows(k.columns);
    threeLines(rows, k);
    const Documents::Refusal r = Vouchers::Lines::accountRefusal(rows, k, row, actId, 102);
    QCOMPARE(r.title + "|" + r.text, expected);
    // holdsAccount() looks at the lines only: 111 is on Mohan's line, while 102 is only the
    // header's account and is not found.
    QCOMPARE(Vouchers::Lines::holdsAccount(rows, k, 111), true);
    QCOMPARE(Vouchers::Lines::holdsAccount(rows, k, 102), false);
}

void TstVoucherLines::rowCheck_data()
{
    QTest::addColumn<bool>("isReceipt");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("groupType");
    QTest::addColumn<QString>("underId");
    QTest::addColumn<QString>("expected");
    // The side named in the message is that of the lines: credit on a receipt, debit on a payment.
    QTest::newRow("receipt, no amount") << true << ""
                                        << "ASST"
                                        << ""
                                        << "Validation message|Credit Amount should not be zero.";
    QTest::newRow("payment, amount 0") << false << "0"
                                       << "ASST"
                                       << ""
                                       << "Validation message|Debit Amount should not be zero.";
    // The amount of 10 passes the amount check, so the under account is what is refused here.
    QTest::newRow("payment, person without under account") << false << "10"
                                                           << "PERS"
                                                           << ""
                                                           << "Validation Message|Enter Under Account name.";
    QTest::newRow("payment, person with under account") << false << "10"
                                                        << "PERS"
                                                        << "150"
                                                        << "|";
    // The same person and empty under account that a payment refuses pass on a receipt.
    QTest::newRow("receipt, person needs nothing more") << true << "10"
                                                        << "PERS"
                                                        << ""
                                                        << "|";
}

void TstVoucherLines::rowCheck()
{
    QFETCH(bool, isReceipt);
    QFETCH(QString, amount);
    QFETCH(QString, groupType);
    QFETCH(QString, underId);
    QFETCH(QString, expected);
    const Vouchers::VoucherKind k = isReceipt ? Vouchers::receipt() : Vouchers::payment();
    Documents::GridRows rows(k.columns);
    // setText() puts values straight into the cells, so the row check can be tried without
    // choosing an account first; only the amount is typed.
    rows.setText(0, k.at.actId, "160");
    rows.setText(0, k.at.groupType, groupType);
    rows.setText(0, k.at.underId, underId);
    rows.enter(0, k.at.amount, amount);
    const Documents::Refusal r = Vouchers::Lines::rowRefusal(rows, k, 0);
    QCOMPARE(r.title + "|" + r.text, expected);
    // The blank row, and a row without account, always pass.
    QVERIFY(Vouchers::Lines::rowRefusal(rows, k, 1).ok());
}

void TstVoucherLines::personalLineShown()
{
    const Vouchers::VoucherKind k = Vouchers::payment();
    Documents::GridRows rows(k.columns);
    const QHash<qint64, Vouchers::AccountInfo> accounts{
        {120, linesAccount(120, "IR", "Interest Received", "INCO")},
        {160, linesAccount(160, "SU", "Suresh", "PERS")},
        {150, linesAccount(150, "SL", "Staff Loans")}};
    // Each line is account, under account, amount. The second callback makes the balance from the
    // id it is asked for, so the expected text shows whose balance landed in which cell: 160.00
    // for Suresh, 150.00 for Staff Loans.
    Vouchers::Lines::fill(
        rows, k, {{120, 0, 49.5}, {160, 150, 250.456}}, [&](qint64 id) { return accounts.value(id); },
        [](qint64 id) -> QString { return QString::number(id) + ".00 Dr"; });
    // 250.456 is shown rounded, as 250.46. The interest line has no under account and leaves those
    // three cells empty.
    QCOMPARE(linesText(rows), QString("1,IR,Interest Received,120.00 Dr,49.50,,,;"
                                      "2,SU,Suresh,160.00 Dr,250.46,SL,Staff Loans,150.00 Dr;3,,,,,,,"));
    // On a payment the type is kept for the personal line only; the interest line's type cell
    // stays empty although its account is "INCO".
    QCOMPARE(rows.text(1, k.at.groupType) + "|" + rows.text(1, k.at.underId) + "|" +
                 rows.text(0, k.at.groupType),
             QString("PERS|150|"));
    QVERIFY(Vouchers::Lines::hasPersonalLine(rows, k));
}

ZENTAVO_TEST_MAIN(TstVoucherLines)
#include "tst_voucherlines.moc"
