/*
 * Lays out a voucher as lines of printer text and sends them to a file and the printer. The entry
 * call reads the margins and company data, then the layout function reads the header and list rows
 * and drives one page-building object through a fixed sequence: heading, top lines, list, filling,
 * closing block, bottom margin. That object budgets the page ahead: the lines around the list are
 * reserved first, and the list takes the rest. When a list overflows, the page model calls back
 * for a carried-forward foot and a shorter heading, while running totals persist across pages.
 * Cash withdrawals have no list and skip the filling.
 */
#include "VoucherText.h"

#include "Globals.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "PrintFormats.h"
#include "TextBillText.h"
#include "TextPage.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "mdlTextPrint.h"

#include <QDate>
#include <QList>
#include <cmath>
#include <optional>

namespace VoucherText {

namespace {

constexpr int kCashDeposit = 62;
constexpr int kCashWithdrawal = 63;
constexpr int kReceipt = 67;
constexpr int kPayment = 68;
constexpr int kJournal = 69;
constexpr int kDebitNote = 70;
constexpr int kCreditNote = 71;

// What the seven layouts differ by.
struct VoucherTextKind
{
    int docId;
    const char* title;
    const char* file;
    const char* file5; // on 5x6 stationery
    int footer;        // lines of the closing block on 8x6 (with two lines of words)
    const char* caption;
    const char* amountCaption;
};

// The footer number must equal the lines layout() writes for the closing block plus the closing
// rule, or the block will not end at the foot of the page. The withdrawal has 0 because nothing is
// reserved for it. Captions are empty where columnHeading() does not read them: the journal writes
// its own amount headings, and the two cash kinds never call it.
constexpr VoucherTextKind kVoucherTextKinds[] = {
    {kCashDeposit, "CASH DEPOSIT", "RptCD.txt", "RptCD5.txt", 10, "", ""},
    {kCashWithdrawal, "CASH WITHDRAWAL", "RptCW.txt", "RptCW5.txt", 0, "", ""},
    {kReceipt, "RECEIPT VOUCHER", "RptRVWP.txt", "RptRVWP5.txt", 12, "Received From Account",
     "Credit Amount"},
    {kPayment, "PAYMENT VOUCHER", "RptPVWP.txt", "RptPVWP5.txt", 12, "Paid To", "Debit Amount"},
    {kJournal, "JOURNAL VOUCHER", "RptJVWP.txt", "RptJVWP5.txt", 10, "Account Name", ""},
    {kDebitNote, "DEBIT NOTE", "RptDrNtWP.txt", "RptDrNtWP5.txt", 13, "Account Name", "Credit Amount"},
    {kCreditNote, "CREDIT NOTE", "RptCrNtWP.txt", "RptCrNtWP5.txt", 13, "Account Name", "Debit Amount"},
};

// The pointer refers to the static table, so it stays valid for as long as the program runs. An id
// outside the table gives null, which both callers test.
const VoucherTextKind* voucherTextKind(int docId)
{
    for (const VoucherTextKind& k : kVoucherTextKinds) {
        if (k.docId == docId)
            return &k;
    }
    return nullptr;
}

QString blanks(int n)
{
    return QString(std::max(n, 0), u' ');
}
QString hyphens(int n)
{
    return QString(n, u'-');
}
// Cuts as well as pads, so the result has exactly n characters and whatever follows on the line
// keeps its column.
QString leftIn(const QString& s, int n)
{
    return s.left(n).leftJustified(n);
}
QString rightIn(const QString& s, int n)
{
    return s.left(n).rightJustified(n);
}
QString money(double v)
{
    return LibFun01::FormatNumber(v, 2);
}
QString dateText(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}
// The first ten characters drop a time part: "2024-04-05 00:00:00" is read as "2024-04-05" and
// later printed as 05/04/2024. A null or unreadable value becomes an invalid date, which
// dateText() turns into empty text.
QDate dateOf(const QVariant& v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// A line printed double width and condensed, centred as its width in normal columns allows.
// The field after the account name on the first line of a two-column print: the side and the
// amount ("Credit Amount :1,250.50"), right-aligned, never cut (a longer one widens it).
constexpr int kSideFieldWidth = 28;

// "RECEIPT VOUCHER" has 15 characters and takes 18 normal columns, so it gets 31 blanks on 80
// columns and 16 on 50. The blanks are written in normal print, before the width is switched,
// because they are counted in normal columns. Text wider than the line starts at the left edge.
QString wideLine(const QString& text, int width)
{
    const int w = int(std::lround(text.size() * 6.0 / 5.0));
    const int b = (width - w) / 2;
    return QString(TextPage::kNormal) + blanks(b > 0 ? b : 0) + TextPage::kDoubleWidth +
           TextPage::kCondensed + text + TextPage::kNormal;
}

struct VoucherHeader
{
    qint64 actId = 0, grpId = 0, drawnBank = 0;
    QString effect, number, narration, chqNo;
    QDate date, chqDate;
    double amount = 0;
};

// The side flag matters wherever two totals are kept, so the two-column list reads it as well as
// the journal. The one-amount list ignores it.
struct VoucherListLine
{
    QString name;
    double amount = 0;
    bool debit = false; // the journal's side column
};

// One print on the page model: the page budget of kPageLines lines, counted from the margins, the
// closing block and the lines above the account list; the list fills what is left, and a page
// that is full when a further list line comes ends with its C/F block and starts the next page
// with the short heading and the B/F line.
class VoucherTextPrint
{
public:
    // The kind, header, margins and company are kept as references, so the caller must keep them
    // alive until the last line is written; layout() does so with its own locals and parameters.
    VoucherTextPrint(const VoucherTextKind& kind, const VoucherHeader& h, const Margins& m, const Company& c,
                     Stationery paper, bool twoColumns)
        : m_kind(kind), m_h(h), m_m(m), m_c(c), m_five(paper == Stationery::FiveBySix),
          m_twoColumns(twoColumns), m_width(m_five ? 50 : 80), m_footer(kind.footer), m_p(kPageLines)
    {
        // 5x6 prints a second narration line in every closing block.
        if (m_five && kind.docId != kCashWithdrawal)
            ++m_footer;
        // Both callbacks capture this object's address. It must not be copied or moved after
        // construction, since the copy's page model would still call into the original.
        m_p.foot = [this](TextPage::Pages& p) { pageFoot(p); };
        m_p.heading = [this](TextPage::Pages& p) { laterHeading(p); };
        fixed(m.top + m.bottom);
    }

    QStringList written() const { return m_p.written(); }

    void line(const QString& s) { m_p.line(s); }
    // A body line: on 5x6 it is printed condensed ([SI] first, in place of a leading [DC2]).
    void body(const QString& s) { m_p.line(condensed(s)); }
    // The body lines are composed for the wide paper, up to 77 columns and more, while the 5x6
    // headings have only 50, hence the condensed print. A leading normal-print character is
    // removed because it would switch the condensing off again. Empty lines stay empty.
    QString condensed(const QString& s) const
    {
        if (!m_five || s.isEmpty())
            return s;
        return QString(TextPage::kCondensed) + (s.startsWith(TextPage::kNormal) ? s.mid(1) : s);
    }
    // The rule that closes the voucher.
    void closingRule() { line(m_five ? QString(TextPage::kNormal) + hyphens(50) : hyphens(80)); }
    void blankLines(int n) { m_p.blank(n); }

    void heading()
    {
        // The 7 are the lines below the top margin: name, two address lines, a blank, title, rule
        // and number line. The closing block is reserved here too, long before it is written, so
        // that the list cannot use up its room. The margins were already counted by the
        // constructor.
        fixed(m_footer + 7);
        blankLines(m_m.top);
        line(wideLine(m_c.name, m_width));
        line(QString(TextPage::kNormal) + mdlTextPrint::AlignText(m_width, m_c.add1 + u' ' + m_c.add2, 2));
        line(mdlTextPrint::AlignText(m_width,
                                     m_c.city + u'-' + m_c.pin + QStringLiteral(", ") + m_c.state +
                                         QStringLiteral(", ") + m_c.addExt + QStringLiteral(". Phone: ") +
                                         m_c.phone + QStringLiteral(", ") + m_c.phone2,
                                     2));
        line(QString());
        titleBlock();
    }

    // The title, its rule and the number and date line.
    void titleBlock()
    {
        line(wideLine(QString::fromLatin1(m_kind.title), m_width));
        line(QString(TextPage::kNormal) + hyphens(m_width));
        // The label takes 13 columns and the number 15, so the line is 78 columns wide with a date
        // field of 50 and 48 with one of 20, which stays within the 50 columns of the small paper.
        line(QStringLiteral("     No.:    ") + leftIn(m_h.number, 15) +
             rightIn(QStringLiteral(" Date: ") + dateText(m_h.date), m_five ? 20 : 50));
    }

    // The count is given apart from the lines because some of them are already in the budget.
    // Lines above the list pass their own number; closing blocks pass 0, since heading() reserved
    // them. A count that differs from the lines above the list would shift the closing block.
    void topLines(const QStringList& lines, int counted)
    {
        for (const QString& l : lines)
            body(l);
        fixed(counted);
    }

    void columnHeading()
    {
        body(rule());
        // The three forms all end at column 75: 7 + 3 + 35 + 15 + 15 for the journal, 10 + 3 + 40
        // + 11 + 11 in two columns and 10 + 3 + 47 + 15 with one amount. The list rows, carried
        // lines and totals use the same widths, so a change to one must be made in all of them.
        if (m_kind.docId == kJournal)
            body(blanks(7) + QStringLiteral("Sr ") + leftIn(QStringLiteral("Account Name"), 35) +
                 rightIn(QStringLiteral("Debit Amount"), 15) + rightIn(QStringLiteral("Credit Amount"), 15));
        else if (m_twoColumns)
            body(blanks(10) + QStringLiteral("Sr ") + leftIn(QString::fromLatin1(m_kind.caption), 40) +
                 rightIn(QStringLiteral("Debit Amt"), 11) + rightIn(QStringLiteral("Credit Amt"), 11));
        else
            body(blanks(10) + QStringLiteral("Sr ") + leftIn(QString::fromLatin1(m_kind.caption), 47) +
                 rightIn(QString::fromLatin1(m_kind.amountCaption), 15));
        body(rule());
        fixed(3);
        // The totals are still zero on the first page, because the list has not started, so no B/F
        // line appears there. On later pages it takes one line of the list's room.
        if (sidesKept() ? m_debit > 0 || m_credit > 0 : m_running > 0)
            listLine(carried(QStringLiteral("B/F  ")));
    }

    // The account list; a page breaks when its room is used and a further line remains.
    void list(const QList<VoucherListLine>& accounts)
    {
        const bool journal = m_kind.docId == kJournal;
        // These widths must match the name fields in the rows below. A wider piece would be cut by
        // leftIn() and its end lost, since the rest has already moved on.
        const int width = journal ? 35 : m_twoColumns ? 40 : 47;
        for (int i = 0; i < accounts.size(); ++i) {
            const VoucherListLine& a = accounts[i];
            const QString serial = QString::number(i + 1);
            QString rest = a.name;
            bool first = true;
            // The body runs at least once, so an account without a name still gets its row with
            // serial and amount. A name of 100 characters at width 47 makes three rows of 47, 47
            // and 6 characters, and only the first carries the figures.
            do {
                // The test comes before each row and not after it, so a list that exactly fills
                // the page does not open another one. A long name may continue on the next page.
                breakIfFull();
                const QString piece = rest.left(width);
                rest = rest.mid(width);
                if (first) {
                    QString text;
                    if (journal)
                        text = blanks(7) + leftIn(serial, 3) + leftIn(piece, 35) +
                               (a.debit ? rightIn(money(a.amount), 15)
                                        : blanks(15) + rightIn(money(a.amount), 15));
                    else if (m_twoColumns)
                        text = blanks(10) + leftIn(serial, 3) + leftIn(piece, 40) +
                               rightIn(money(a.debit ? a.amount : 0), 11) +
                               rightIn(money(a.debit ? 0 : a.amount), 11);
                    else
                        text =
                            blanks(10) + leftIn(serial, 3) + leftIn(piece, 47) + rightIn(money(a.amount), 15);
                    listLine(text);
                    // The amount joins the totals right after its first row is written. A break
                    // before the next row, even within the same name, therefore carries forward
                    // what the page above shows.
                    if (sidesKept())
                        (a.debit ? m_debit : m_credit) += a.amount;
                    else
                        m_running += a.amount;
                    first = false;
                } else {
                    listLine(blanks(13) + leftIn(piece, width));
                }
            } while (!rest.isEmpty());
        }
    }

    // The two-column total line, in place of the one-amount total.
    QString twoColumnTotal() const
    {
        return blanks(13) + leftIn(QStringLiteral("Total:"), 40) + rightIn(money(m_debit), 11) +
               rightIn(money(m_credit), 11);
    }

    // List rows that never break the page (the cash deposit's notes all go on one page).
    void listRows(const QStringList& rows)
    {
        for (const QString& r : rows)
            listLine(r);
    }

    // The empty lines that bring the closing block to the foot of the page.
    void fill() { blankLines(kPageLines - m_p.count()); }

    void bottomMargin() { blankLines(m_m.bottom); }

    // The number is known only when the list is done, so the closing block must be built after
    // list(). A voucher that fits on one page shows no page number.
    QString pagePart() const
    {
        return m_p.page() > 1 ? QStringLiteral("Page No ") + QString::number(m_p.page()) : QString();
    }
    static QString rule() { return blanks(5) + hyphens(72); }

private:
    // The journal and the two-column list keep a debit and a credit total; the others one total.
    bool sidesKept() const { return m_kind.docId == kJournal || m_twoColumns; }

    // Lines of the page budget that are not list lines.
    void fixed(int lines)
    {
        m_fixed += lines;
        m_p.setCount(m_p.count() + lines);
    }
    void listLine(const QString& s) { m_p.countedOnly(condensed(s)); }

    QString carried(const QString& label) const
    {
        if (m_kind.docId == kJournal)
            return blanks(10) + rightIn(label, 35) + rightIn(money(m_debit), 15) +
                   rightIn(money(m_credit), 15);
        if (m_twoColumns)
            return blanks(13) + rightIn(label, 40) + rightIn(money(m_debit), 11) +
                   rightIn(money(m_credit), 11);
        return blanks(13) + rightIn(label, 47) + rightIn(money(m_running), 15);
    }

    // A page whose fixed lines leave no room for the list never breaks.
    void breakIfFull()
    {
        // Without the first test, a page whose margins and blocks use up the whole budget would be
        // full before its first row, and so would the next ones. Such a list runs on past the
        // budget instead.
        if (m_fixed < kPageLines && m_p.full())
            m_p.breakPage();
    }

    void pageFoot(TextPage::Pages& p)
    {
        line(QString());
        body(carried(QStringLiteral("C/F  ")));
        line(hyphens(80));
        // The foot takes exactly the room reserved for the closing block: a blank, the C/F line,
        // the rule and the page number make 4, and the blanks fill the rest. For a receipt on 8x6
        // that is 8 blanks, 12 lines in all.
        blankLines(m_footer - 4);
        body(blanks(65) + QStringLiteral("Page No ") + QString::number(p.page()));
        blankLines(m_m.bottom);
    }

    void laterHeading(TextPage::Pages&)
    {
        // The budget starts again for the new page. The 5 are the name, a blank and the three
        // lines of the title block; columnHeading() adds its own 3 and the B/F line. The top lines
        // are not repeated, and the running totals are left untouched because the B/F line needs
        // them.
        m_fixed = 0;
        fixed(m_footer + m_m.bottom + m_m.top + 5);
        blankLines(m_m.top);
        line(wideLine(m_c.name, m_width));
        line(QString());
        titleBlock();
        columnHeading();
    }

    const VoucherTextKind& m_kind;
    const VoucherHeader& m_h;
    const Margins& m_m;
    const Company& m_c;
    bool m_five;
    bool m_twoColumns; // receipts and payments on 5x6 with a debit and a credit column
    // Initialised from m_five, so it must stay declared after it: members are initialised in the
    // order of declaration.
    int m_width;       // columns of the headings
    int m_footer;
    int m_fixed = 0; // lines of this page's budget above and below the list
    double m_running = 0, m_debit = 0, m_credit = 0;
    TextPage::Pages m_p;
};

QString accountName(const QSqlDatabase& cnMaster, qint64 actId)
{
    return db::scalar(cnMaster, QStringLiteral("select ActName from ActMst where ActId = ?"), {actId})
        .toString();
}

// The values are read by position, so the select list and the indexes below must change together.
// The printed number joins prefix and number without a separator: "RV" and 12 give "RV12". No row
// gives nothing, and layout() then returns no lines.
std::optional<VoucherHeader> readHeader(const QSqlDatabase& cnYear, qint64 file1Id)
{
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select ActId, GrpId, trim(coalesce(ActEffect, '')), coalesce(DocPref, ''), "
                                "DocNo, DocDate, DocAmt, coalesce(DocRmk, ''), coalesce(ChqNo, ''), "
                                "ChqDate, coalesce(DrawnBank, 0) from File1 where File1Id = ?"),
                 {file1Id});
    if (!q.next())
        return std::nullopt;
    VoucherHeader h;
    h.actId = q.value(0).toLongLong();
    h.grpId = q.value(1).toLongLong();
    h.effect = q.value(2).toString();
    h.number = q.value(3).toString() + QString::number(q.value(4).toLongLong());
    h.date = dateOf(q.value(5));
    h.amount = q.value(6).toDouble();
    h.narration = q.value(7).toString();
    h.chqNo = q.value(8).toString();
    h.chqDate = dateOf(q.value(9));
    h.drawnBank = q.value(10).toLongLong();
    return h;
}

// The names come from the master connection and the rows from the year's, so each row looks up its
// account separately. Any effect other than "2", blank included, puts the row on the debit side.
QList<VoucherListLine> readLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 file1Id)
{
    QList<VoucherListLine> out;
    QSqlQuery q = db::exec(cnYear,
                           QStringLiteral("select ActId, trim(coalesce(ActEffect, '')), Amt from File2 where "
                                          "File1Id = ? order by File2Id"),
                           {file1Id});
    while (q.next())
        out << VoucherListLine{accountName(cnMaster, q.value(0).toLongLong()), q.value(2).toDouble(),
                               q.value(1).toString() != u"2"};
    return out;
}

// The narration on one line, cut after 68 characters; on 5x6 a second line takes the next 68.
QStringList narrationLines(const VoucherHeader& h, bool fiveBySix)
{
    const QString joined = mdlTextPrint::JoinLines(h.narration);
    QStringList out{blanks(10) + joined.left(68)};
    if (fiveBySix)
        out << blanks(10) + joined.mid(68, 68);
    return out;
}

QString totalLine(const VoucherHeader& h)
{
    return rightIn(QStringLiteral("Total: ") + money(h.amount), 75);
}

QString shortRule()
{
    return blanks(55) + hyphens(22);
}

// Two lines come out even for short words, as value() gives empty text past the end, and the
// reserved footer relies on that. The label is 15 characters long, so the second line starts under
// the first word.
QStringList wordsBlock(const QStringList& words)
{
    return {QString(TextPage::kNormal) + QStringLiteral("     In Words: ") + words.value(0),
            blanks(15) + words.value(1)};
}

// The group type of the header account's group, trimmed and in upper case.
QString groupTypeOf(const QSqlDatabase& cnMaster, qint64 grpId)
{
    return db::scalar(cnMaster, QStringLiteral("select ActGrpType from ActGrpMst where ActGrpId = ?"),
                      {grpId})
        .toString()
        .trimmed()
        .toUpper();
}

// The cheque's date as the top lines print it: none without a cheque number.
QString chequeDate(const VoucherHeader& h)
{
    return h.chqNo.isEmpty() ? QStringLiteral(" ") : dateText(h.chqDate);
}

} // namespace

QString fileName(int docId, Stationery paper)
{
    const VoucherTextKind* k = voucherTextKind(docId);
    return k ? QString::fromLatin1(paper == Stationery::FiveBySix ? k->file5 : k->file) : QString();
}

// An empty result means an unknown kind or a missing header row, and print() takes it as nothing
// to print. The kind is checked first, so an unknown one costs no query.
QStringList layout(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId, qint64 file1Id,
                   const Margins& margins, const Company& company, Stationery paper, bool twoColumns)
{
    const bool five = paper == Stationery::FiveBySix;
    // The two-column form exists just for receipts and payments on 5x6; any other request for it
    // is quietly turned into the one-amount form before the page object is built.
    twoColumns = twoColumns && five && (docId == kReceipt || docId == kPayment);
    const VoucherTextKind* kind = voucherTextKind(docId);
    if (!kind)
        return {};
    const std::optional<VoucherHeader> header = readHeader(cnYear, file1Id);
    if (!header)
        return {};
    const VoucherHeader& h = *header;
    const bool hasWords = docId == kCashDeposit || docId == kReceipt || docId == kPayment;
    const QStringList words = hasWords ? TextBill::wordsLines(h.amount, 60, 2, false) : QStringList();
    VoucherTextPrint p(*kind, h, margins, company, paper, twoColumns);
    const QStringList narration = narrationLines(h, five);
    p.heading();
    const QString headerName = accountName(cnMaster, h.actId);

    // The whole voucher goes out as top lines. The count of 0 is enough because this branch
    // neither lists nor fills, so the page ends right after its content and the bottom margin.
    if (docId == kCashWithdrawal) {
        p.topLines(QStringList{QStringLiteral("     Withdrawal from Bank: ") + headerName,
                               QStringLiteral("     By Cheque No.: ") + h.chqNo,
                               QStringLiteral("     Sum of Rs.: "),
                               blanks(10) + mdlTextPrint::AmountInWords(h.amount, 0), shortRule(),
                               rightIn(QStringLiteral("Rs. ") + money(h.amount), 75), shortRule(),
                               QStringLiteral("     Narration: ")}
                       << narration << QString() << QString() << blanks(50) + QStringLiteral("Signature"),
                   0);
        p.closingRule();
        p.bottomMargin();
        return p.written();
    }

    if (docId == kCashDeposit) {
        p.topLines({QStringLiteral("     Bank Name: ") + headerName,
                    QStringLiteral("     Account Name: ") + leftIn(company.name, 45) + QStringLiteral(" No."),
                    VoucherTextPrint::rule(),
                    blanks(20) + QStringLiteral("           Note    X           Nos.    =         Amount"),
                    VoucherTextPrint::rule()},
                   5);
        // Highest note first; the coins row ("-1") last.
        QSqlQuery q = db::exec(cnYear,
                               QStringLiteral("select coalesce(Note, ''), coalesce(Nos, 0) from File4 where "
                                              "File1Id = ? order by cast(Note as real) desc, File4Id"),
                               {file1Id});
        QStringList rows;
        while (q.next()) {
            const QString note = q.value(0).toString().trimmed();
            const double nos = q.value(1).toDouble();
            // On the coins row the count column holds the amount itself. A note of 500 with a
            // count of 4 prints 2000, while coins with 37.50 print that amount and no count. A
            // count of zero is left blank, but its row still appears.
            const bool coins = note == u"-1";
            const QString count = coins || nos == 0 ? QString() : QString::number(qint64(std::llround(nos)));
            const double amount = coins ? nos : note.toDouble() * nos;
            rows << blanks(20) + rightIn(coins ? QStringLiteral("Coins") : note, 15) +
                        QStringLiteral("    X") + rightIn(count, 15) + QStringLiteral("    =") +
                        rightIn(money(amount), 15);
        }
        p.listRows(rows);
        p.fill();
        QStringList tail;
        tail << VoucherTextPrint::rule() << totalLine(h) << shortRule() << wordsBlock(words) << QString()
             << QStringLiteral("     Narration:") << narration
             << blanks(five ? 55 : 50) + QStringLiteral("Signature");
        p.topLines(tail, 0);
        p.closingRule();
        p.bottomMargin();
        return p.written();
    }

    QList<VoucherListLine> accounts = readLines(cnYear, cnMaster, file1Id);
    const QString drawnOn = accountName(cnMaster, h.drawnBank);
    // In two columns the first top line also shows the header's side and the voucher's amount.
    const auto firstLine = [&](const QString& text, const QString& joint) -> QString {
        if (!twoColumns)
            return text;
        const QString side =
            h.effect == u"1" ? QStringLiteral("Debit Amount") : QStringLiteral("Credit Amount");
        const QString field = side + joint + money(h.amount);
        return leftIn(text, 50) + u' ' + field.rightJustified(kSideFieldWidth);
    };
    if (docId == kReceipt) {
        const QString groupType = groupTypeOf(cnMaster, h.grpId);
        // 5x6 always prints the cheque line.
        if (five || groupType != u"CASH")
            p.topLines(
                {firstLine(QStringLiteral("  Received By Account: ") + headerName, QStringLiteral(" :")),
                 QStringLiteral("  Ch.No.: ") + leftIn(h.chqNo, 13) +
                     rightIn(QStringLiteral("Dated: ") + chequeDate(h), 18) +
                     QStringLiteral(" Drawn On Bank: ") + drawnOn},
                2);
        else
            p.topLines({QStringLiteral("  Received By Account: ") + headerName, QString(),
                        QStringLiteral("  Narration: ") + h.narration},
                       3);
    } else if (docId == kPayment) {
        const QString groupType = groupTypeOf(cnMaster, h.grpId);
        p.topLines({firstLine(QStringLiteral("     Paid By Account: ") + headerName, QStringLiteral(": ")),
                    five || groupType != u"CASH" ? QStringLiteral("     Ch.No.: ") + leftIn(h.chqNo, 15) +
                                                       rightIn(QStringLiteral("Dated: ") + chequeDate(h), 50)
                                                 : QString()},
                   2);
    } else if (docId == kDebitNote || docId == kCreditNote) {
        p.topLines({QStringLiteral("     To : ") + headerName, QString(),
                    docId == kDebitNote
                        ? QStringLiteral("     Your Account has been debited as follows for the reason")
                        : QStringLiteral("     Your Account has been credited as follows for the reason"),
                    QStringLiteral("     mentioned in narration")},
                   4);
    } else if (docId == kJournal) {
        // The header account is the first line of the list, on its own side.
        accounts.prepend(VoucherListLine{headerName, h.amount, h.effect == u"1"});
    }
    p.columnHeading();
    p.list(accounts);
    p.fill();

    QStringList closing;
    const QString narrationLabel = QStringLiteral("     Narration: ");
    // Each case must write one line fewer than its footer number on 8x6, as closingRule() adds the
    // last. For the journal that is a rule, total, short rule, label, narration, three blanks and
    // the signature line: 9 + 1 = 10. Adding or removing a line here means changing the table too.
    switch (docId) {
    case kReceipt:
        closing << VoucherTextPrint::rule() << (twoColumns ? p.twoColumnTotal() : totalLine(h)) << shortRule()
                << wordsBlock(words) << narrationLabel << narration
                << (h.chqNo.isEmpty() ? QString() : QStringLiteral("     Subject to realisation of cheque"))
                << QString() << QString()
                << QStringLiteral("     Authorised Signatory") + blanks(40) + p.pagePart();
        break;
    case kPayment:
        closing << VoucherTextPrint::rule() << (twoColumns ? p.twoColumnTotal() : totalLine(h)) << shortRule()
                << wordsBlock(words) << narrationLabel << narration << QString() << QString() << QString()
                << QStringLiteral("     Prepared By    Checked By    Authorised By    Received By") +
                       blanks(5) + p.pagePart();
        break;
    case kJournal:
        closing << VoucherTextPrint::rule()
                << rightIn(QStringLiteral("Total: ") + money(h.amount), 60) + rightIn(money(h.amount), 15)
                << blanks(38) + hyphens(39) << QString(TextPage::kNormal) + narrationLabel << narration
                << QString() << QString() << QString()
                << QStringLiteral("     Prepared By          Checked By          Authorised By ") +
                       blanks(5) + p.pagePart();
        break;
    default: // the notes
        closing << VoucherTextPrint::rule() << totalLine(h) << shortRule()
                << QString(TextPage::kNormal) + narrationLabel << narration << QString()
                << QStringLiteral("     Please note of this & make appropriate entry into your")
                << QStringLiteral("     books of account.") << QString() << QString() << QString()
                << (docId == kDebitNote
                        ? QString(QStringLiteral("     For, ") + company.name)
                        : QString(QStringLiteral("     For, ") + leftIn(company.name, 55) + p.pagePart()));
        break;
    }
    p.topLines(closing, 0);
    p.closingRule();
    p.bottomMargin();
    return p.written();
}

// Returns false when the margins are not set, the voucher gives no lines, no path is found or the
// database fails; otherwise the result is that of the delivery. Only the first and the last of
// those failures show a message from here.
bool print(int docId, qint64 file1Id, Stationery paper, bool twoColumns)
{
    const Globals& s = g();
    try {
        const auto m = PrintFormats::margin(s.cnFrmt, docId);
        if (!m) {
            Msg::show(QStringLiteral("Please define settings of Voucher printing."), Msg::Icon::Information,
                      QStringLiteral("Validation message."));
            return false;
        }
        const Company company{s.strCompName,  s.strCompAdd1,   s.strCompAdd2,  s.strCompCity,  s.strCompPin,
                              s.strCompState, s.strCompAddExt, s.strCompPhone, s.strCompPhone2};
        const QStringList lines =
            layout(s.cnYear, s.cnMaster, docId, file1Id, {m->top, m->bottom}, company, paper, twoColumns);
        if (lines.isEmpty())
            return false; // no such voucher: nothing written or sent
        // Reached only with lines in hand, which means the kind is in the table and fileName() has
        // a name for it.
        const QString path = TextPage::printFolderFile(fileName(docId, paper));
        if (path.isEmpty())
            return false;
        return TextPage::deliver(TextPage::bytes(lines), path, true);
    } catch (const db::DbError& e) {
        Msg::show(QStringLiteral("(Printing) ") + e.description(), Msg::Icon::Information,
                  QStringLiteral("Information message"));
        return false;
    }
}

} // namespace VoucherText
