// Template files as a print finds them: which folder's file a name finds.
#include "AppPaths.h"
#include "TemplateFiles.h"
#include "TestMain.h"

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

} // namespace

class TstTemplateFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void nameFoundInTheFirstFolderThatHasIt_data();
    void nameFoundInTheFirstFolderThatHasIt();
    void caseVariantsInOneFolderFindTheOneListedFirst();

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

ZENTAVO_TEST_GUILESS_MAIN(TstTemplateFiles)
#include "tst_templatefiles.moc"
