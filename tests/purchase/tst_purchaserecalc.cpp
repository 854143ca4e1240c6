// Purchases saved by the purchase save with the figures the purchase window's calculation gives
// (three line discounts, tax per product of two classes, footer discount, second discount and
// add-other), then recalculated and posted again: the books do not move.
#include "BooksText.h"
#include "MdlMisc/MdlMisc.h"
#include "ProgramForms.h"
#include "PurchaseSaveFixture.h"
#include "RecalcRun.h"
#include "RecalcSetup.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace PurchaseSaveFixture;
namespace G = PurchaseGrid;

// Works out three purchases from their rates alone, saves them with those figures, takes a text
// copy of the year's books and then lets the recalculation pass go over the same purchases. The
// text must come out identical, so the saving path and the recalculating path have to agree on the
// stored amounts. Both sides must see the same settings: the recalculation reads them from the
// FormDef row put in here, while each saved document carries its own copy. Qt Test runs
// initTestCase first, which registers the forms the pass depends on.
class TstPurchaseRecalc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void savedPurchasesUnchanged();
};

// The recalculation works a document out by the form that saved it: the program's forms, as it
// registers them when it starts.
void TstPurchaseRecalc::initTestCase()
{
    ProgramForms::registerAll();
}

void TstPurchaseRecalc::savedPurchasesUnchanged()
{
    TestDb t;
    const PurchaseSaveFiles files = purchaseSaveFiles(t, QStringLiteral("disc+tax"));
    const QSqlDatabase sys = systemRoundingToRupee(t);
    // First discount per cent of the amount, tax on the lines.
    db::exec(files.settings, "INSERT INTO FormDef (FormDefId, FormName, NewId, OldId, Ext1) VALUES (900, "
                             "'FrmPurNew', 1, 2, '11121111111111111')");
    Recalc::Place place{files.connections(), sys, purchaseSaveContext()};
    const Recalc::Settings settings = Recalc::readSettings(files.settings, sys, 1, 2);
    // Shows that the inserted FormDef row was really found under ids 1 and 2: tax place 2 means
    // tax on the lines, and the documents below set the same value.
    QCOMPARE(settings.purchase.line.taxPlace, 2);
    const Documents::NetRounding roundNet = [&sys](double amount) {
        return MdlMisc::RoundAmount(sys, 1, amount, -1);
    };

    // Between the rounds only the first line's quantity and the document number change: 10, 20 and
    // 30 at 12.35 give 123.50, 247.00 and 370.50 before discounts, so the net is rounded from
    // different amounts.
    for (int i = 1; i <= 3; ++i) {
        Recalc::StoredHeader h;
        h.docId = 8;
        h.taxKind = QStringLiteral("1");
        h.discRate = 1;
        h.disc2Rate = 0.5;
        h.addOtherRate = 2;
        QList<Recalc::StoredLine> stored(2);
        stored[0].qty = 10 * i;
        stored[0].rate = 12.35;
        stored[0].disc1Rate = 5;
        stored[0].disc3Rate = 2;
        stored[0].disc3Rate3 = 1;
        stored[0].taxRate = 5;
        stored[0].taxKind = QStringLiteral("1");
        stored[1].qty = 3;
        stored[1].rate = 99.99;
        stored[1].taxRate = 4;
        stored[1].taxKind = QStringLiteral("2");
        const Recalc::Figures fig =
            Recalc::recalcDocument(h, stored, Recalc::Pass::Purchase, settings, roundNet);
        PurchaseSave::Document d = purchaseSaveDocument();
        d.settings.intTaxPlace = 2;
        d.settings.intDiscOpt = 1;
        d.header.docNo = i;
        d.lines.clear();
        for (int n = 0; n < 2; ++n) {
            const Recalc::LineFigures& lf = fig.lines[n];
            QStringList l =
                purchaseSaveLine(n + 1, n ? kSaveWheat : kSaveRice, stored[n].qty, stored[n].rate);
            const auto put = [&l](int col, double v) { l[col] = QString::number(v, 'f', 2); };
            put(G::kDiscRate, stored[n].disc1Rate);
            put(G::kDiscValue, lf.line.discValue);
            // The names are one apart here: StoredLine keeps the second discount's rate in
            // disc3Rate and the third's in disc3Rate3, while the grid calls the columns kDisc2Rate
            // and kDisc3Rate.
            put(G::kDisc2Rate, stored[n].disc3Rate);
            put(G::kDisc2Value, lf.line.disc2Val);
            put(G::kDisc3Rate, stored[n].disc3Rate3);
            put(G::kDisc3Value, lf.disc3Val);
            put(G::kSubTotal, lf.line.subTot);
            put(G::kTaxRate, stored[n].taxRate);
            put(G::kTaxValue, lf.line.taxVal);
            put(G::kTotal, lf.line.totAmount);
            l[G::kTaxTypeId] = stored[n].taxKind;
            d.lines << l;
        }
        PurchaseSave::Footer& f = d.footer;
        f.discRate = h.discRate;
        f.discVal = fig.discVal;
        f.disc2Rate = h.disc2Rate;
        f.disc2Val = fig.disc2Val;
        f.taxKind = h.taxKind;
        f.aoRate = h.addOtherRate;
        f.aoVal = fig.addOtherVal;
        f.round = fig.roundUp;
        f.net = fig.net;
        const PurchaseSave::Result saved = purchaseSaveRun(files, d);
        QVERIFY2(saved.outcome == PurchaseSave::Outcome::Saved, qPrintable(saved.refusal.text));
    }
    const QString before = booksText(files.year);
    // An empty text on both sides would make the last comparison pass without testing anything.
    QVERIFY(!before.isEmpty());

    const Recalc::PassResult r = Recalc::recalcDocuments(place, Recalc::kindsOf(Recalc::Box::Purchase),
                                                         Recalc::Pass::Purchase, settings);
    QVERIFY2(r.ok(), qPrintable(r.error));
    // Three written documents show that the pass really saved them again, so the equal text below
    // is not the result of skipping them.
    QCOMPARE(r.written, 3);
    QCOMPARE(booksText(files.year), before);
}

ZENTAVO_TEST_MAIN(TstPurchaseRecalc)
#include "tst_purchaserecalc.moc"
