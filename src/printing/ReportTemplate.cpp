// Reading report template files.
#include "ReportTemplate.h"

#include "ReportError.h"
#include "TemplateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <list>
#include <optional>

namespace Printing {
namespace {

[[noreturn]] void templateFail(const QString& file, int line, const QString& why)
{
    throw ReportError(QStringLiteral("The report template %1 is not valid (line %2): %3.")
                          .arg(QFileInfo(file).fileName())
                          .arg(line)
                          .arg(why),
                      ReportError::kTemplate);
}

// Words of a line; a double-quoted word may hold blanks.
QStringList splitWords(const QString& text)
{
    QStringList words;
    // One buffer for every word, each word copied out of it at its length (an empty one, "", null).
    QString cur;
    // No word is longer than the line, so the buffer need not grow, and the resize(0) below keeps
    // its room for the next word.
    cur.reserve(text.size());
    // Built from the characters, the word is a real copy. Appending cur itself would share its
    // buffer, and the next change to cur would have to allocate a new one.
    const auto word = [&cur] { return cur.isEmpty() ? QString() : QString(cur.constData(), cur.size()); };
    bool quoted = false;
    // Set once a quote is seen, so that "" counts as an empty word instead of no word.
    bool any = false;
    for (const QChar c : text) {
        // The quote is dropped and may stand inside a word: source="a b" is the one word source=a
        // b. There is no way to write a quote as part of a word.
        if (c == u'"') {
            quoted = !quoted;
            any = true;
            continue;
        }
        if (c.isSpace() && !quoted) {
            if (any || !cur.isEmpty())
                words << word();
            cur.resize(0);
            any = false;
            continue;
        }
        cur += c;
    }
    // The last word has no blank after it to end it. A quote left open runs to the end of the line
    // without an error.
    if (any || !cur.isEmpty())
        words << word();
    return words;
}

// Position of the first ':' outside quotes and braces, -1 when none.
int colonAt(const QString& text)
{
    // The quote that opened the text being skipped, null outside one. The other kind of quote is
    // plain text inside it, so "it's: so" is skipped whole.
    QChar quote;
    int brace = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"')
            quote = c;
        else if (c == u'{')
            ++brace;
        else if (c == u'}')
            --brace;
        else if (c == u':' && brace == 0)
            return i;
    }
    return -1;
}

// A word that is missing comes in empty and is refused like a bad one, so callers may pass
// words.value(i) without counting the words first. The decimal sign is a point whatever the user's
// locale. It also reads group numbers and decimals, which callers cut to whole numbers.
double number(const QString& file, int line, const QString& word)
{
    bool ok = false;
    const double d = word.toDouble(&ok);
    if (!ok || d < 0)
        templateFail(file, line, QStringLiteral("\"%1\" is not a size in millimetres").arg(word));
    return d;
}

// Letters without accents, digits and underscores, not starting with a digit. An empty name is
// refused, and so is one with a dot, blank or quote.
bool validName(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// "Table.Field" split in two; both parts must be plain names.
QPair<QString, QString> columnRef(const QString& file, int line, QString ref)
{
    // The braces are optional: {Bills.Id} and Bills.Id give the same pair.
    ref.remove(u'{').remove(u'}');
    // Split at the first dot, so for A.B.C the second part is B.C, which validName refuses.
    // Without a dot both parts are the whole text, hence the test of dot itself.
    const int dot = static_cast<int>(ref.indexOf(u'.'));
    const QString t = ref.left(dot), f = ref.mid(dot + 1);
    if (dot < 0 || !validName(t) || !validName(f))
        templateFail(file, line, QStringLiteral("\"%1\" is not a Table.Field name").arg(ref));
    return {t, f};
}

// The case of the word is ignored. A band line without a kind passes an empty word, which is not
// in the table and is refused.
ReportBand::Kind bandKind(const QString& file, int line, const QString& word)
{
    static const QHash<QString, ReportBand::Kind> kinds{
        {QStringLiteral("report-header"), ReportBand::Kind::ReportHeader},
        {QStringLiteral("page-header"), ReportBand::Kind::PageHeader},
        {QStringLiteral("group-header"), ReportBand::Kind::GroupHeader},
        {QStringLiteral("detail"), ReportBand::Kind::Detail},
        {QStringLiteral("group-footer"), ReportBand::Kind::GroupFooter},
        {QStringLiteral("page-footer"), ReportBand::Kind::PageFooter},
        {QStringLiteral("report-footer"), ReportBand::Kind::ReportFooter}};
    const auto it = kinds.constFind(word.toLower());
    if (it == kinds.constEnd())
        templateFail(file, line, QStringLiteral("\"%1\" is not a band").arg(word));
    return it.value();
}

// Takes the whole line, its first word included. For "text 10 5 40 6 right: {Bills.Total}" the
// words before the colon give the kind, the rectangle (10, 5, 40, 6) and the alignment, and the
// formula is what follows the colon.
ReportElement parseElement(const QString& file, int line, const QString& text)
{
    const int colon = colonAt(text);
    const QStringList words = splitWords(colon < 0 ? text : text.left(colon));
    ReportElement e;
    e.line = line;
    const QString kind = words.value(0).toLower();
    // Left, top, width and height. The two kinds of line take a length in place of the last two.
    int sizes = 4;
    if (kind == u"text") {
        e.kind = ReportElement::Kind::Text;
    } else if (kind == u"line") {
        e.kind = ReportElement::Kind::HLine;
        sizes = 3;
    } else if (kind == u"vline") {
        e.kind = ReportElement::Kind::VLine;
        sizes = 3;
    } else if (kind == u"box") {
        e.kind = ReportElement::Kind::Box;
    } else if (kind == u"image") {
        e.kind = ReportElement::Kind::Image;
    } else {
        templateFail(
            file, line,
            QStringLiteral("\"%1\" is not an element (text, line, vline, box, image)").arg(words.value(0)));
    }
    // Checked before the loop below reads the sizes with at(), which must not go past the end of
    // the list.
    if (words.size() < 1 + sizes)
        templateFail(file, line, QStringLiteral("%1 needs %2 sizes").arg(kind).arg(sizes));
    double v[4] = {0, 0, 0, 0};
    for (int i = 0; i < sizes; ++i)
        v[i] = number(file, line, words.at(1 + i));
    if (e.kind == ReportElement::Kind::HLine)
        e.rect = QRectF(v[0], v[1], v[2], 0);
    else if (e.kind == ReportElement::Kind::VLine)
        e.rect = QRectF(v[0], v[1], 0, v[2]);
    else
        e.rect = QRectF(v[0], v[1], v[2], v[3]);
    // Options may come in any order. Of two that set the same thing the later one holds, so "left
    // right" aligns to the right.
    for (int i = 1 + sizes; i < words.size(); ++i) {
        const QString w = words.at(i).toLower();
        if (w == u"left")
            e.align = Qt::AlignLeft;
        else if (w == u"right")
            e.align = Qt::AlignRight;
        else if (w == u"center" || w == u"centre")
            e.align = Qt::AlignHCenter;
        else if (w == u"bold")
            e.bold = true;
        else if (w == u"italic")
            e.italic = true;
        else if (w == u"blank-zero")
            e.blankWhenZero = true;
        else if (w == u"underline")
            e.underline = true;
        else if (w == u"wrap")
            e.wrap = true;
        else if (w == u"shrink")
            e.shrink = true;
        else if (w.startsWith(u"size="))
            e.size = number(file, line, w.mid(5));
        else if (w.startsWith(u"decimals="))
            e.decimals = static_cast<int>(number(file, line, w.mid(9)));
        else
            templateFail(file, line, QStringLiteral("\"%1\" is not an element option").arg(words.at(i)));
    }
    // These two kinds get what they print from a formula. The colon is the first one outside
    // quotes and braces, so later colons stay part of the formula.
    if (e.kind == ReportElement::Kind::Text || e.kind == ReportElement::Kind::Image) {
        if (colon < 0)
            templateFail(file, line,
                         QStringLiteral("a %1 element needs \": formula\" after its options").arg(kind));
        e.exprText = text.mid(colon + 1).trimmed();
        e.expr =
            Expr::parse(e.exprText, QStringLiteral("%1 line %2").arg(QFileInfo(file).fileName()).arg(line));
    }
    return e;
}

// A line of a template with the file and line it came from: a shared part's lines keep theirs, so
// a message about them names the part.
struct TemplateSourceLine
{
    // As it stands in the file, blanks at the ends included; parsing trims it.
    QString text;
    QString file;
    int line = 0;
    // The store of parsed templates finds its entries by this. File and number count as well as
    // the text: the same words moved to another line are a change, and are parsed again.
    bool operator==(const TemplateSourceLine&) const = default;
};

// Used for a template and for each of its shared parts. Text mode turns Windows line ends into
// plain ones, so the split at line feeds leaves no carriage return behind. A file that exists but
// cannot be opened gets the same error code as a missing one, with another message.
QString readTemplateText(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        throw ReportError(QStringLiteral("The report template %1 does not exist.").arg(path),
                          ReportError::kFileMissing);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ReportError(
            QStringLiteral("The report template %1 cannot be read: %2.").arg(path, f.errorString()),
            ReportError::kFileMissing);
    return QString::fromUtf8(f.readAll());
}

// A shared part named by an include line: next to the file that includes it (a customised bill in
// the program folder may bring its own), else where templates are looked up; without regard to case.
QString findTemplatePart(const QString& includingFile, const QString& name)
{
    // An empty file name gives no folder to look in, so the search goes straight to the usual
    // places.
    if (!includingFile.isEmpty())
        if (QString path = findTemplateIn(QFileInfo(includingFile).absolutePath(), name); !path.isEmpty())
            return path;
    return findTemplate(name);
}

// Whether a line may be an include line: its first word, quotes aside, starts with an i. Only
// those are split into words.
bool mayInclude(const QString& line)
{
    // Leading quotes are passed over because splitWords drops them: "include" in quotes is still
    // an include line. A yes is not final, as image lines pass too; the caller compares the whole
    // word.
    for (const QChar c : line)
        if (c != u'"')
            return c == u'i' || c == u'I';
    return false;
}

// The lines of a template with its include lines replaced by the lines of the parts they name.
void expandTemplateText(const QString& text, const QString& file, int depth, QList<TemplateSourceLine>& out)
{
    // Works depth first and appends to out in reading order, so a part's lines stand exactly where
    // its include line stood. This is done before any statement is looked at, so a part may hold
    // anything, even a whole subreport block or the middle of one.
    const QStringList lines = text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString raw = lines.at(n).trimmed();
        const QStringList words = mayInclude(raw) ? splitWords(raw) : QStringList();
        // A line that cannot be an include has no words here, and the empty first word sends it to
        // the output unchanged. Blank lines and comments are kept too.
        if (words.value(0).toLower() != u"include") {
            out << TemplateSourceLine{lines.at(n), file, n + 1};
            continue;
        }
        if (words.size() != 2 || words.at(1).trimmed().isEmpty())
            templateFail(file, n + 1, QStringLiteral("include takes the file name of a shared part"));
        // A part that includes itself, directly or through others, would never end.
        if (depth >= 8)
            templateFail(file, n + 1, QStringLiteral("includes nest more than 8 deep"));
        // The search starts from the file that holds the include line, so a part's own includes
        // are looked for next to that part first.
        const QString path = findTemplatePart(file, words.at(1).trimmed());
        if (path.isEmpty())
            templateFail(file, n + 1, QStringLiteral("the shared part %1 is not found").arg(words.at(1)));
        // The template itself is depth 0 and a part it includes is depth 1. Parts can go down to
        // depth 8, where a further include line is refused.
        expandTemplateText(readTemplateText(path), path, depth + 1, out);
    }
}

// Declared here because ReportTemplate::parse calls it before its definition, which is in the
// second unnamed namespace below. Both blocks are the same namespace within this source file.
ReportTemplate parseTemplateLines(const QList<TemplateSourceLine>& lines, const QString& fileName);

// Many formulas are optional, such as a suppress condition, so null is passed on as null.
ExprPtr templateExprCopy(const ExprPtr& e)
{
    return e ? e->clone() : nullptr;
}

// A copy of a template that shares no expression with it: each print binds its template's
// expressions to the columns of its own rows.
ReportTemplate templateDeepCopy(const ReportTemplate& t)
{
    // This first copy still shares its expressions and subreports with t; the loops below replace
    // each of them. A new expression field in a band, element or sort key must be cloned here as
    // well, or two prints would bind the same object. The selection and the named formulas are
    // stored as text by the parser and need nothing more.
    ReportTemplate c = t;
    for (ReportBand& b : c.bands) {
        b.suppress = templateExprCopy(b.suppress);
        for (ReportElement& e : b.elements) {
            e.expr = templateExprCopy(e.expr);
            e.suppress = templateExprCopy(e.suppress);
        }
    }
    // Goes through pointers to the two lists, so that the keys of c itself are changed and not
    // those of a temporary copy.
    for (QList<ReportSort>* keys : {&c.sorts, &c.groups})
        for (ReportSort& s : *keys)
            s.expr = templateExprCopy(s.expr);
    // A subreport is a full template with expressions of its own. The recursion goes one level
    // down, since the parser refuses a subreport inside another.
    for (ReportTemplate::Subreport& sub : c.subreports)
        sub.tpl = std::make_shared<const ReportTemplate>(templateDeepCopy(*sub.tpl));
    return c;
}

// Templates parsed before, by the file they were read from and the lines they were parsed from
// (the lines of its shared parts with the parts' names): a print reads the files again, a small
// read, and parses only what changed. The files' times are not trusted, since two saves within
// their resolution look alike. A template that fails is not kept, and fails again alike.
class ParsedTemplates
{
public:
    std::optional<ReportTemplate> find(const QString& fileName, const QList<TemplateSourceLine>& lines)
    {
        // Held until the copy is made: another print could otherwise drop or move the entry while
        // it is being compared or cloned.
        const QMutexLocker lock(&m_mutex);
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
            if (it->fileName != fileName || it->lines != lines)
                continue;
            // The splice moves the list node without copying the template, and the order it keeps
            // is what decides which entry goes when the store is full. The entry is then the last
            // one, so it is read through back().
            m_kept.splice(m_kept.end(), m_kept, it); // the most recently used last
            return templateDeepCopy(m_kept.back().tpl);
        }
        return std::nullopt;
    }

    // Call this with a template that parsed without an error. The lines are taken by value so that
    // the caller can move them in.
    void keep(const QString& fileName, QList<TemplateSourceLine> lines, const ReportTemplate& tpl)
    {
        const QMutexLocker lock(&m_mutex);
        // A file keeps one parse, of the text it was last read with.
        m_kept.remove_if([&](const Kept& k) { return k.fileName == fileName; });
        // The front is the entry unused for longest. The file's own old parse is removed before
        // this count: with 40 kept, a changed file leaves 39, and no other template has to go.
        if (m_kept.size() >= kMostKept)
            m_kept.pop_front();
        // A copy again, because the caller goes on to hand out its own template, whose expressions
        // will be bound to a print's columns.
        m_kept.push_back(Kept{fileName, std::move(lines), templateDeepCopy(tpl)});
    }

private:
    static constexpr size_t kMostKept = 40;
    struct Kept
    {
        QString fileName;
        QList<TemplateSourceLine> lines;
        // Stays unbound: find gives out copies of it, not the object itself.
        ReportTemplate tpl;
    };
    QMutex m_mutex;
    std::list<Kept> m_kept;
};

// One store for the whole process, made at the first call. The language makes sure that two
// threads calling at once build it once.
ParsedTemplates& parsedTemplates()
{
    static ParsedTemplates kept;
    return kept;
}

} // namespace

// The file is read before the store of parsed templates is asked, so a template deleted since its
// last print is reported as missing and not printed from memory.
ReportTemplate ReportTemplate::load(const QString& path)
{
    return parse(readTemplateText(path), path);
}

// The include lines are expanded on every call, as the shared parts' text is half of what a kept
// parse is found by. An edited part therefore takes effect at the next print, though the template
// that includes it is unchanged.
ReportTemplate ReportTemplate::parse(const QString& text, const QString& fileName)
{
    QList<TemplateSourceLine> lines;
    expandTemplateText(text, fileName, 0, lines);
    // What find returns is already this caller's own copy, so it can be moved out.
    if (std::optional<ReportTemplate> kept = parsedTemplates().find(fileName, lines))
        return std::move(*kept);
    // Parsed outside the lock. Two threads that miss together both parse, and the later keep
    // replaces the earlier. If this throws, nothing is kept.
    ReportTemplate t = parseTemplateLines(lines, fileName);
    parsedTemplates().keep(fileName, std::move(lines), t);
    return t;
}

namespace {

// One pass over the lines, the first word choosing the branch, then the checks that need the whole
// template. It calls itself for the lines of a subreport, so a subreport goes through the same
// checks, that it names a table among them.
ReportTemplate parseTemplateLines(const QList<TemplateSourceLine>& lines, const QString& fileName)
{
    ReportTemplate t;
    t.fileName = fileName;
    // The band that elements, suppress lines and print-subreport lines go to, null until a band
    // line is read. It points into t.bands, where an append may move the bands, so the band
    // branch, the one place that appends, sets it again.
    ReportBand* current = nullptr;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& file = lines.at(n).file;
        const int line = lines.at(n).line;
        const QString raw = lines.at(n).text.trimmed();
        // A # starts a comment only as the first character of a line; further on it is part of the
        // statement.
        if (raw.isEmpty() || raw.startsWith(u'#'))
            continue;
        // The line is not blank, so there is at least one word and at(0) below is valid.
        const QStringList words = splitWords(raw);
        const QString key = words.at(0).toLower();
        // The line after its keyword, with the quotes that splitWords takes away. Formulas are
        // read from this and not from the words, since they need their quotes: "sort {Bills.No}"
        // leaves {Bills.No}.
        const QString rest = raw.mid(words.at(0).size()).trimmed();

        if (key == u"subreport") {
            // The block up to end-subreport is a template of its own; its lines keep their
            // files and numbers for messages.
            const QString name = words.value(1);
            if (!validName(name) || words.size() != 2)
                templateFail(file, line, QStringLiteral("subreport takes a name"));
            if (t.subreport(name))
                templateFail(file, line, QStringLiteral("the subreport %1 is defined twice").arg(name));
            // Looks for the closing line before anything in the block is parsed, so a second
            // subreport line is reported as nesting at its own place.
            int end = n + 1;
            while (end < lines.size() && lines.at(end).text.trimmed().toLower() != u"end-subreport") {
                if (splitWords(lines.at(end).text.trimmed()).value(0).toLower() == u"subreport")
                    templateFail(lines.at(end).file, lines.at(end).line,
                                 QStringLiteral("a subreport cannot hold another"));
                ++end;
            }
            if (end >= lines.size())
                templateFail(file, line, QStringLiteral("the subreport %1 has no end-subreport").arg(name));
            ReportTemplate sub = parseTemplateLines(lines.mid(n + 1, end - n - 1), fileName);
            // Replaces a title given inside the block.
            sub.title = name;
            if (!sub.groups.isEmpty())
                templateFail(
                    file, line,
                    QStringLiteral("the subreport %1 has groups, which a subreport cannot have").arg(name));
            if (sub.detailAcross > 1)
                templateFail(
                    file, line,
                    QStringLiteral("the subreport %1 prints across, which a subreport cannot").arg(name));
            t.subreports << ReportTemplate::Subreport{name,
                                                      std::make_shared<const ReportTemplate>(std::move(sub))};
            // The loop's own step then goes past the end-subreport line, which would be refused as
            // an unknown statement if it were read. With no current band, an element after the
            // block needs a new band line first.
            n = end;
            current = nullptr;
            continue;
        }
        if (key == u"parent-link") {
            // parent-link {Sub.Field} = {Report.Field}: only inside a subreport.
            if (words.size() != 4 || words.at(2) != u"=")
                templateFail(file, line, QStringLiteral("parent-link takes {Table.Field} = {Table.Field}"));
            // The order matters here: the subreport's column first, the report's second. The own
            // side is kept as Table.Field, while a table's links keep the bare column name.
            const auto own = columnRef(file, line, words.at(1));
            const auto other = columnRef(file, line, words.at(3));
            t.parentLinks << ReportLink{own.first + u'.' + own.second, other.first, other.second};
            continue;
        }
        // The name is compared with the subreports after the last line, so a band may print one
        // that is defined further down.
        if (key == u"print-subreport") {
            if (!current || words.size() != 2)
                templateFail(file, line, QStringLiteral("print-subreport takes a subreport name, in a band"));
            if (current->kind == ReportBand::Kind::PageHeader ||
                current->kind == ReportBand::Kind::PageFooter)
                templateFail(file, line, QStringLiteral("a page header or footer cannot print a subreport"));
            current->subreports << words.at(1);
            continue;
        }

        if (key == u"text" || key == u"line" || key == u"vline" || key == u"box" || key == u"image") {
            if (!current)
                templateFail(file, line, QStringLiteral("an element must follow a band line"));
            current->elements << parseElement(file, line, raw);
        } else if (key == u"band") {
            ReportBand b;
            b.kind = bandKind(file, line, words.value(1));
            int next = 2;
            // Group bands have one word more before the height: "band group-header 1 8 repeat" is
            // group 1, height 8, options from the fifth word, while "band detail 5" has its height
            // third. That the group exists is checked at the end, so group lines may follow the
            // bands.
            if (b.kind == ReportBand::Kind::GroupHeader || b.kind == ReportBand::Kind::GroupFooter) {
                b.group = static_cast<int>(number(file, line, words.value(2)));
                if (b.group < 1)
                    templateFail(file, line, QStringLiteral("groups are numbered from 1"));
                next = 3;
            }
            b.height = number(file, line, words.value(next));
            for (int i = next + 1; i < words.size(); ++i) {
                const QString w = words.at(i).toLower();
                // The four options belong to group headers. On another band any option is refused,
                // even one spelled right.
                const bool groupHeader = b.kind == ReportBand::Kind::GroupHeader;
                if (groupHeader && w == u"new-page")
                    b.newPage = true;
                else if (groupHeader && w == u"reset-page-number")
                    b.resetPageNumber = true;
                else if (groupHeader && w == u"repeat")
                    b.repeat = true;
                else if (groupHeader && w == u"keep-together")
                    b.keepTogether = true;
                else
                    templateFail(file, line,
                                 QStringLiteral("\"%1\" is not a band option here").arg(words.at(i)));
            }
            t.bands << b;
            current = &t.bands.last();
        } else if (key == u"suppress" || key == u"suppress-band") {
            // The element just above, or the whole band: not printed where the formula is true.
            if (!current || (key == u"suppress" && current->elements.isEmpty()))
                templateFail(file, line, QStringLiteral("%1 must follow a band or an element").arg(key));
            // Tested apart because rest holds the formula: the keyword alone would otherwise pass
            // an empty text to the parser.
            if (rest.isEmpty())
                templateFail(file, line, QStringLiteral("%1 needs a formula").arg(key));
            ExprPtr e =
                Expr::parse(rest, QStringLiteral("%1 line %2").arg(QFileInfo(file).fileName()).arg(line));
            (key == u"suppress" ? current->elements.last().suppress : current->suppress) = e;
        } else if (key == u"detail-across") {
            if (words.size() != 3)
                templateFail(file, line, QStringLiteral("detail-across takes a count and a column width"));
            bool ok = false;
            const int across = words.at(1).toInt(&ok);
            if (!ok || across < 1)
                templateFail(file, line, QStringLiteral("\"%1\" is not a count of columns").arg(words.at(1)));
            t.detailAcross = across;
            t.detailColumn = number(file, line, words.at(2));
            // A width of 0 is accepted with a count of 1, where there are no columns side by side.
            if (across > 1 && t.detailColumn <= 0)
                templateFail(file, line, QStringLiteral("the columns across need a width"));
        } else if (key == u"title") {
            // Put together again from the words, so quotes go and a run of blanks becomes one,
            // unless the title is quoted.
            t.title = words.mid(1).join(u' ');
        } else if (key == u"page") {
            // Width and height in millimetres, upright. The size is stored upright for landscape
            // too; paperSize turns it.
            static const QHash<QString, QSizeF> papers{{QStringLiteral("a4"), {210, 297}},
                                                       {QStringLiteral("a5"), {148, 210}},
                                                       {QStringLiteral("letter"), {215.9, 279.4}},
                                                       {QStringLiteral("legal"), {215.9, 355.6}}};
            // Where the orientation word is looked for: third after a paper name, as in "page a4
            // landscape", fourth after two sizes, as in "page 100 150 landscape".
            int next = 1;
            const QString paper = words.value(1).toLower();
            if (papers.contains(paper)) {
                t.pageSize = papers.value(paper);
                next = 2;
            } else {
                t.pageSize = QSizeF(number(file, line, words.value(1)), number(file, line, words.value(2)));
                next = 3;
            }
            const QString orient = words.value(next).toLower();
            if (orient == u"landscape")
                t.landscape = true;
            else if (!orient.isEmpty() && orient != u"portrait")
                templateFail(file, line, QStringLiteral("\"%1\" is not portrait or landscape").arg(orient));
        } else if (key == u"margins") {
            if (words.size() != 5)
                templateFail(file, line, QStringLiteral("margins takes left, top, right and bottom"));
            t.margins = QMarginsF(number(file, line, words.at(1)), number(file, line, words.at(2)),
                                  number(file, line, words.at(3)), number(file, line, words.at(4)));
        } else if (key == u"font") {
            // A family name of several words must be quoted to count as one.
            if (words.size() != 3)
                templateFail(file, line, QStringLiteral("font takes a family and a size"));
            t.fontFamily = words.at(1);
            t.fontSize = number(file, line, words.at(2));
        } else if (key == u"table") {
            // The order of the table lines matters: a link may name only tables above it, and
            // describeTable takes a table's place in this list to ask the caller for its data
            // file.
            ReportTable tb;
            tb.name = words.value(1);
            if (!validName(tb.name))
                templateFail(file, line, QStringLiteral("\"%1\" is not a table name").arg(tb.name));
            for (int i = 2; i < words.size(); ++i) {
                const QString w = words.at(i).toLower();
                if (w.startsWith(u"source=")) {
                    // Cut from the word as written, since w is in lower case, so the name keeps
                    // its case.
                    tb.source = words.at(i).mid(7);
                    if (!validName(tb.source))
                        templateFail(file, line, QStringLiteral("\"%1\" is not a table name").arg(tb.source));
                } else if (w.startsWith(u"file=")) {
                    // Taken from the lower-case word, so File=Year is accepted. The kinds are
                    // those fileOfKind in ReportTables.cpp turns into a path; a new one must be
                    // added in both places, or describeTable finds no file for it unless the
                    // caller gives one.
                    tb.fileKind = w.mid(5);
                    static const QStringList kinds{QStringLiteral("masters"), QStringLiteral("year"),
                                                   QStringLiteral("work"), QStringLiteral("settings"),
                                                   QStringLiteral("system")};
                    if (!kinds.contains(tb.fileKind))
                        templateFail(file, line,
                                     QStringLiteral("\"%1\" is not a data file kind").arg(tb.fileKind));
                } else if ((w == u"link" || w == u"left-link") && i + 3 < words.size() &&
                           words.at(i + 2) == u"=") {
                    const auto a = columnRef(file, line, words.at(i + 1));
                    const auto b = columnRef(file, line, words.at(i + 3));
                    // The two sides of a link may be written either way round. "link Bills.Id =
                    // Items.BillId" on the table Items is turned, giving own BillId, other table
                    // Bills and other field Id.
                    const bool aOwn = a.first.compare(tb.name, Qt::CaseInsensitive) == 0;
                    const auto own = aOwn ? a : b;
                    const auto other = aOwn ? b : a;
                    if (own.first.compare(tb.name, Qt::CaseInsensitive) != 0)
                        templateFail(file, line,
                                     QStringLiteral("a link must name a column of %1").arg(tb.name));
                    // The join kind is one flag for the whole table, so its links must agree.
                    if (!tb.links.isEmpty() && tb.leftJoin != (w == u"left-link"))
                        templateFail(file, line,
                                     QStringLiteral("the links of %1 mix link and left-link").arg(tb.name));
                    if (other.first.compare(tb.name, Qt::CaseInsensitive) == 0)
                        templateFail(file, line,
                                     QStringLiteral("a link of %1 must name an earlier table").arg(tb.name));
                    tb.leftJoin = w == u"left-link";
                    tb.links << ReportLink{own.second, other.first, other.second};
                    // Skips the two columns and the equals sign; the loop's step then goes to the
                    // next option.
                    i += 3;
                } else {
                    // An incomplete link also ends here, as the branch above asks for all three
                    // words after it.
                    templateFail(file, line,
                                 QStringLiteral("\"%1\" is not understood here").arg(words.at(i)));
                }
            }
            // Two tables without a link would print every pairing of their rows: refuse it.
            if (!t.tables.isEmpty() && tb.links.isEmpty())
                templateFail(file, line,
                             QStringLiteral("the table %1 needs a link to an earlier table").arg(tb.name));
            // The table itself is not in t.tables yet, so this finds only those above it. Reading
            // relies on it: each later run of tables is linked to rows already read.
            for (const ReportLink& l : std::as_const(tb.links)) {
                bool earlier = false;
                for (const ReportTable& e : std::as_const(t.tables))
                    earlier = earlier || e.name.compare(l.otherTable, Qt::CaseInsensitive) == 0;
                if (!earlier)
                    templateFail(
                        file, line,
                        QStringLiteral("%1 is not an earlier table of the report").arg(l.otherTable));
            }
            t.tables << tb;
        } else if (key == u"formula") {
            // The first equals sign ends the name and later ones belong to the formula: "Paid =
            // {Bills.Due} = 0" is named Paid, with the body {Bills.Due} = 0.
            const int eq = static_cast<int>(rest.indexOf(u'='));
            const QString name = (eq < 0 ? rest : rest.left(eq)).trimmed();
            if (!validName(name))
                templateFail(file, line, QStringLiteral("\"%1\" is not a formula name").arg(name));
            const QString body = eq < 0 ? QString() : rest.mid(eq + 1).trimmed();
            // The body is stored as text and not parsed at this point. With nothing after the
            // name, two quotes are stored, so a body is not blank.
            t.formulas << qMakePair(name, body.isEmpty() ? QStringLiteral("\"\"") : body);
        } else if (key == u"select") {
            // Also stored as text without parsing. A second select line replaces the first.
            t.selection = rest;
        } else if (key == u"sort" || key == u"sort-desc" || key == u"group") {
            if (rest.isEmpty())
                templateFail(file, line, QStringLiteral("%1 needs a formula").arg(key));
            // Kept in the order of the lines. For groups that order is their number: the first
            // group line is the group 1 that a band names. The formula is parsed at once, so an
            // error in it names this line.
            ReportSort s;
            s.exprText = rest;
            s.descending = key == u"sort-desc";
            s.expr =
                Expr::parse(rest, QStringLiteral("%1 line %2").arg(QFileInfo(file).fileName()).arg(line));
            (key == u"group" ? t.groups : t.sorts) << s;
        } else {
            templateFail(file, line, QStringLiteral("\"%1\" is not a template statement").arg(words.at(0)));
        }
    }
    // The checks from here on wait until all lines are read, because a band may stand above the
    // group or subreport it names.
    if (t.tables.isEmpty())
        templateFail(fileName, 0, QStringLiteral("it names no table"));
    // With one group line, a band for group 2 is refused, as 2 > 1.
    for (const ReportBand& b : t.bands)
        if (b.group > t.groups.size())
            templateFail(fileName, 0,
                         QStringLiteral("a band names group %1 but only %2 are defined")
                             .arg(b.group)
                             .arg(t.groups.size()));
    // Inside a subreport the list of subreports is empty, so a band there that prints one is
    // refused here.
    for (const ReportBand& b : t.bands)
        for (const QString& name : b.subreports)
            if (!t.subreport(name))
                templateFail(
                    fileName, 0,
                    QStringLiteral("a band prints the subreport %1, which is not defined").arg(name));
    for (const ReportTemplate::Subreport& sub : t.subreports) {
        if (sub.tpl->parentLinks.isEmpty())
            templateFail(fileName, 0, QStringLiteral("the subreport %1 needs a parent-link").arg(sub.name));
        // Only the report's table is looked up. Whether the columns exist cannot be told yet,
        // since they are known once describeTable has read the data files.
        for (const ReportLink& l : sub.tpl->parentLinks) {
            bool known = false;
            for (const ReportTable& tb : std::as_const(t.tables))
                known = known || tb.name.compare(l.otherTable, Qt::CaseInsensitive) == 0;
            if (!known)
                templateFail(
                    fileName, 0,
                    QStringLiteral("the subreport %1 links to %2, which is not a table of the report")
                        .arg(sub.name, l.otherTable));
        }
    }
    // Taken after the loop because page and margins lines may come in either order.
    const QRectF area = t.printable();
    if (area.width() <= 0 || area.height() <= 0)
        templateFail(fileName, 0, QStringLiteral("the margins leave no room on the page"));
    // The small allowance is for rounded widths: 3 columns of 63.33333334 make 190.00000002, which
    // still fits a room of 190.
    if (t.detailAcross * t.detailColumn > area.width() + 1e-6)
        templateFail(fileName, 0,
                     QStringLiteral("%1 columns of %2 mm are wider than the room across the page")
                         .arg(t.detailAcross)
                         .arg(t.detailColumn));
    return t;
}

} // namespace

// Case is ignored, so the parser's test for a second definition takes Totals and TOTALS as one
// name. The result is owned by this template and must not be used after it is gone; null when
// there is none.
const ReportTemplate* ReportTemplate::subreport(const QString& name) const
{
    for (const Subreport& s : subreports)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return s.tpl.get();
    return nullptr;
}

// Gives the first match in the order of the template, null when there is none. The pointer is into
// bands, so it does not outlast a change to that list.
const ReportBand* ReportTemplate::band(ReportBand::Kind kind, int group) const
{
    for (const ReportBand& b : bands)
        if (b.kind == kind && b.group == group)
            return &b;
    return nullptr;
}

// A4 in landscape is 297 wide and 210 high.
QSizeF ReportTemplate::paperSize() const
{
    return landscape ? pageSize.transposed() : pageSize;
}

// The margins are not turned with the paper: left is the left of the page as printed. Landscape A4
// with margins 10, 15, 10, 20 leaves 277 by 175, starting at (10, 15). Margins too large give a
// side of 0 or less, which the parser refuses.
QRectF ReportTemplate::printable() const
{
    const QSizeF p = paperSize();
    return QRectF(margins.left(), margins.top(), p.width() - margins.left() - margins.right(),
                  p.height() - margins.top() - margins.bottom());
}

} // namespace Printing
