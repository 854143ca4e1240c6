// Pages per second of a 1,000-page report: laying it out, then writing it as a PDF file.
//   cmake --build <build> --target bench_report && QT_QPA_PLATFORM=offscreen
//   <build>/tests/printing/bench_report
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportRender.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Printing::setTemplateFolders({QStringLiteral(PRINTING_FIXTURES)});
    QTextStream out(stdout);

    // 48 detail lines a page in RptTmpList.rpt.
    Printing::TableRows rows;
    rows.columns = {"TmpRptId", "RunId", "DocDate", "Party", "Amount"};
    for (int i = 0; i < 48 * 1000; ++i)
        rows.rows << QVariantList{i + 1, 7, QDate(2009, 4, 1).addDays(i / 200).toString(Qt::ISODate),
                                  QStringLiteral("Party %1").arg(i % 97), (i % 1000) * 1.5};
    Printing::ReportRequest rq;
    rq.setReportFileName("RptTmpList.rpt");
    rq.setFormula("CompName", "Velmora Benchmark Traders");
    rq.setTableRows("TmpRpt", rows);
    rq.setSelectionFormula("{TmpRpt.RunId} = ? and {TmpRpt.DocDate} >= Date(2009,4,1)", {7});

    QElapsedTimer t;
    t.start();
    const Printing::ReportDocument doc = Printing::buildReport(rq);
    const double layoutSeconds = t.nsecsElapsed() / 1e9;
    QTemporaryDir dir;
    t.restart();
    Printing::writePdf(doc, dir.filePath("bench.pdf"), nullptr);
    const double pdfSeconds = t.nsecsElapsed() / 1e9;
    const auto pages = doc.pages.size();
    out << "pages: " << pages << "\n"
        << "layout: " << layoutSeconds << " s, " << pages / layoutSeconds << " pages/s\n"
        << "pdf:    " << pdfSeconds << " s, " << pages / pdfSeconds << " pages/s\n"
        << "total:  " << pages / (layoutSeconds + pdfSeconds) << " pages/s\n";
    return pages >= 1000 ? 0 : 1;
}
