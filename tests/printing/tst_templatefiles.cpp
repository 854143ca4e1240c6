// Template files as a print finds and reads them: which folder's file a name finds, and a template
// read again after its file or a shared part changed, each load a copy of its own.
#include "AppPaths.h"
#include "ReportError.h"
#include "ReportTemplate.h"
#include "TemplateFiles.h"
#include "TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Printing;

namespace {

void writeTemplateFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(text);
}

// A row set of the columns in this order, with one row of these values.
RowSet templateFilesRows(const QStringList& fields, const QList<double>& values)
{
    RowSet rows;
    for (const QString& f : fields)
        rows.addColumn(QStringLiteral("T"), f);
    const std::span<Value> row = rows.read().appendRow();
    for (qsizetype c = 0; c < values.size(); ++c)
        row[static_cast<size_t>(c)] = Value::number(values.at(c));
    return rows;
}

// The template's expressions, bound to the rows and evaluated on their first row: the detail
// element, the sort, and the subreport's element.
QList<double> boundFigures(const ReportTemplate& t, const RowSet& rows)
{
    const Binder binder{&rows, nullptr, 0};
    EvalContext cx;
    cx.data = &rows;
    cx.row = 0;
    const QList<ExprPtr> exprs{t.band(ReportBand::Kind::Detail)->elements.first().expr, t.sorts.first().expr,
                               t.subreports.first().tpl->bands.first().elements.first().expr};
    QList<double> out;
    for (const ExprPtr& e : exprs) {
        e->bind(binder);
        out << e->eval(cx).num;
    }
    return out;
}

} // namespace

class TstTemplateFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void nameFoundInTheFirstFolderThatHasIt_data();
    void nameFoundInTheFirstFolderThatHasIt();
    void caseVariantsInOneFolderFindTheOneListedFirst();
    void eachLoadHasExpressionsOfItsOwn();
    void fileRewrittenWithTheSameSizeAndTimeIsReadAgain();
    void changedSharedPartIsSeen();
    void templateThatFailsFailsAgainAlike();

private:
    QStringList m_programFiles; // made in the program folder by a test, removed after it
};

void TstTemplateFiles::cleanup()
{
    for (const QString& f : std::as_const(m_programFiles))
        QFile::remove(f);
    m_programFiles.clear();
    setTemplateFolders({});
}

void TstTemplateFiles::nameFoundInTheFirstFolderThatHasIt_data()
{
    // Files as "folder/name": folder p is the program folder, a and b the shipped folders after it
    // in that order; a name ending in "/" is a sub-folder. found: "folder/name", empty for none.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact name in the program folder") << QStringList{"p/RptX.rpt", "a/RptX.rpt"} << "RptX.rpt"
                                                      << "p/RptX.rpt";
    QTest::newRow("other case in the program folder before the exact name later")
        << QStringList{"p/rptx.RPT", "a/RptX.rpt"} << "RptX.rpt"
        << "p/rptx.RPT";
    QTest::newRow("other case in a later folder") << QStringList{"b/RPTX.RPT"} << "RptX.rpt"
                                                  << "b/RPTX.RPT";
    QTest::newRow("exact name in the second shipped folder")
        << QStringList{"a/Other.rpt", "b/RptX.rpt"} << "RptX.rpt"
        << "b/RptX.rpt";
    QTest::newRow("a sub-folder of that name is no template")
        << QStringList{"a/rptx.rpt/", "b/RptX.rpt"} << "RptX.rpt"
        << "b/RptX.rpt";
    QTest::newRow("a hidden file only by its exact name")
        << QStringList{"a/.rptx.rpt", "b/.RptX.rpt"} << ".RptX.rpt"
        << "b/.RptX.rpt";
    QTest::newRow("blanks around the name") << QStringList{"a/RptX.rpt"} << "  rptx.rpt "
                                            << "a/RptX.rpt";
    QTest::newRow("missing everywhere") << QStringList{"p/RptY.rpt", "a/Rpt.rpt"} << "RptX.rpt"
                                        << "";
}

void TstTemplateFiles::nameFoundInTheFirstFolderThatHasIt()
{
    QFETCH(QStringList, files);
    QFETCH(QString, name);
    QFETCH(QString, found);
    QTemporaryDir a, b;
    const QString program = AppPaths::programFolder();
    const QHash<QString, QString> folders{{"p", program}, {"a", a.path()}, {"b", b.path()}};
    setTemplateFolders({a.path(), b.path()});
    for (const QString& f : files) {
        const QString path = QDir(folders.value(f.section(u'/', 0, 0))).filePath(f.section(u'/', 1));
        if (f.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        writeTemplateFile(path, "table T\n");
        if (f.startsWith(u'p'))
            m_programFiles << path;
    }
    const QString expected =
        found.isEmpty() ? QString()
                        : QDir(folders.value(found.section(u'/', 0, 0))).filePath(found.section(u'/', 1));
    QCOMPARE(findTemplate(name), expected);
}

void TstTemplateFiles::caseVariantsInOneFolderFindTheOneListedFirst()
{
    // A folder copied twice from another system: the variant a sorted listing of the folder's files
    // names first, whichever order the files were made in.
    for (const QStringList& made :
         {QStringList{"rptx.rpt", "RPTX.rpt", "Rptx.rpt"}, QStringList{"RPTX.rpt", "rptx.rpt", "rPtx.rpt"}}) {
        QTemporaryDir a;
        setTemplateFolders({a.path()});
        for (const QString& n : made)
            writeTemplateFile(QDir(a.path()).filePath(n), "table T\n");
        for (int i = 0; i < 30; ++i)
            writeTemplateFile(QDir(a.path()).filePath(QStringLiteral("Rpt%1.rpt").arg(i)), "table T\n");
        QStringList listed;
        for (const QString& n : QDir(a.path()).entryList(QDir::Files))
            if (n.compare("rptx.rpt", Qt::CaseInsensitive) == 0)
                listed << n;
        QCOMPARE(listed.size(), 3);
        QCOMPARE(findTemplate("Rptx.Rpt"), QDir(a.path()).filePath(listed.first()));
    }
}

void TstTemplateFiles::eachLoadHasExpressionsOfItsOwn()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("RptTwice.rpt");
    writeTemplateFile(path, "title Twice\ntable T\nsort {T.A}\nband detail 5\n  text 0 0 20 5 : {T.B} * 10\n"
                            "subreport Sub\n  table T\n  parent-link {T.A} = {T.A}\n  band detail 5\n"
                            "    text 0 0 20 5 : {T.A} * 100 + {T.B}\nend-subreport\n");
    const ReportTemplate first = ReportTemplate::load(path);
    const ReportTemplate second = ReportTemplate::load(path);
    QCOMPARE(second.title, first.title);
    QCOMPARE(second.bands.size(), first.bands.size());
    QCOMPARE(second.bands.first().elements.first().exprText, "{T.B} * 10");
    QCOMPARE(second.sorts.first().exprText, first.sorts.first().exprText);
    QCOMPARE(second.subreports.size(), 1);

    // The first bound to rows (A, B) = (1, 2), the second to rows (B, A) = (30, 40); the first
    // evaluated again afterwards still reads its own columns.
    const RowSet ab = templateFilesRows({"A", "B"}, {1, 2});
    const RowSet ba = templateFilesRows({"B", "A"}, {30, 40});
    QCOMPARE(boundFigures(first, ab), (QList<double>{20, 1, 102}));
    QCOMPARE(boundFigures(second, ba), (QList<double>{300, 40, 4030}));
    EvalContext cx;
    cx.data = &ab;
    cx.row = 0;
    QCOMPARE(first.bands.first().elements.first().expr->eval(cx).num, 20.0);
    QCOMPARE(first.subreports.first().tpl->bands.first().elements.first().expr->eval(cx).num, 102.0);
}

void TstTemplateFiles::fileRewrittenWithTheSameSizeAndTimeIsReadAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("RptSame.rpt");
    writeTemplateFile(path, "title One\ntable T\n");
    const QDateTime written = QFileInfo(path).lastModified();
    QCOMPARE(ReportTemplate::load(path).title, "One");
    writeTemplateFile(path, "title Two\ntable T\n");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(written, QFileDevice::FileModificationTime));
    f.close();
    QCOMPARE(QFileInfo(path).lastModified(), written);
    QCOMPARE(ReportTemplate::load(path).title, "Two");
}

void TstTemplateFiles::changedSharedPartIsSeen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("RptWithPart.rpt");
    writeTemplateFile(path, "table T\ninclude Part.inc\n");
    writeTemplateFile(dir.filePath("Part.inc"), "formula Heading = \"One\"\n");
    QCOMPARE(ReportTemplate::load(path).formulas.value(0).second, "\"One\"");
    writeTemplateFile(dir.filePath("Part.inc"), "formula Heading = \"Two\"\n");
    QCOMPARE(ReportTemplate::load(path).formulas.value(0).second, "\"Two\"");
    // The part found next to the template before the one found by name elsewhere.
    QTemporaryDir shipped;
    writeTemplateFile(QDir(shipped.path()).filePath("PART.INC"), "formula Heading = \"Shipped\"\n");
    setTemplateFolders({shipped.path()});
    QVERIFY(QFile::remove(dir.filePath("Part.inc")));
    QCOMPARE(ReportTemplate::load(path).formulas.value(0).second, "\"Shipped\"");
}

void TstTemplateFiles::templateThatFailsFailsAgainAlike()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("RptBad.rpt");
    writeTemplateFile(path, "table T\nband detail 5\n  text 0 0 20 5 : {T.A} +\n");
    QStringList messages;
    for (int i = 0; i < 2; ++i) {
        try {
            ReportTemplate::load(path);
            QFAIL("the template was accepted");
        } catch (const ReportError& e) {
            messages << e.description();
        }
    }
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(1), messages.at(0));
    QVERIFY2(messages.at(0).contains("RptBad.rpt line 3"), qPrintable(messages.at(0)));
    // Put right, it is read as it now stands.
    writeTemplateFile(path, "table T\nband detail 5\n  text 0 0 20 5 : {T.A} + 1\n");
    QCOMPARE(ReportTemplate::load(path).bands.first().elements.first().exprText, "{T.A} + 1");
}

ZENTAVO_TEST_GUILESS_MAIN(TstTemplateFiles)
#include "tst_templatefiles.moc"
