// Fixed-width fields of text printing, fitting a text for graphics printing, and amounts in words.
#include "MsgRecorder.h"
#include "TestMain.h"
#include "mdlTextPrint.h"

using namespace mdlTextPrint;

namespace {
// A fake device: every character is 10 units wide, "W" 25.
double measure(const QString& text)
{
    // The sum starts at 0, so an empty text measures 0 and the row whose cut leaves nothing still
    // passes the width check in fitTextCutsTooWideText.
    double w = 0;
    for (const QChar c : text)
        w += c == u'W' ? 25.0 : 10.0;
    return w;
}

// Expects exactly one recorded box, so a test that provokes two must clear the recorder in
// between. A failing QCOMPARE returns from this helper only: the calling test is marked failed but
// runs on.
void verifyWrongAlignmentBox(const MsgRecorder& boxes)
{
    // The count comes first because a mismatch returns here, before last() is asked of a recorder
    // that may be empty.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("Alignment value is wrong 0=Left , 1=Right , 2=Center"));
    QCOMPARE(boxes.last().icon, Msg::Icon::Critical);
    QCOMPARE(boxes.last().title, QString("Error"));
}
} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data. The column names
// and types declared there must match the QFETCH lines, or the test aborts.
class TstTextPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void alignText_data();
    void alignText();
    void alignTextWrongCode();
    void alignTextDoubleWidth_data();
    void alignTextDoubleWidth();
    void padWith_data();
    void padWith();
    void joinLines_data();
    void joinLines();
    void fitTextPlaces_data();
    void fitTextPlaces();
    void fitTextCutsTooWideText_data();
    void fitTextCutsTooWideText();
    void fitTextWrongCode();
    void amountInWords_data();
    void amountInWords();
    void amountInWordsInternational();
    void numberToWords();
    void digitWord();
};

void TstTextPrint::alignText_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("expected");
    QTest::newRow("left") << 6 << "abc" << 0 << "abc   ";
    QTest::newRow("right") << 6 << "abc" << 1 << "   abc";
    // Room is 10 - 4 = 6, so three blanks go on each side.
    QTest::newRow("centre even room") << 10 << "abcd" << 2 << "   abcd   ";
    // Room is 9 - 4 = 5; half of it, rounded down, is 2 on each side, which gives 8 characters in
    // a field of 9.
    QTest::newRow("centre odd room is one short") << 9 << "abcd" << 2 << "  abcd  ";
    // A text longer than the field keeps its first characters under all three alignments; right
    // alignment does not keep the end.
    QTest::newRow("cut left") << 4 << "Ahmedabad." << 0 << "Ahme";
    QTest::newRow("cut right") << 4 << "Ahmedabad." << 1 << "Ahme";
    QTest::newRow("cut centre") << 4 << "Ahmedabad." << 2 << "Ahme";
    QTest::newRow("exact") << 3 << "abc" << 1 << "abc";
    QTest::newRow("empty text") << 3 << "" << 0 << "   ";
}

void TstTextPrint::alignText()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(QString, expected);
    // The recorder has to exist before the call, so that a box raised by a valid code would be
    // counted.
    MsgRecorder boxes;
    QCOMPARE(AlignText(width, text, alignment), expected);
    QCOMPARE(boxes.count(), 0);
}

void TstTextPrint::alignTextWrongCode()
{
    MsgRecorder boxes;
    // QCOMPARE treats a null and an empty QString as equal, so this asks only for no text.
    QCOMPARE(AlignText(10, "abc", 3), QString());
    verifyWrongAlignmentBox(boxes);
    boxes.clear();
    QCOMPARE(AlignTextDoubleWidth(10, "abc", -1), QString());
    verifyWrongAlignmentBox(boxes);
}

// The width counts double-width characters and the result is in single ones, so a width of 4 gives
// 8 characters.
void TstTextPrint::alignTextDoubleWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("expected");
    QTest::newRow("left even") << 4 << "ab" << 0 << "ab      ";
    QTest::newRow("left odd gets blank after") << 4 << "abc" << 0 << "abc     ";
    QTest::newRow("right odd gets blank in front") << 4 << "abc" << 1 << "     abc";
    QTest::newRow("centre") << 4 << "ab" << 2 << "   ab   ";
    // The five blanks are split three before and two after, so an odd text still fills all 8
    // places, unlike the odd centre row of alignText.
    QTest::newRow("centre odd") << 4 << "abc" << 2 << "   abc  ";
}

void TstTextPrint::alignTextDoubleWidth()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(QString, expected);
    const QString result = AlignTextDoubleWidth(width, text, alignment);
    QCOMPARE(result, expected);
    QCOMPARE(result.length(), 2 * width);
}

void TstTextPrint::padWith_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("expected");
    QTest::newRow("right zero-fill settings") << true << 8 << "101"
                                              << "0"
                                              << "10100000";
    QTest::newRow("right blank-fill") << true << 6 << "ab"
                                      << " "
                                      << "ab    ";
    // Nothing is missing, so the fill is not used and the first three characters stay.
    QTest::newRow("right cut whatever the fill") << true << 3 << "12345"
                                                 << "xy"
                                                 << "123";
    QTest::newRow("right exact") << true << 3 << "123"
                                 << "0"
                                 << "123";
    // Two places are missing and the whole fill is added once for each, so length 4 gives six
    // characters. Only a one-character fill pads to exactly the length asked.
    QTest::newRow("right two-character fill repeats") << true << 4 << "ab"
                                                      << "xy"
                                                      << "abxyxy";
    QTest::newRow("left zero-fill") << false << 2 << "5"
                                    << "0"
                                    << "05";
    // Padding on the left also cuts at the end: "123" stays, not "345".
    QTest::newRow("left cut") << false << 3 << "12345"
                              << "0"
                              << "123";
    QTest::newRow("left from empty") << false << 3 << ""
                                     << "0"
                                     << "000";
}

void TstTextPrint::padWith()
{
    QFETCH(bool, right);
    QFETCH(int, length);
    QFETCH(QString, text);
    QFETCH(QString, fill);
    QFETCH(QString, expected);
    QCOMPARE(right ? PadRightWith(length, text, fill) : PadLeftWith(length, text, fill), expected);
}

void TstTextPrint::joinLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CR LF") << QString("a\r\nb") << "a b";
    QTest::newRow("several lines") << QString("12 Main Rd\r\nSector 4\r\nPune") << "12 Main Rd Sector 4 Pune";
    // A line feed without a CR before it is left as it is.
    QTest::newRow("no CR") << QString("a\nb") << "a\nb";
    QTest::newRow("CR at the end") << QString("ab\r") << "ab ";
    // The character after a CR goes with it whatever it is: here the "b", in the rows above the
    // line feed.
    QTest::newRow("CR eats the next character") << QString("a\rbc") << "a c";
}

void TstTextPrint::joinLines()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(JoinLines(text), expected);
}

void TstTextPrint::fitTextPlaces_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("x");
    QTest::newRow("left") << 0 << 100.0;
    QTest::newRow("right") << 1 << 160.0;  // 100 + 100 - 40
    QTest::newRow("centre") << 2 << 130.0; // 100 + (100 - 40) / 2
}

void TstTextPrint::fitTextPlaces()
{
    QFETCH(int, alignment);
    QFETCH(double, x);
    MsgRecorder boxes;
    // The first 100 is the left edge, the second the width. "abcd" measures 40, which leaves 60
    // units free for the alignment to share out.
    const FittedText f = FitTextToWidth(100, 100, "abcd", alignment, 50, measure);
    QCOMPARE(f.text, QString("abcd"));
    QVERIFY(f.placed);
    QCOMPARE(f.x, x);
    QCOMPARE(f.y, 50.0);
    QCOMPARE(boxes.count(), 0);
}

void TstTextPrint::fitTextCutsTooWideText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("expected");
    QTest::newRow("prefix reaches exactly") << "abcdefghijkl" << 40.0 << 2 << "abcd";
    // "abc" measures 30 and the "W" would bring it to 55, past 40, so the cut falls before it and
    // 10 units stay unused.
    QTest::newRow("prefix passes the width") << "abcWdef" << 40.0 << 1 << "abc";
    QTest::newRow("exactly as wide is cut to itself") << "abcd" << 40.0 << 0 << "abcd";
    // The "W" alone is 25 wide against 20, so no prefix fits and the text comes back empty.
    QTest::newRow("first character too wide") << "Wabc" << 20.0 << 2 << "";
}

void TstTextPrint::fitTextCutsTooWideText()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(int, alignment);
    QFETCH(QString, expected);
    const FittedText f = FitTextToWidth(7, width, text, alignment, 9, measure);
    QCOMPARE(f.text, expected);
    QVERIFY(measure(f.text) <= width);
    QCOMPARE(f.x, 7.0); // at the left edge even when centring or right alignment was asked
    QCOMPARE(f.y, 9.0);
}

void TstTextPrint::fitTextWrongCode()
{
    MsgRecorder boxes;
    const FittedText f = FitTextToWidth(100, 100, "abcd", 5, 50, measure);
    QCOMPARE(f.text, QString());
    // An empty text alone would not tell a refused code from a text whose first character is too
    // wide.
    QVERIFY(!f.placed);
    verifyWrongAlignmentBox(boxes);
}

void TstTextPrint::amountInWords_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0.0 << "Zero Ruppes";
    // The tens word carries its own hyphen, which stays when no unit follows. The comparison is
    // exact, so hyphens and double blanks count.
    QTest::newRow("20") << 20.0 << "Rupees Twenty-";
    QTest::newRow("21") << 21.0 << "Rupees Twenty- One";
    QTest::newRow("100") << 100.0 << "Rupees One Hundred";
    QTest::newRow("1234.50") << 1234.50 << "Rupees One Thousand  Two Hundred  Thirty- Four And Paise Fifty-";
    QTest::newRow("20000") << 20000.0 << "Rupees Twenty- Thousand";
    QTest::newRow("110000") << 110000.0 << "Rupees One Lakh  Ten Thousand";
    // Grouped the Indian way: 1 crore, 23 lakh, 45 thousand, 6 hundred, 78, then 05 paise.
    QTest::newRow("12345678.05")
        << 12345678.05
        << "Rupees One Crore  Twenty- Three Lakh  Fourty- Five Thousand  Six Hundred  "
           "Seventy- Eight And Paise Five";
    QTest::newRow("0.75") << 0.75 << "Paise Seventy- Five";
    QTest::newRow("-45") << -45.0 << "Negative Rupees Fourty- Five";
    QTest::newRow("10000") << 10000.0 << "Rupees Ten Thousand";
    QTest::newRow("100000") << 100000.0 << "Rupees One Lakh";
    QTest::newRow("20 lakh") << 2000000.0 << "Rupees Twenty- Lakh";
    // The thousand and hundred groups are zero and add no words.
    QTest::newRow("15 lakh 1") << 1500001.0 << "Rupees Fifteen Lakh  One";
    QTest::newRow("1 crore") << 10000000.0 << "Rupees One Crore";
    QTest::newRow("1 arab") << 1000000000.0 << "Rupees One Arab";
    QTest::newRow("paise ten") << 3.10 << "Rupees Three And Paise Ten";
    // 112.5 paise goes to the even 112, where rounding halves up would give 113. The next row goes
    // from 113.5 to 114, which both rules give, so this row is the one that tells them apart.
    QTest::newRow("half paisa to even, down") << 1.125 << "Rupees One And Paise Twelve";
    QTest::newRow("half paisa to even, up") << 1.135 << "Rupees One And Paise Fourteen";
    QTest::newRow("sum with binary noise") << (0.1 + 0.2) << "Paise Thirty-";
    // 599.5 paise rounds to 600, which must become six rupees with no paise; splitting off the
    // rupees before rounding would lose the carry.
    QTest::newRow("paise carry into rupees") << 5.995 << "Rupees Six";
    // The amount rounds to zero, and neither "Negative" nor "Paise" may remain.
    QTest::newRow("under half a paisa is zero") << -0.004 << "Zero Ruppes";
}

void TstTextPrint::amountInWords()
{
    QFETCH(double, amount);
    QFETCH(QString, expected);
    QCOMPARE(AmountInWords(amount, 0), expected);
}

void TstTextPrint::amountInWordsInternational()
{
    // Mode 1 groups by thousands, 1 million, 234 thousand, 567, and names no currency. Each part
    // brings its own leading blank, hence the one at the start.
    QCOMPARE(AmountInWords(1234567, 1),
             QString(" One Million  Two Hundred  Thirty- Four Thousand  Five Hundred  Sixty- Seven"));
    QCOMPARE(AmountInWords(1000000, 1), QString(" One Million "));
    QCOMPARE(AmountInWords(12.5, 1), QString(" Twelve and  Fifty-"));
    // With no whole part the "and" goes too, so five hundredths read just like a whole five.
    QCOMPARE(AmountInWords(0.05, 1), QString(" Five"));
    QCOMPARE(AmountInWords(-7, 1), QString("Negative  Seven"));
    // This one takes the digits as text; the empty thousands group is left out.
    QCOMPARE(AmountInWordsIntl("1000001"), QString(" One Million  One"));
    // Another mode: the message text, without "Negative ".
    QCOMPARE(AmountInWords(-45, 2), QString("Conversion Value is incorrect"));
    QCOMPARE(AmountInWords(45, 2), QString("Conversion Value is incorrect"));
}

void TstTextPrint::numberToWords()
{
    QCOMPARE(NumberToWords(0, 0), QString("Zero"));
    QCOMPARE(NumberToWords(1000, 0), QString("One Thousand"));
    // The fraction is read as a two-digit number, .5 as 50, not digit by digit.
    QCOMPARE(NumberToWords(1.5, 0), QString("One Point Fifty-"));
    QCOMPARE(NumberToWords(0.25, 0), QString("Point Twenty- Five"));
    QCOMPARE(NumberToWords(-21, 0), QString("Negative Twenty- One"));
    QCOMPARE(NumberToWords(3, 7), QString("Conversion Value is incorrect"));
}

void TstTextPrint::digitWord()
{
    QCOMPARE(DigitWord(4, 2), QString("Fourty-"));
    QCOMPARE(DigitWord(13, 5), QString("Thirteen"));
    // A 1 in the tens has no word of its own, as ten to nineteen are single words; the line above
    // passes 13 whole.
    QCOMPARE(DigitWord(1, 2), QString());
    QCOMPARE(DigitWord(13, 3), QString());
    QCOMPARE(DigitWord(9, 6), QString("Nine"));
    QCOMPARE(DigitWord(0, 1), QString());
    QCOMPARE(DigitsToWords("1234"), QString(" One Thousand  Two Hundred  Thirty- Four"));
    // Zero gives no words here, while NumberToWords answers "Zero" for it.
    QCOMPARE(DigitsToWords("0"), QString());
}

// The widths come from measure and not from a real font, so these tests need no GUI. The moc
// include below is needed because the Q_OBJECT class is declared in a .cpp file.
ZENTAVO_TEST_GUILESS_MAIN(TstTextPrint)
#include "tst_textprint.moc"
