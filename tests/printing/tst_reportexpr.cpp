// The formula language: which rows a selection keeps, and how malformed formulas are refused.
#include "ReportError.h"
#include "ReportExpr.h"
#include "TestMain.h"
#include "mdlTextPrint.h"

#include <limits>

using namespace Printing;

// Compiles formula texts against a small in-memory table and checks what they keep, print or
// refuse. initTestCase() fills the shared rows and the one shared named formula, and the tests
// after it only read them. Qt Test pairs each slot with the slot of the same name ending in _data
// and runs it once per row given there. Selections go through keep(), which returns the Ids of the
// rows that pass, while the printing tests evaluate one expression and compare its display text.
// Tests that need other named formulas build their own tables, so the shared one stays as it was
// filled.
class TstReportExpr : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void selection_data();
    void selection();
    void malformed_data();
    void malformed();
    void functions_data();
    void functions();
    void datesInSeveralFormatsInTurn();
    void numbersAsPrinted_data();
    void numbersAsPrinted();
    void valuesAreDataNotFormulaText();
    void namedFormulasAndAggregates();
    void formulaFoundInTheTableGiven();
    void textsCompareWithoutCase_data();
    void textsCompareWithoutCase();

private:
    // With the default empty params the binder is told of no values, which the malformed "?" case
    // relies on.
    QList<int> keep(const QString& formula, const QVariantList& params = {});
    // Filled once by initTestCase(). A test that changed it would shift the expected Ids of the
    // tests that run after it.
    RowSet m_rows;
    FormulaTable m_formulas;
};

// Id, RunId, DocDate (ISO text as stored), Party, Amount, Code (numbers kept as text)
void TstReportExpr::initTestCase()
{
    // Id has to stay the first column, because keep() reads column 0 to name the rows it kept. The
    // order here is also the order of the values in each fixture row below.
    for (const char* c : {"Id", "RunId", "DocDate", "Party", "Amount", "Code"})
        m_rows.addColumn("TmpRpt", c);
    // The rows differ in ways the cases depend on: the same party in two casings, "10" and "010"
    // as one number but two texts, an empty code, a code that is no number, a missing date, a zero
    // and a negative amount. Changing a value means tracing the expected lists again. New rows go
    // at the end, since functions() picks its row by position and the aggregates use the first
    // three.
    const QList<QVariantList> rows{
        {1, 7, "2009-03-31", "Asha Stores", 100.0, "10"}, {2, 7, "2009-04-01", "asha stores", 250.5, "9"},
        {3, 7, "2009-04-15", "Bharat & Co", 0.0, "010"},  {4, 8, "2009-04-20", "Asha Stores", 75.25, ""},
        {5, 7, QVariant(), "O'Neil Traders", -12.0, "x"},
    };
    for (const QVariantList& r : rows) {
        const std::span<Value> row = m_rows.read().appendRow();
        // Runs to the width of the appended row, so each fixture list must hold a value for each
        // column.
        for (size_t c = 0; c < row.size(); ++c)
            row[c] = Value::fromVariant(r.at(static_cast<qsizetype>(c)));
    }
    // The value is mixed case while the "named formula" case compares it with 'velmora', so that
    // case also depends on text comparison ignoring case.
    m_formulas.setValue("CompName", Value::fromText("Velmora"));
}

// Compiles the formula once and tests it on each row in table order, so expected lists must be in
// row order too. Errors from compiling and from evaluating both reach the caller, which lets
// malformed() cover either stage.
QList<int> TstReportExpr::keep(const QString& formula, const QVariantList& params)
{
    // The binder gets only the number of parameters; their values are handed over later through
    // the context.
    const Binder binder{&m_rows, &m_formulas, static_cast<int>(params.size())};
    const ExprPtr e = Expr::compile(formula, binder, "the record selection formula");
    EvalContext cx;
    cx.data = &m_rows;
    cx.formulas = &m_formulas;
    std::vector<Value> values;
    for (const QVariant& v : params)
        values.push_back(Value::fromVariant(v));
    // The context holds a pointer to this local vector, so the vector must be complete and stay
    // alive until the loop below ends.
    cx.params = &values;
    QList<int> ids;
    for (int r = 0; r < m_rows.size(); ++r) {
        cx.row = r;
        // Returns the Id stored in the row rather than the row index, so the expected lists read
        // as the fixture does.
        if (e->test(cx))
            ids << static_cast<int>(m_rows.at(r, 0).num);
    }
    return ids;
}

void TstReportExpr::selection_data()
{
    // Names and types here must match the QFETCH lines in selection(), which look the columns up
    // by name at run time.
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QList<int>>("ids");
    // Row 1 drops out by its date of 31 March, row 4 by its run 8, and row 5 because it has no
    // date. DocDate is stored as text yet compares with a date value.
    QTest::newRow("run and date") << "{TmpRpt.RunId} = 7 and {TmpRpt.DocDate} >= Date(2009,4,1)"
                                  << QList<int>{2, 3};
    QTest::newRow("table name without case") << "{tmprpt.runid} = 8" << QList<int>{4};
    // Row 5 has no date and still passes, because a missing date sorts before any real one. A
    // formula that wants dated rows only must say so itself.
    QTest::newRow("date before, empty date is before all")
        << "{TmpRpt.DocDate} < Date(2009,4,1)" << QList<int>{1, 5};
    QTest::newRow("text without case") << "{TmpRpt.Party} = 'ASHA STORES'" << QList<int>{1, 2, 4};
    QTest::newRow("doubled quote") << "{TmpRpt.Party} = 'O''Neil Traders'" << QList<int>{5};
    // Reads as 8 or (7 and over 200): row 4 passes by its run alone, row 2 by run 7 and 250.5.
    // Were "or" to bind tighter, row 4 with 75.25 would be lost, which is what the bracketed case
    // after this one shows.
    QTest::newRow("or binds looser than and")
        << "{TmpRpt.RunId} = 8 or {TmpRpt.RunId} = 7 and {TmpRpt.Amount} > 200" << QList<int>{2, 4};
    QTest::newRow("brackets") << "({TmpRpt.RunId} = 8 or {TmpRpt.RunId} = 7) and {TmpRpt.Amount} > 200"
                              << QList<int>{2};
    QTest::newRow("not") << "not ({TmpRpt.RunId} = 7)" << QList<int>{4};
    QTest::newRow("in list") << "{TmpRpt.Id} in [1, 3, 5]" << QList<int>{1, 3, 5};
    QTest::newRow("empty list") << "{TmpRpt.Id} in []" << QList<int>{};
    QTest::newRow("negative and zero") << "{TmpRpt.Amount} <= 0" << QList<int>{3, 5};
    QTest::newRow("arithmetic") << "{TmpRpt.Amount} * 2 = 501" << QList<int>{2};
    // A number on one side makes the stored text count as a number, so "10" and "010" both equal
    // 10. The next case quotes the 10, and then only the identical text matches.
    QTest::newRow("text against number compares as number") << "{TmpRpt.Code} = 10" << QList<int>{1, 3};
    QTest::newRow("text against text compares as text") << "{TmpRpt.Code} = '10'" << QList<int>{1};
    QTest::newRow("not equal") << "{TmpRpt.RunId} <> 7" << QList<int>{4};
    // A missing date and an empty text are different values: "=" keeps nothing, not even row 5,
    // and "<>" in the next case keeps all five rows.
    QTest::newRow("no date is not an empty text") << "{TmpRpt.DocDate} = ''" << QList<int>{};
    QTest::newRow("no date differs from an empty text")
        << "{TmpRpt.DocDate} <> ''" << QList<int>{1, 2, 3, 4, 5};
    // Neither the empty code of row 4 nor the "x" of row 5 equals 0 in a comparison. Arithmetic
    // differs, as functions_data() shows: there a text that is no figure counts as 0.
    QTest::newRow("empty code is not 0") << "{TmpRpt.Code} = 0" << QList<int>{};
    QTest::newRow("named formula") << "{@CompName} = 'velmora' and {TmpRpt.Id} = 1" << QList<int>{1};
    // Both sides vary by row: 7 - 4 gives 3 for run 7, which only Id 3 meets, and 8 - 4 gives 4
    // for row 4.
    QTest::newRow("two fields") << "{TmpRpt.Id} = {TmpRpt.RunId} - 4" << QList<int>{3, 4};
    // 150 levels must still work, so the limit of 200 that the malformed cases meet cannot be
    // lowered below this without failing here.
    QTest::newRow("deep but within the limit")
        << QString(150, u'(') + "{TmpRpt.RunId} = 8" + QString(150, u')') << QList<int>{4};
}

void TstReportExpr::selection()
{
    QFETCH(QString, formula);
    QFETCH(QList<int>, ids);
    QCOMPARE(keep(formula), ids);
}

void TstReportExpr::malformed_data()
{
    QTest::addColumn<QString>("formula");
    // A part of the message that must appear in the error's description, so rewording a message in
    // the parser can fail these cases.
    QTest::addColumn<QString>("mentions");
    QTest::newRow("ends early") << "{TmpRpt.RunId} = "
                                << "ends too early";
    QTest::newRow("field not closed") << "{TmpRpt.RunId = 7"
                                      << "not closed";
    QTest::newRow("bracket not closed") << "({TmpRpt.RunId} = 7"
                                        << "expected )";
    QTest::newRow("text not closed") << "{TmpRpt.Party} = 'abc"
                                     << "not closed";
    QTest::newRow("unknown field") << "{TmpRpt.Nope} = 1"
                                   << "{TmpRpt.Nope}";
    QTest::newRow("unknown table") << "{Other.RunId} = 1"
                                   << "{Other.RunId}";
    QTest::newRow("field without table") << "{RunId} = 7"
                                         << "{Table.Field}";
    QTest::newRow("bare word") << "RunId = 7"
                               << "not a known name";
    QTest::newRow("unknown formula") << "{@Missing} = 1"
                                     << "{@Missing}";
    // keep() is called without params here, so the one "?" has no value to take.
    QTest::newRow("parameter without value") << "{TmpRpt.RunId} = ?"
                                             << "needs 1 value";
    QTest::newRow("stray character") << "{TmpRpt.RunId} = 7 ; drop"
                                     << "\";\"";
    QTest::newRow("trailing words") << "{TmpRpt.RunId} = 7 7"
                                    << "unexpected";
    // The syntax is sound, but the result is a number, and a selection needs a condition.
    QTest::newRow("not a condition") << "{TmpRpt.RunId} + 1"
                                     << "true or false";
    // Month 13 is refused instead of rolling over into January 2010.
    QTest::newRow("not a date") << "{TmpRpt.DocDate} > Date(2009,13,1)"
                                << "not a date";
    QTest::newRow("empty") << "   "
                           << "empty";
    // Formulas that would recurse past the stack are refused with a message.
    const QString closing(100000, u')');
    // The brackets are balanced, so depth is the only thing wrong with this formula. Signs, "not"
    // and function calls nest in their own ways, and each has a case below to show that it counts
    // towards the same limit.
    QTest::newRow("100,000 brackets")
        << QString(100000, u'(') + "{TmpRpt.RunId} = 7" + closing << "nests deeper than 200 levels";
    QTest::newRow("100,000 signs") << QString(100000, u'-') + "1 = 1"
                                   << "nests deeper than 200 levels";
    QTest::newRow("100,000 nots") << QString("not ").repeated(100000) + "true"
                                  << "nests deeper than 200 levels";
    QTest::newRow("nested functions")
        << QString("Trim(").repeated(300) + "'a'" + QString(300, u')') + " = 'a'"
        << "nests deeper than 200 levels";
    // A chain of additions opens no brackets, so it meets a limit of its own, on the number of
    // terms.
    QTest::newRow("100,000 terms in a row") << "{TmpRpt.RunId}" + QString(" + 1").repeated(100000) + " = 7"
                                            << "longer than 2000 terms";
}

void TstReportExpr::malformed()
{
    QFETCH(QString, formula);
    QFETCH(QString, mentions);
    try {
        keep(formula);
        // Reached only if keep() returned. Without this line an accepted formula would pass the
        // test unnoticed.
        QFAIL("a malformed formula was accepted");
    } catch (const ReportError& e) {
        // The error number is checked as well as the text, so a ReportError raised for some other
        // reason does not count as a refusal.
        QCOMPARE(e.number(), ReportError::kFormula);
        QVERIFY2(e.description().contains(mentions), qPrintable(e.description()));
    }
}

// A value with quotes and keywords in it is compared as it is, never read as formula text.
void TstReportExpr::valuesAreDataNotFormulaText()
{
    // Pasted into the formula, this value would read as = 'x' or 'a' = 'a', which holds for every
    // row. Bound as a parameter it is one odd party name that no row has, so nothing is kept.
    QCOMPARE(keep("{TmpRpt.Party} = ?", {"x' or 'a' = 'a"}), QList<int>{});
    QCOMPARE(keep("{TmpRpt.Party} = ?", {"O'Neil Traders"}), QList<int>{5});
    // Parameters are matched to the "?" marks in order: 7 to the run, the date to DocDate. The
    // brackets round the expected list stop the macro from splitting it at its comma.
    QCOMPARE(keep("{TmpRpt.RunId} = ? and {TmpRpt.DocDate} >= ?", {7, QDate(2009, 4, 1)}),
             (QList<int>{2, 3}));
}

void TstReportExpr::namedFormulasAndAggregates()
{
    FormulaTable f;
    f.setValue("CompAdd1", Value::fromText("12 Main Road"));
    // parse() is given no binder, so the field inside Sum is not yet tied to a column; the bind()
    // call below does that before the heading is evaluated.
    f.setExpression("Heading",
                    Expr::parse("UpperCase({@CompAdd1}) & ' / ' & ToText(Sum({TmpRpt.Amount}), 2)", "t"));
    f.setExpression("Loop", Expr::parse("{@Loop} & 'x'", "t"));
    const Binder binder{&m_rows, &f, 0};
    f.expression("Heading")->bind(binder);
    EvalContext cx;
    cx.data = &m_rows;
    cx.formulas = &f;
    cx.scopeBegin = 0;
    // The end is exclusive: rows 0 to 2 are in scope. The sum is 100 + 250.5 + 0 = 350.50, the
    // count 3 and the latest date 2009-04-15; taking in row 3 would give 425.75, 4 and 2009-04-20.
    cx.scopeEnd = 3;
    QCOMPARE(Expr::compile("{@Heading}", binder, "t")->eval(cx).toDisplay(),
             QString("12 MAIN ROAD / 350.50"));
    QCOMPARE(Expr::compile("Count()", binder, "t")->eval(cx).num, 3.0);
    QCOMPARE(Expr::compile("Max({TmpRpt.DocDate})", binder, "t")->eval(cx).toDisplay(),
             QString("2009-04-15"));
    // 0.625 is exact in binary, so this is a true half: it goes up to 0.63, where rounding to even
    // would give 0.62.
    QCOMPARE(Expr::compile("ToText(0.125 + 0.5, 2)", binder, "t")->eval(cx).toDisplay(), QString("0.63"));
    // Amounts round by the program's one rule: as a form shows 1234567.005, so does a report.
    QCOMPARE(Value::number(1234567.005).toDisplay(2), QString("1234567.01"));
    QCOMPARE(Value::number(-1.005).toDisplay(2), QString("-1.01"));
    // A formula that refers to itself has to end in a ReportError rather than endless recursion.
    // Compiling and evaluating are both inside the macro, so either may raise it.
    QVERIFY_THROWS_EXCEPTION(ReportError, Expr::compile("{@Loop}", binder, "t")->eval(cx));
}

void TstReportExpr::functions_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("printed");
    // Row 2 of the fixture: DocDate "2009-04-01", Party "asha stores", Amount 250.5.
    QTest::newRow("date from stored text") << "FormatDate(DateValue({TmpRpt.DocDate}), 'dd-MM-yyyy')"
                                           << "01-04-2009";
    QTest::newRow("month name") << "FormatDate({TmpRpt.DocDate}, 'dd-MMM-yyyy')"
                                << "01-Apr-2009";
    QTest::newRow("short year") << "FormatDate({TmpRpt.DocDate}, 'dd/MM/yy')"
                                << "01/04/09";
    // Text that cannot be read as a date passes through unchanged, so a column may mix dates and
    // remarks. The 30 February case below follows the same rule and does not become a day in
    // March.
    QTest::newRow("a text that is no date as it stands") << "FormatDate('pending', 'dd-MM-yyyy')"
                                                         << "pending";
    QTest::newRow("no date prints nothing") << "FormatDate(DateValue(''), 'dd-MM-yyyy')"
                                            << "";
    QTest::newRow("day and month unpadded") << "FormatDate({TmpRpt.DocDate}, 'd/M/yy')"
                                            << "1/4/09";
    QTest::newRow("day and month names") << "FormatDate({TmpRpt.DocDate}, 'dddd d MMMM yyyy')"
                                         << "Wednesday 1 April 2009";
    // Quotes are doubled for the formula language, so the date pattern itself is dd 'of' MMM, and
    // the quoted word is printed as it stands.
    QTest::newRow("quoted words") << "FormatDate({TmpRpt.DocDate}, 'dd ''of'' MMM')"
                                  << "01 of Apr";
    QTest::newRow("marks between the parts") << "FormatDate({TmpRpt.DocDate}, 'yyyy.MM.dd')"
                                             << "2009.04.01";
    QTest::newRow("a stored text with its time, spaced") << "FormatDate(' 2009-12-31 10:30 ', 'dd-MMM-yy')"
                                                         << "31-Dec-09";
    QTest::newRow("a date value") << "FormatDate(Date(2024, 2, 29), 'dd/MM/yyyy')"
                                  << "29/02/2024";
    QTest::newRow("a year before 1000") << "FormatDate('0999-12-31', 'dd/MM/yyyy')"
                                        << "31/12/0999";
    QTest::newRow("no such day as it stands") << "FormatDate('2009-02-30', 'dd/MM/yyyy')"
                                              << "2009-02-30";
    QTest::newRow("indian grouping") << "IndianNumber(1234567)"
                                     << "12,34,567.00";
    // The last three digits form one group and those before them go in pairs. The fraction .125 is
    // an exact half and rounds away from zero to .13.
    QTest::newRow("indian grouping of a crore, halves away from zero") << "IndianNumber(-123456789.125, 2)"
                                                                       << "-12,34,56,789.13";
    // Rounding comes before grouping: 999.5 becomes 1000 first, and only then needs a comma.
    QTest::newRow("indian grouping below a thousand") << "IndianNumber(999.5, 0)"
                                                      << "1,000";
    QTest::newRow("left") << "Left({TmpRpt.Party}, 4)"
                          << "asha";
    // Positions count from 1: the "s" of "stores" is the sixth character of "asha stores".
    QTest::newRow("mid from 1") << "Mid({TmpRpt.Party}, 6)"
                                << "stores";
    QTest::newRow("mid with length") << "Mid({TmpRpt.Party}, 6, 3)"
                                     << "sto";
    QTest::newRow("right") << "Right({TmpRpt.Party}, 6)"
                           << "stores";
    // Joins are written into one text: the parts Left, Right, ToText and Trim make of them.
    QTest::newRow("a padded number joined")
        << "{TmpRpt.DocDate} & '|' & Right('0000000000' & ToText({TmpRpt.Amount}, 0), 10)"
        << "2009-04-01|0000000251";
    QTest::newRow("left of a join longer than the text") << "Left('ab' & {TmpRpt.Party}, 40) & '|'"
                                                         << "abasha stores|";
    // Zero and negative lengths give an empty text and no error.
    QTest::newRow("left and right of nothing")
        << "'<' & Left({TmpRpt.Party}, -2) & Right({TmpRpt.Party}, 0) & '>'"
        << "<>";
    // The inner join is "xasha storesy"; its last 7 characters are "storesy", and the first 5 of
    // "storesyz" are "store".
    QTest::newRow("right of a join within a join") << "Left(Right('x' & {TmpRpt.Party} & 'y', 7) & 'z', 5)"
                                                   << "store";
    QTest::newRow("a text joined as it is, whatever its decimals") << "ToText({TmpRpt.Party}, 2) & '!'"
                                                                   << "asha stores!";
    QTest::newRow("a join trimmed") << "Trim('  ' & {TmpRpt.Party} & ' ' & ToText(1.5, 1) & ' ')"
                                    << "asha stores 1.5";
    // Arithmetic on columns takes their figures; a text that is no figure is 0.
    QTest::newRow("arithmetic on a column, rounded") << "ToText(Round({TmpRpt.Amount} * 3 - 0.25 - -1, 1), 1)"
                                                     << "752.3";
    QTest::newRow("arithmetic rounded without decimals") << "ToText(Round({TmpRpt.Amount} * 3 - 0.25), 1)"
                                                         << "751.0";
    QTest::newRow("arithmetic on a text") << "ToText(1 - {TmpRpt.Party} * 2, 0)"
                                          << "1";
    QTest::newRow("len") << "ToText(Len({TmpRpt.Party}), 0)"
                         << "11";
    // 2.675 is held in binary as slightly less than that, so rounding the stored figure exactly
    // would give 2.67. The rule follows the decimal figure as written.
    QTest::newRow("round half away from zero") << "ToText(Round(2.675, 2), 2)"
                                               << "2.68";
    QTest::newRow("round negative half") << "ToText(Round(-2.5), 0)"
                                         << "-3";
    QTest::newRow("abs") << "ToText(Abs(-12.5), 2)"
                         << "12.50";
    QTest::newRow("iif") << "IIf({TmpRpt.Amount} > 200, 'big', 'small')"
                         << "big";
    // The expected text comes from the module's own function, so this checks that the formula
    // passes the amount on, not the wording itself.
    QTest::newRow("amount in words") << "AmountInWords({TmpRpt.Amount})"
                                     << mdlTextPrint::AmountInWords(250.5, 0);
}

void TstReportExpr::functions()
{
    QFETCH(QString, formula);
    QFETCH(QString, printed);
    const Binder binder{&m_rows, &m_formulas, 0};
    EvalContext cx;
    cx.data = &m_rows;
    cx.formulas = &m_formulas;
    // Rows count from 0, so this is the row with Id 2.
    cx.row = 1;
    QCOMPARE(Expr::compile(formula, binder, "t")->eval(cx).toDisplay(), printed);
}

// Fields in several date formats, one after another on each row: each prints its own.
void TstReportExpr::datesInSeveralFormatsInTurn()
{
    const Binder binder{&m_rows, &m_formulas, 0};
    QList<ExprPtr> fields;
    // The expressions are compiled once and then take turns on each row, so a format or date
    // remembered from one evaluation would show up in the next field's text.
    for (const char* format : {"dd/MM/yyyy", "dd-MMM-yy", "d.M.yyyy", "MMM yyyy", "dddd"})
        fields << Expr::compile(QStringLiteral("FormatDate({TmpRpt.DocDate}, '%1')").arg(format), binder,
                                "t");
    EvalContext cx;
    cx.data = &m_rows;
    cx.formulas = &m_formulas;
    QStringList printed;
    for (int r = 0; r < m_rows.size(); ++r) {
        cx.row = r;
        QStringList line;
        for (const ExprPtr& f : fields)
            line << f->eval(cx).toDisplay();
        printed << line.join(u'|');
    }
    // The last row has no date: five empty fields joined by four bars.
    QCOMPARE(printed, QStringList({"31/03/2009|31-Mar-09|31.3.2009|Mar 2009|Tuesday",
                                   "01/04/2009|01-Apr-09|1.4.2009|Apr 2009|Wednesday",
                                   "15/04/2009|15-Apr-09|15.4.2009|Apr 2009|Wednesday",
                                   "20/04/2009|20-Apr-09|20.4.2009|Apr 2009|Monday", "||||"}));
}

void TstReportExpr::numbersAsPrinted_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("printed");
    QTest::newRow("zero") << 0.0 << 2 << "0.00";
    // The sign is dropped once the figure rounds to zero, so "-0.00" is never expected here.
    QTest::newRow("a negative that rounds to zero") << -0.004 << 2 << "0.00";
    QTest::newRow("a half up") << 2.675 << 2 << "2.68";
    QTest::newRow("a negative half") << -1.005 << 2 << "-1.01";
    QTest::newRow("no decimals") << -0.5 << 0 << "-1";
    QTest::newRow("a negative above minus one") << -0.25 << 2 << "-0.25";
    QTest::newRow("whole figure with decimals") << 5.0 << 3 << "5.000";
    QTest::newRow("six decimals") << 12.3456785 << 6 << "12.345679";
    QTest::newRow("seven decimals") << 0.00000015 << 7 << "0.0000002";
    QTest::newRow("just below a thousand million") << 999999999.994 << 2 << "999999999.99";
    // The rounding carries through all nine digits and adds a tenth, and the sign is kept.
    QTest::newRow("rounds up to a thousand million") << -999999999.995 << 2 << "-1000000000.00";
    // Fifteen significant digits are used up by the whole part, so .67 rounds into it, 345 becomes
    // 346, and the decimals asked for are filled with zeros.
    QTest::newRow("fifteen digits at the most") << 123456789012345.67 << 2 << "123456789012346.00";
    // -1 asks for no fixed number of decimals.
    QTest::newRow("as few decimals as needed") << 1234.5 << -1 << "1234.5";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 2 << "nan";
    QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << 2 << "-inf";
}

void TstReportExpr::numbersAsPrinted()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, printed);
    QCOMPARE(Value::number(value).toDisplay(decimals), printed);
}

// One formula's reference evaluated with two tables, and with a table changed after, finds what
// the table given holds at that time.
void TstReportExpr::formulaFoundInTheTableGiven()
{
    FormulaTable first, second;
    first.setValue("Head", Value::fromText("first"));
    second.setExpression("Head", Expr::parse("'second' & '!'", "t"));
    // No row set is given, as the formula reads no fields. The binder names the first table, yet
    // the evaluations below must follow the table in the context.
    const ExprPtr e = Expr::compile("{@Head} & '.'", Binder{nullptr, &first, 0}, "t");
    EvalContext cx;
    cx.formulas = &first;
    QCOMPARE(e->eval(cx).toDisplay(), QString("first."));
    // The same compiled expression now meets an expression under that name where it was bound to a
    // plain value.
    cx.formulas = &second;
    QCOMPARE(e->eval(cx).toDisplay(), QString("second!."));
    // Changed after the expression has already read it: a value kept from the first evaluation
    // would still print "first.".
    first.setValue("Head", Value::fromText("again"));
    cx.formulas = &first;
    QCOMPARE(e->eval(cx).toDisplay(), QString("again."));
    // The copy must be independent. Setting its Head may not reach back into the first table,
    // which the last check confirms by reading "again." once more.
    FormulaTable copy = first;
    copy.setValue("Head", Value::fromText("copy"));
    cx.formulas = &copy;
    QCOMPARE(e->eval(cx).toDisplay(), QString("copy."));
    cx.formulas = &first;
    QCOMPARE(e->eval(cx).toDisplay(), QString("again."));
}

void TstReportExpr::textsCompareWithoutCase_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("the same") << "2023-04-01|A|0000000001"
                              << "2023-04-01|A|0000000001" << 0;
    QTest::newRow("letters of another case") << "Asha Stores"
                                             << "asha stores" << 0;
    // Zero padding makes text order agree with number order: ...10 comes after ...09 at the first
    // digit that differs.
    QTest::newRow("a key's number") << "2023-04-01|A|0000000010"
                                    << "2023-04-01|A|0000000009" << 1;
    QTest::newRow("a key's series without case") << "2023-04-01|b|0000000001"
                                                 << "2023-04-01|C|0000000001" << -1;
    // Folded, a capital comes after the sign it precedes unfolded.
    QTest::newRow("a sign before a capital") << "x_"
                                             << "xB" << -1;
    QTest::newRow("a text before its longer self") << "Asha"
                                                   << "asha stores" << -1;
    QTest::newRow("accented letters of another case")
        << QString::fromUtf8("Caf\xc3\xa9") << QString::fromUtf8("CAF\xc3\x89") << 0;
    // The order goes by character code and not by dictionary: the accented letter's code is above
    // that of "z", so it comes after it.
    QTest::newRow("an accented letter after a plain one") << QString::fromUtf8("caf\xc3\xa9") << "cafz" << 1;
}

void TstReportExpr::textsCompareWithoutCase()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    // The result must be exactly -1, 0 or 1, not just of the right sign.
    QCOMPARE(compareValues(Value::fromText(a), Value::fromText(b)), order);
    // Swapping the sides must turn the sign round; a comparison without that property would give
    // sorting an inconsistent order.
    QCOMPARE(compareValues(Value::fromText(b), Value::fromText(a)), -order);
}

// The .moc include after this is needed because the Q_OBJECT class is declared in a source file
// and not in a header.
ZENTAVO_TEST_GUILESS_MAIN(TstReportExpr)
#include "tst_reportexpr.moc"
