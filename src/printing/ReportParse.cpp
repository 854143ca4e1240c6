// Reading the text of a formula into its tree: the tokens, the grammar and its precedence, the
// names of functions and totals, each checked as it is read.
#include "ReportExpr.h"

#include "ReportError.h"
#include "ReportFunctions.h"

#include <QHash>

namespace Printing {

namespace {

// The words "and", "or", "not", "in", "true" and "false" have no kind of their own: they arrive as
// Ident and the parse routines tell them apart. Param is the "?" placeholder.
enum class Tok {
    End,
    Number,
    String,
    Field,
    Formula,
    Param,
    Ident,
    Op,
    LParen,
    RParen,
    LBracket,
    RBracket,
    Comma
};

struct Token
{
    Tok kind = Tok::End;
    QString text;
    double num = 0;
    // Zero-based place of the token's first character, after any blanks; fail() adds 1 for the
    // message.
    int pos = 0;
};

// A recursive-descent parser with one token of lookahead: m_tok is the next token not yet used,
// and m_pos stands just behind it. Each parse routine starts with m_tok on its first token and
// leaves it on the first one it cannot use. From loosest to tightest the levels are or, and, not,
// comparison and in, then + - &, then * /, then the minus sign. Thus 1 + 2 * 3 becomes Add(1,
// Mul(2, 3)). An object reads one formula, since its position and counters are not reset.
class Parser
{
public:
    // Reads the first token at once, so a bad first character already throws here, before
    // parseAll() is called.
    Parser(const QString& text, const QString& what) : m_text(text), m_what(what) { advance(); }

    std::shared_ptr<Expr> parseAll()
    {
        if (m_tok.kind == Tok::End)
            fail(QStringLiteral("the formula is empty"));
        auto e = parseOr();
        // parseOr() stops quietly at a token that continues nothing, so leftovers must be refused
        // here: "1 2" would otherwise pass as 1.
        if (m_tok.kind != Tok::End)
            fail(QStringLiteral("unexpected \"%1\"").arg(m_tok.text));
        return e;
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        // The reason and the formula text go in with one arg() call, so a "%4" inside the reason
        // is not taken for the place of the formula. The position is that of the current token,
        // not of the token where the construct began.
        throw ReportError(QStringLiteral("Error in %1 at character %2: %3.\n%4")
                              .arg(m_what)
                              .arg(m_tok.pos + 1)
                              .arg(why, m_text),
                          ReportError::kFormula);
    }

    // Replaces m_tok with the next token and moves m_pos behind it. Anything still needed from the
    // old token must be copied before the call.
    void advance()
    {
        const int n = static_cast<int>(m_text.size());
        while (m_pos < n && m_text.at(m_pos).isSpace())
            ++m_pos;
        // A fresh token has the kind End, so at the end of the text the early return below leaves
        // End, however often advance() is called.
        m_tok = Token{};
        m_tok.pos = m_pos;
        if (m_pos >= n)
            return;
        const QChar c = m_text.at(m_pos);
        if (c.isDigit() || (c == u'.' && m_pos + 1 < n && m_text.at(m_pos + 1).isDigit())) {
            int end = m_pos;
            // Takes the whole run of digits and points, so "1.2.3" is refused as one bad number
            // instead of being split. A sign is not part of the number; parseUnary() handles it.
            while (end < n && (m_text.at(end).isDigit() || m_text.at(end) == u'.'))
                ++end;
            bool ok = false;
            m_tok.kind = Tok::Number;
            m_tok.text = m_text.mid(m_pos, end - m_pos);
            m_tok.num = m_tok.text.toDouble(&ok);
            if (!ok)
                fail(QStringLiteral("\"%1\" is not a number").arg(m_tok.text));
            m_pos = end;
            return;
        }
        if (c == u'\'' || c == u'"') {
            QString s;
            int i = m_pos + 1;
            for (;;) {
                if (i >= n)
                    fail(QStringLiteral("a text is not closed"));
                if (m_text.at(i) == c) {
                    // A doubled quote stands for one quote of the same kind: 'it''s' gives it's.
                    // The other kind of quote needs no doubling inside the text.
                    if (i + 1 < n && m_text.at(i + 1) == c) {
                        s += c;
                        i += 2;
                        continue;
                    }
                    break;
                }
                s += m_text.at(i++);
            }
            m_tok.kind = Tok::String;
            m_tok.text = s;
            m_pos = i + 1;
            return;
        }
        if (c == u'{') {
            const int close = m_text.indexOf(u'}', m_pos);
            if (close < 0)
                fail(QStringLiteral("a field name is not closed with }"));
            const QString inner = m_text.mid(m_pos + 1, close - m_pos - 1).trimmed();
            if (inner.startsWith(u'@')) {
                m_tok.kind = Tok::Formula;
                m_tok.text = inner.mid(1).trimmed();
                if (m_tok.text.isEmpty())
                    fail(QStringLiteral("a formula name is missing"));
            } else {
                // Only the first dot is checked, and it needs something on both sides:
                // "{Orders.Total}" passes, while "{Total}", "{.Total}" and "{Orders.}" are
                // refused. The name is kept whole, without splitting it at the dot.
                const int dot = inner.indexOf(u'.');
                if (dot <= 0 || dot == inner.size() - 1)
                    fail(QStringLiteral("\"{%1}\" is not a field: write {Table.Field}").arg(inner));
                m_tok.kind = Tok::Field;
                m_tok.text = inner;
            }
            m_pos = close + 1;
            return;
        }
        if (c.isLetter() || c == u'_') {
            int end = m_pos;
            while (end < n && (m_text.at(end).isLetterOrNumber() || m_text.at(end) == u'_'))
                ++end;
            m_tok.kind = Tok::Ident;
            m_tok.text = m_text.mid(m_pos, end - m_pos);
            m_pos = end;
            return;
        }
        static const QStringList twoChar{QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
        // Two-character operators are tried before single ones; otherwise "<=" would be read as
        // "<" followed by "=". At the last character mid() gives just one, which matches none of
        // them.
        const QString two = m_text.mid(m_pos, 2);
        if (twoChar.contains(two)) {
            m_tok.kind = Tok::Op;
            m_tok.text = two;
            m_pos += 2;
            return;
        }
        m_pos += 1;
        m_tok.text = QString(c);
        switch (c.unicode()) {
        case '(':
            m_tok.kind = Tok::LParen;
            return;
        case ')':
            m_tok.kind = Tok::RParen;
            return;
        case '[':
            m_tok.kind = Tok::LBracket;
            return;
        case ']':
            m_tok.kind = Tok::RBracket;
            return;
        case ',':
            m_tok.kind = Tok::Comma;
            return;
        case '?':
            m_tok.kind = Tok::Param;
            return;
        case '=':
        case '<':
        case '>':
        case '+':
        case '-':
        case '*':
        case '/':
        case '&':
            m_tok.kind = Tok::Op;
            return;
        default:
            m_pos -= 1;
            fail(QStringLiteral("the character \"%1\" is not understood").arg(c));
        }
    }

    // Compares the whole token, ignoring case: "AND" matches "and", but "android" does not.
    bool isWord(const char* word) const
    {
        return m_tok.kind == Tok::Ident && m_tok.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isOp(const char* op) const { return m_tok.kind == Tok::Op && m_tok.text == QLatin1String(op); }

    // How deep a formula may nest (brackets, signs, "not", function values) and how tall its
    // tree may grow (a chain of a + b + ...): evaluation walks the tree recursively, so a formula
    // beyond these is refused with a message instead of exhausting the stack.
    static constexpr int kMaxNesting = 200;
    static constexpr int kMaxHeight = 2000;

    // Counts one level of nesting while a parse routine runs.
    class NestingLevel
    {
    public:
        explicit NestingLevel(Parser& p) : m_p(p)
        {
            // When this throws, the destructor does not run and the count stays raised, which does
            // no harm because the exception ends the parse. The outermost parseOr() takes one
            // level itself, leaving 199 for nested brackets.
            if (++m_p.m_nesting > kMaxNesting)
                m_p.fail(QStringLiteral("the formula nests deeper than %1 levels").arg(kMaxNesting));
        }
        ~NestingLevel() { --m_p.m_nesting; }
        NestingLevel(const NestingLevel&) = delete;
        NestingLevel& operator=(const NestingLevel&) = delete;

    private:
        Parser& m_p;
    };

    // Makes a node from finished arguments and measures it at once. Callers that add arguments
    // afterwards, as for lists and functions, must call measure() again. Each node carries the
    // text of the whole formula as its source, not just its own part.
    std::shared_ptr<Expr> node(Expr::Op op, std::vector<std::shared_ptr<Expr>> args = {})
    {
        auto e = std::make_shared<Expr>();
        e->op = op;
        e->args = std::move(args);
        e->source = m_text;
        measure(*e);
        return e;
    }

    // Records the height of a node whose arguments are complete.
    void measure(const Expr& e)
    {
        int height = 1;
        // Uses the heights stored for the arguments instead of walking the tree again. In a + b +
        // c each leaf has height 1, a + b has 2 and the whole has 3, so a chain of 2000 plain
        // terms just fits.
        for (const auto& a : e.args)
            height = std::max(height, m_heights.value(a.get(), 1) + 1);
        if (height > kMaxHeight)
            fail(QStringLiteral("the formula is longer than %1 terms in a row").arg(kMaxHeight));
        // Measuring a node again overwrites its earlier height, so its parent must be made after
        // the last measurement.
        m_heights.insert(&e, height);
    }

    void expect(Tok kind, const char* what)
    {
        if (m_tok.kind != kind)
            fail(QStringLiteral("expected %1").arg(QLatin1String(what)));
        advance();
    }

    // Brackets and function values come back in here, so this is where their nesting is counted.
    // The loop makes chains lean left: a or b or c becomes Or(Or(a, b), c).
    std::shared_ptr<Expr> parseOr()
    {
        const NestingLevel level(*this);
        auto left = parseAnd();
        while (isWord("or")) {
            advance();
            left = node(Expr::Op::Or, {left, parseAnd()});
        }
        return left;
    }

    std::shared_ptr<Expr> parseAnd()
    {
        auto left = parseNot();
        while (isWord("and")) {
            advance();
            left = node(Expr::Op::And, {left, parseNot()});
        }
        return left;
    }

    std::shared_ptr<Expr> parseNot()
    {
        if (isWord("not")) {
            // A level is counted only when a "not" is really there, because each one recurses. As
            // the operand may be a comparison, not a = b means not (a = b).
            const NestingLevel level(*this);
            advance();
            return node(Expr::Op::Not, {parseNot()});
        }
        return parseCompare();
    }

    // Takes at most one comparison, so it does not chain: in a = b = c the second "=" is left over
    // and parseAll() refuses it. Brackets make a comparison usable as an operand, as in (a = b) =
    // c.
    std::shared_ptr<Expr> parseCompare()
    {
        auto left = parseAdd();
        static const QList<QPair<QString, Expr::Op>> ops{
            {QStringLiteral("="), Expr::Op::Eq}, {QStringLiteral("<>"), Expr::Op::Ne},
            {QStringLiteral("<"), Expr::Op::Lt}, {QStringLiteral("<="), Expr::Op::Le},
            {QStringLiteral(">"), Expr::Op::Gt}, {QStringLiteral(">="), Expr::Op::Ge}};
        if (m_tok.kind == Tok::Op) {
            for (const auto& [text, op] : ops) {
                if (m_tok.text == text) {
                    advance();
                    return node(op, {left, parseAdd()});
                }
            }
        }
        if (isWord("in")) {
            advance();
            if (m_tok.kind != Tok::LBracket)
                fail(QStringLiteral("expected [ after in"));
            advance();
            // The list node is made empty and filled below. An empty list [] is accepted, but a
            // comma must be followed by another value.
            auto list = node(Expr::Op::List);
            if (m_tok.kind != Tok::RBracket) {
                for (;;) {
                    list->args.push_back(parseAdd());
                    if (m_tok.kind == Tok::Comma) {
                        advance();
                        continue;
                    }
                    break;
                }
            }
            expect(Tok::RBracket, "] to close the list");
            // The list was measured while empty, so it is measured again before In is built on it.
            // For x in [1, 2] the list then has height 2 and In has 3.
            measure(*list);
            return node(Expr::Op::In, {left, list});
        }
        return left;
    }

    // All three operators share one level and group from the left: a - b + c is (a - b) + c, and a
    // & b + c is (a & b) + c.
    std::shared_ptr<Expr> parseAdd()
    {
        auto left = parseMul();
        for (;;) {
            if (isOp("+")) {
                advance();
                left = node(Expr::Op::Add, {left, parseMul()});
            } else if (isOp("-")) {
                advance();
                left = node(Expr::Op::Sub, {left, parseMul()});
            } else if (isOp("&")) {
                advance();
                left = node(Expr::Op::Concat, {left, parseMul()});
            } else {
                return left;
            }
        }
    }

    std::shared_ptr<Expr> parseMul()
    {
        auto left = parseUnary();
        for (;;) {
            if (isOp("*")) {
                advance();
                left = node(Expr::Op::Mul, {left, parseUnary()});
            } else if (isOp("/")) {
                advance();
                left = node(Expr::Op::Div, {left, parseUnary()});
            } else {
                return left;
            }
        }
    }

    // Binds tighter than * and /, so -a * b is (-a) * b, and 2 * -3 needs no brackets. Signs may
    // repeat, each taking one nesting level.
    std::shared_ptr<Expr> parseUnary()
    {
        if (isOp("-")) {
            const NestingLevel level(*this);
            advance();
            return node(Expr::Op::Neg, {parseUnary()});
        }
        return parsePrimary();
    }

    std::shared_ptr<Expr> parsePrimary()
    {
        switch (m_tok.kind) {
        case Tok::Number: {
            auto e = node(Expr::Op::Literal);
            e->literal = Value::number(m_tok.num);
            advance();
            return e;
        }
        case Tok::String: {
            auto e = node(Expr::Op::Literal);
            e->literal = Value::fromText(m_tok.text);
            advance();
            return e;
        }
        case Tok::Field: {
            auto e = node(Expr::Op::Field);
            e->name = m_tok.text;
            advance();
            return e;
        }
        case Tok::Formula: {
            auto e = node(Expr::Op::Formula);
            // The name keeps the spelling of the formula, while the key is in upper case, so names
            // differing only in case get the same key.
            e->name = m_tok.text;
            e->key = m_tok.text.toUpper();
            advance();
            return e;
        }
        case Tok::Param: {
            auto e = node(Expr::Op::Param);
            // Placeholders are numbered from 0 in reading order: in {T.A} = ? or {T.B} = ? the
            // first has index 0 and the second 1.
            e->index = m_params++;
            advance();
            return e;
        }
        case Tok::LParen: {
            advance();
            // Brackets make no node of their own; they only shape the tree, which is why any
            // expression may start again here.
            auto e = parseOr();
            expect(Tok::RParen, ") to close the bracket");
            return e;
        }
        case Tok::Ident:
            return parseWord();
        case Tok::End:
            fail(QStringLiteral("the formula ends too early"));
        default:
            fail(QStringLiteral("unexpected \"%1\"").arg(m_tok.text));
        }
    }

    std::shared_ptr<Expr> parseWord()
    {
        const QString word = m_tok.text;
        const QString upper = word.toUpper();
        if (upper == u"TRUE" || upper == u"FALSE") {
            auto e = node(Expr::Op::Literal);
            e->literal = Value::boolean(upper == u"TRUE");
            advance();
            return e;
        }
        using Fn = Expr::Fn;
        static const QHash<QString, Fn> specials{{QStringLiteral("PAGENUMBER"), Fn::PageNumber},
                                                 {QStringLiteral("RECORDNUMBER"), Fn::RecordNumber},
                                                 {QStringLiteral("PRINTDATE"), Fn::PrintDate},
                                                 {QStringLiteral("TOTALPAGES"), Fn::TotalPages},
                                                 {QStringLiteral("CONTINUED"), Fn::Continued}};
        // These names stand alone, without brackets after them. A "(" behind one is left unread
        // and refused as an unexpected token.
        if (const auto special = specials.constFind(upper); special != specials.constEnd()) {
            auto e = node(Expr::Op::Special);
            e->name = upper;
            e->fn = special.value();
            advance();
            return e;
        }
        // The fewest and the most values a function accepts.
        struct Known
        {
            Fn fn;
            int least;
            int most;
        };
        static const QHash<QString, Known> functions{{QStringLiteral("DATE"), {Fn::Date, 3, 3}},
                                                     {QStringLiteral("TOTEXT"), {Fn::ToText, 1, 2}},
                                                     {QStringLiteral("TRIM"), {Fn::Trim, 1, 1}},
                                                     {QStringLiteral("UPPERCASE"), {Fn::UpperCase, 1, 1}},
                                                     {QStringLiteral("IIF"), {Fn::IIf, 3, 3}}};
        static const QHash<QString, Known> aggregates{
            {QStringLiteral("SUM"), {Fn::Sum, 1, 1}},
            {QStringLiteral("COUNT"), {Fn::Count, 0, 1}},
            {QStringLiteral("MIN"), {Fn::Min, 1, 1}},
            {QStringLiteral("MAX"), {Fn::Max, 1, 1}},
            {QStringLiteral("AVG"), {Fn::Avg, 1, 1}},
            {QStringLiteral("RUNNINGSUM"), {Fn::RunningSum, 1, 2}},
            {QStringLiteral("RUNNINGCOUNT"), {Fn::RunningCount, 0, 1}}};
        const bool isAgg = aggregates.contains(upper);
        const ReportFunctionInfo* library = reportFunction(upper);
        const bool isFunc = functions.contains(upper) || library;
        // Checked before advance(), so the message points at the unknown name and not at what
        // follows it.
        if (!isFunc && !isAgg)
            fail(QStringLiteral("\"%1\" is not a known name (fields are written {Table.Field})").arg(word));
        advance();
        if (m_tok.kind != Tok::LParen)
            fail(QStringLiteral("expected ( after %1").arg(word));
        advance();
        auto e = node(isAgg ? Expr::Op::Agg : Expr::Op::Func);
        e->name = upper;
        // A name found in several tables is taken as a total first, then as a library function,
        // then as a built-in one.
        const Known known =
            isAgg ? aggregates.value(upper)
                  : (library ? Known{Fn::Library, library->least, library->most} : functions.value(upper));
        e->fn = known.fn;
        if (library && !isAgg)
            e->library = library->id;
        if (isAgg)
            ++m_aggregateDepth;
        if (m_tok.kind != Tok::RParen) {
            for (;;) {
                e->args.push_back(parseOr());
                if (m_tok.kind == Tok::Comma) {
                    advance();
                    continue;
                }
                break;
            }
        }
        if (isAgg)
            --m_aggregateDepth;
        // The node was measured without its values, so its true height is recorded now; otherwise
        // deep trees inside function values would escape the limit.
        measure(*e);
        const int least = known.least;
        const int most = known.most;
        const int count = static_cast<int>(e->args.size());
        // The count is checked while m_tok stands behind the last value: DATE(1,2) is reported at
        // character 9, its closing bracket.
        if (count < least || count > most)
            fail(QStringLiteral("%1 takes %2 value(s)")
                     .arg(word)
                     .arg(least == most ? QString::number(least)
                                        : QStringLiteral("%1 to %2").arg(least).arg(most)));
        // The group a running total starts again with is a plain number, known before any row.
        if ((known.fn == Fn::RunningSum || known.fn == Fn::RunningCount) && count == least + 1 &&
            (e->args.back()->op != Expr::Op::Literal || e->args.back()->literal.kind != Value::Kind::Number ||
             e->args.back()->literal.num < 0))
            fail(QStringLiteral("the last value of %1 is a group number").arg(word));
        expect(Tok::RParen, ") to close the function");
        return e;
    }

    QString m_text;
    QString m_what;
    int m_pos = 0;
    int m_params = 0;
    int m_aggregateDepth = 0;
    int m_nesting = 0;
    QHash<const Expr*, int> m_heights; // tree height of each node made so far
    Token m_tok;
};

} // namespace

// Returns a finished tree or throws ReportError; no partly read tree is handed out. Names of
// fields and formulas are taken as written and not looked up here.
ExprPtr Expr::parse(const QString& text, const QString& what)
{
    Parser p(text, what);
    return p.parseAll();
}

ExprPtr Expr::compile(const QString& text, const Binder& binder, const QString& what)
{
    ExprPtr e = parse(text, what);
    // Binding runs on the complete tree, so a formula with a syntax error throws before the binder
    // is used.
    e->bind(binder);
    return e;
}

} // namespace Printing
