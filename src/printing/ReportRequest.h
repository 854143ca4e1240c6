// What a print dialog asks of the report layer: which template, which rows, which named values,
// and where the output goes. A plain value: a caller's work ends in a request that tests can read
// without drawing anything; Printing::runReport (ReportEngine.h) carries it out.
//
// Values reach the template as data: a named formula holds a value, never formula text, and the
// selection formula takes its values through "?" placeholders, in order. Nothing a user typed is
// ever pasted into formula or SQL text.
//
//     Printing::ReportRequest rq;
//     LibFun01::ShowReportWindowButtons(rq);
//     rq.setReportFileName("RptTermMst.rpt");
//     rq.setFormula(1, "CompName", g().strCompName);
//     rq.setDataFile(0, g().strMasterDb);
//     rq.setSelectionFormula("{ActLedg.ActLedgId} = ?", {runId});
//     rq.setDestination(Printing::Destination::Window);
//     Printing::runReport(rq);
#pragma once

#include "TableRows.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Printing {

enum class Destination { Window = 0, Printer = 1, File = 2 };

// How a document's print ended: printed, refused with a message (nothing to print, a setting
// missing), or failed while printing (reported).
enum class PrintResult { Printed, Refused, Failed };

// The buttons and controls of the preview window a caller may switch on. A preview can always be
// printed and exported (a bill previewed must reach paper or a PDF file whatever its dialog set);
// the others are off until a caller switches them on.
struct WindowOptions
{
    bool closeButton = false;
    bool cancelButton = false;
    bool exportButton = true;
    bool groupTree = false;
    bool navigationControls = false;
    bool printButton = true;
    bool printSetupButton = false;
    bool progressControls = false;
    bool searchButton = false;
    bool zoomControl = false;
    bool refreshButton = false;
    bool operator==(const WindowOptions&) const = default;
};

struct NamedFormula
{
    QString name;
    QVariant value;
    bool operator==(const NamedFormula&) const = default;
};

// The selection and data files of one subreport, by its name in the template.
struct SubreportSettings
{
    QString selection;
    QVariantList params;
    QMap<int, QString> dataFiles;
};

class ReportRequest
{
public:
    // Back to the defaults: no template, no formulas, no selection, preview window, one copy.
    void reset();

    WindowOptions& windowOptions() { return m_window; }
    const WindowOptions& windowOptions() const { return m_window; }
    void setWindowState(int state) { m_windowState = state; } // 2 = maximised
    int windowState() const { return m_windowState; }

    // A template name ("RptTermMst.rpt", found in the program's template folders) or a full path.
    void setReportFileName(const QString& name) { m_reportFileName = name; }
    const QString& reportFileName() const { return m_reportFileName; }

    // The record selection; "?" placeholders take params in order. Empty = every row.
    void setSelectionFormula(const QString& formula, const QVariantList& params = {});
    const QString& selectionFormula() const { return m_selection; }
    const QVariantList& selectionParams() const { return m_selectionParams; }

    // A named value at a slot of the formula list; a later slot with the same name wins.
    void setFormula(int slot, const QString& name, const QVariant& value);
    // The same at the next free slot.
    void setFormula(const QString& name, const QVariant& value);
    const QMap<int, NamedFormula>& formulas() const { return m_formulas; }
    // The value the template will see for a name (compared without case); invalid when unset.
    QVariant formula(const QString& name) const;
    bool hasFormula(const QString& name) const;

    // The data file read for the template's table at a position (0 = its first table).
    void setDataFile(int position, const QString& path) { m_dataFiles.insert(position, path); }
    QString dataFile(int position) const { return m_dataFiles.value(position); }
    const QMap<int, QString>& dataFiles() const { return m_dataFiles; }

    // Rows handed over directly for a table of the template (its name, compared without case):
    // the table is read from them, not from a data file (TableRows.h).
    void setTableRows(const QString& table, const TableRows& rows)
    {
        m_tableRows.insert(table.toUpper(), rows);
    }
    const QMap<QString, TableRows>& tableRows() const { return m_tableRows; }

    void setDestination(Destination d) { m_destination = d; }
    void setDestination(int code); // 0 window, 1 printer, 2 file
    Destination destination() const { return m_destination; }
    void setPrintFileName(const QString& path) { m_printFileName = path; }
    const QString& printFileName() const { return m_printFileName; }
    void setCopies(int copies) { m_copies = copies < 1 ? 1 : copies; }
    int copies() const { return m_copies; }
    // A printer by name; empty = the system's default printer.
    void setPrinterName(const QString& name) { m_printerName = name; }
    const QString& printerName() const { return m_printerName; }

    // The page's top and left margins in twips (1/1440 inch) in place of the template's; -1
    // keeps the template's.
    void setTopMargin(int twips) { m_topMargin = twips; }
    void setLeftMargin(int twips) { m_leftMargin = twips; }
    int topMargin() const { return m_topMargin; }
    int leftMargin() const { return m_leftMargin; }

    // Settings for a subreport, by its name in the template (compared without case).
    SubreportSettings& subreport(const QString& name) { return m_subreports[name.toUpper()]; }
    const QMap<QString, SubreportSettings>& subreports() const { return m_subreports; }

private:
    WindowOptions m_window;
    int m_windowState = 0;
    QString m_reportFileName;
    QString m_selection;
    QVariantList m_selectionParams;
    QMap<int, NamedFormula> m_formulas;
    QMap<int, QString> m_dataFiles;
    QMap<QString, TableRows> m_tableRows;
    Destination m_destination = Destination::Window;
    QString m_printFileName;
    QString m_printerName;
    int m_copies = 1;
    int m_topMargin = -1;
    int m_leftMargin = -1;
    QMap<QString, SubreportSettings> m_subreports;
};

} // namespace Printing
