// Bad input typed into a window's own boxes, for a few kinds of each family, each window opened from
// its menu item in the real main window on a new document: "1e308", "nan" and "-5" typed into a
// line's figure cell and into every footer figure box, 10,000 digits pasted into them, 10,000
// characters pasted into the prefix box. Each is refused with a message or not taken by the box:
// no cell or box ends with a figure past the program's range, the prefix box keeps what it may
// hold, and no document was written.
#include "../settings/SettingsFixture.h"
#include "AmountRange.h"
#include "LeadingNumber.h"
#include "MsgRecorder.h"
#include "NewDocument.h"
#include "TestMain.h"
#include "TypedKeys.h"
#include "db/Query.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>
#include <QValidator>

namespace {

// A text no figure box may end with: a figure past the range, or not a number.
bool windowProbeOutOfRange(const QString& text)
{
    const double v = NumberText::leadingNumber(text);
    return !AmountRange::inRange(v) || text.contains(u'e', Qt::CaseInsensitive) ||
           text.contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

// What the keys or the paste leave in a line edit: typed "1e308", "nan", "-5", pasted 10,000 digits.
QStringList windowProbeBox(QLineEdit* box)
{
    QStringList bad;
    for (const QString& probe :
         {QStringLiteral("1e308"), QStringLiteral("nan"), QStringLiteral("-5"), QString(10000, u'9')}) {
        box->setFocus();
        box->selectAll();
        if (probe.size() > 100)
            box->insert(probe); // as a paste does: the box's length and validator apply
        else
            QTest::keyClicks(box, probe);
        if (windowProbeOutOfRange(box->text()))
            bad << box->objectName() + QStringLiteral(" took ") + box->text().left(20);
    }
    return bad;
}

// A figure box: its validator takes a digit and refuses a letter.
bool windowProbeFigureBox(const QLineEdit* box)
{
    const QValidator* v = box->validator();
    if (!v)
        return false;
    QString digit = QStringLiteral("5");
    QString letter = QStringLiteral("x");
    int at = 1;
    return v->validate(digit, at) != QValidator::Invalid && v->validate(letter, at) == QValidator::Invalid;
}

} // namespace

class TstWindowProbe : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

private Q_SLOTS:
    void init()
    {
        m_window = NewDocument::start();
        QVERIFY(m_window);
    }
    void cleanup() { NewDocument::finish(m_window); }

    void badInputNotTaken_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("col");      // where the line is started
        QTest::addColumn<QString>("line"); // its product (or account) typed there
        QTest::addColumn<int>("figure");   // the line's figure cell probed
        QTest::newRow("sales invoice") << "mnuSales1" << 2 << "Soap Bar\r" << 6;
        QTest::newRow("sales return") << "mnuSalRet1" << 2 << "Soap Bar\r" << 6;
        QTest::newRow("delivery challan") << "mnuDC1" << 2 << "Soap Bar\r" << 6;
        QTest::newRow("sales order") << "mnuSO1" << 2 << "Soap Bar\r" << 6;
        QTest::newRow("purchase") << "mnuPurch1" << 1 << "SB1\r" << 6;
        QTest::newRow("purchase return") << "mnuPurRet1" << 1 << "SB1\r" << 6;
        QTest::newRow("goods received note") << "mnuMRN1" << 2 << "Soap Bar\r" << 4;
        QTest::newRow("shortage of stock") << "mnuDecStk1" << 2 << "Tea Pack\r" << 3;
        QTest::newRow("opening stock") << "mnuOpStk1" << 1 << "TP2\r\r" << 3;
        QTest::newRow("receipt voucher") << "mnuRctVoc1" << 1 << "RT\r\r" << 4;
        QTest::newRow("journal voucher") << "mnuJV1" << 1 << "IR\r\r" << 4;
        QTest::newRow("restaurant parcel bill") << "mnuParcBill1" << 1 << "SB1\r" << 3;
    }
    void badInputNotTaken()
    {
        QFETCH(QString, menu);
        QFETCH(int, col);
        QFETCH(QString, line);
        QFETCH(int, figure);
        MsgRecorder msgs;
        QWidget* form = NewDocument::open(*m_window, menu);
        QVERIFY(form);
        QStringList bad;
        // The line's figure cell: each probe typed (the rest of the long one pasted into the editor
        // its first key opened) and entered; an editor still open is left with Escape.
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        QVERIFY(grid);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, col));
        NewDocument::settle();
        TypedKeys::type(line, NewDocument::settle);
        int editors = 0;
        for (const QString& probe :
             {QStringLiteral("1e308"), QStringLiteral("nan"), QStringLiteral("-5"), QString(10000, u'9')}) {
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(0, figure));
            NewDocument::settle();
            TypedKeys::type(probe.left(1));
            NewDocument::settle();
            if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                ++editors;
                if (probe.size() > 100)
                    editor->insert(probe.mid(1));
                else
                    QTest::keyClicks(editor, probe.mid(1));
                if (windowProbeOutOfRange(editor->text()))
                    bad << QStringLiteral("the cell's editor took ") + editor->text().left(20);
                QTest::keyClick(editor, Qt::Key_Return);
                NewDocument::settle();
                if (auto* still = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    still && grid->isAncestorOf(still))
                    QTest::keyClick(still, Qt::Key_Escape);
                NewDocument::settle();
            }
            const QString cell = grid->model()->index(0, figure).data().toString();
            if (windowProbeOutOfRange(cell))
                bad << QStringLiteral("the cell took ") + cell.left(20);
        }
        QVERIFY2(editors > 0, "no key opened the cell's editor");
        // Every figure box outside the grid (the footer's, the header's) and the prefix box.
        for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
            if (grid->isAncestorOf(box) || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
                continue;
            if (box->objectName() == QLatin1String("TxtDocPrefix")) {
                box->setFocus();
                box->selectAll();
                box->insert(QString(10000, u'P'));
                if (box->text().size() > 20)
                    bad << QStringLiteral("the prefix box took %1 characters").arg(box->text().size());
                box->clear();
            } else if (windowProbeFigureBox(box)) {
                bad << windowProbeBox(box);
            }
        }
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
        for (const char* table : {"SP", "SPOrd", "SF1", "File1", "HotBill1", "OpStk"})
            QVERIFY2(
                db::scalar(g().cnYear, QStringLiteral("select count(*) from %1").arg(QLatin1String(table)))
                        .toInt() == 0,
                table);
        for (int i = 0; i < 3; ++i)
            msgs.queueAnswer(Msg::Answer::No); // the document typed is not kept
        SettingsFixture::closeForm(m_window->mdiArea()->activeSubWindow());
    }
};

ZENTAVO_TEST_MAIN(TstWindowProbe)
#include "tst_windowprobe.moc"
