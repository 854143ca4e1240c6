#include "TextBillEngine.h"

#include "FormErrors.h"
#include "Globals.h"
#include "Msg.h"
#include "PrintFormats.h"
#include "PrintSpool.h"
#include "ReportError.h"
#include "TextBillText.h"
#include "TextPage.h"
#include "db/DbError.h"
#include "mdlRptFunPrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace TextBill {

namespace {

// Writes the lines of one print on the page model. The layout's page test decides the breaks
// (only after an item-area line, only with more to come), so the page length is not the model's.
class TextBillPager
{
public:
    TextBillPager(const Section& s, Sheet& sheet, const Margins& m) : m_s(s), m_sheet(sheet), m_m(m)
    {
        const int fixed = qMax(0, m.top) + qMax(0, m.bottom) + s.allowance;
        m_area = s.pageLength - fixed;
        // The end of a full page, then the top of the next with its brought-forward line, which is
        // the first line of its item area.
        m_p.foot = [this](TextPage::Pages& p) {
            p.lines(m_s.breakEnd(m_sheet));
            bottomMargin();
        };
        m_p.heading = [this](TextPage::Pages& p) {
            m_sheet.page = p.page();
            topMargin();
            p.lines(m_s.breakStart(m_sheet));
            p.setCount(1);
            m_sheet.linesOnPage = 1;
        };
    }

    QStringList run()
    {
        const std::optional<Attached> attached = m_s.attach ? m_s.attach(m_sheet.doc) : std::nullopt;
        m_sheet.page = m_p.page();
        m_sheet.linesOnPage = 0;
        topMargin();
        m_p.lines(m_s.heading(m_sheet));
        rows(m_sheet.doc.lines, attached.has_value());
        if (attached) {
            const QStringList heading = attached->heading(m_sheet);
            if (m_s.paged && m_s.breakEnd && m_sheet.linesOnPage + heading.size() > m_area &&
                m_sheet.linesOnPage < m_area) {
                m_p.blank(m_area - m_sheet.linesOnPage);
                m_p.breakPage();
            }
            for (const QString& l : heading)
                itemAreaLine(l);
            m_sheet.attachedRows = true;
            rows(attached->doc.lines, false);
        }
        if (m_s.summary) {
            const QStringList summary = m_s.summary(m_sheet);
            for (qsizetype r = 0; r < summary.size(); ++r) {
                itemAreaLine(summary.at(r));
                pageTest(r + 1 < summary.size());
            }
        }
        const int fill = !m_s.paged                      ? m_s.minItemLines - m_sheet.linesOnPage
                         : m_s.fillTo <= 0               ? m_area - m_s.fillShort - m_sheet.linesOnPage
                         : m_sheet.linesOnPage == m_area ? 0
                                                         : m_s.fillTo - m_sheet.linesOnPage;
        if (m_s.fillLine) {
            for (int i = 0; i < fill; ++i)
                itemAreaLine(m_s.fillLine(m_sheet));
        } else {
            m_p.blank(fill);
        }
        m_p.lines(m_s.footer(m_sheet));
        if (m_s.paged && !m_s.lastBottomLine.isEmpty()) {
            for (int i = 0; i < m_m.bottom; ++i)
                m_p.line(m_s.lastBottomLine);
        } else {
            bottomMargin();
        }
        return m_p.written();
    }

private:
    // The rows, each with its continued name and extra lines; `moreAfter`: more item-area lines
    // follow the last row. Rows of an attached document take their amounts off the running amount.
    void rows(const QList<DocLine>& list, bool moreAfter)
    {
        for (qsizetype i = 0; i < list.size(); ++i) {
            const DocLine& row = list.at(i);
            const bool more = i + 1 < list.size() || moreAfter;
            m_sheet.serial = int(i) + 1;
            const double sign = m_sheet.attachedRows ? -1 : 1;
            m_sheet.runQty += sign * row.qty();
            m_sheet.runAmt += sign * (m_s.amountOf ? m_s.amountOf(row) : row.amount());
            // The item's further lines: its name continued, then its extra lines.
            QStringList rest;
            QString pending =
                row.productName.mid(m_s.firstNameWidth > 0 ? m_s.firstNameWidth : m_s.nameWidth);
            while (!pending.isEmpty()) {
                rest << m_s.continuationLead + left(m_s.nameWidth, pending);
                pending = pending.mid(m_s.nameWidth);
            }
            if (m_s.extra)
                rest << m_s.extra(m_sheet, row);
            itemAreaLine(m_s.item(m_sheet, row));
            pageTest(more || (m_s.breakForPendingName && !rest.isEmpty()));
            for (qsizetype r = 0; r < rest.size(); ++r) {
                itemAreaLine(rest.at(r));
                pageTest(more || (m_s.breakForPendingName && r + 1 < rest.size()));
            }
        }
    }

    void topMargin()
    {
        if (m_s.paged)
            margin(m_m.top);
    }

    void bottomMargin()
    {
        if (m_s.paged)
            margin(m_m.bottom);
    }

    void margin(int lines)
    {
        for (int i = 0; i < lines; ++i)
            m_p.line(m_s.marginLine);
    }

    void itemAreaLine(const QString& text)
    {
        m_p.countedOnly(text);
        m_sheet.linesOnPage = m_p.count();
    }

    // After every item-area line: a full page breaks when more of the document is to come. Once
    // the page has run past its area (the names of a last item), no later test breaks it.
    void pageTest(bool more)
    {
        if (!m_s.paged || !m_s.breakEnd || !(more || m_s.breakOnLastLine) || m_sheet.linesOnPage != m_area)
            return;
        m_p.breakPage();
    }

    const Section& m_s;
    Sheet& m_sheet;
    const Margins& m_m;
    int m_area = 0;
    TextPage::Pages m_p;
};

void textBillSay(const QString& text, const QString& title = QStringLiteral("Validation Message"))
{
    Msg::show(text, Msg::Icon::Information, title);
}

} // namespace

QStringList render(const Section& section, const Doc& doc, int docKind, int variant, const Margins& margins)
{
    Sheet sheet(doc, docKind);
    sheet.variant = variant;
    sheet.title = section.titleOf ? section.titleOf(doc) : section.title;
    if (sheet.title.isEmpty())
        sheet.title =
            doc.partyGroupType == u"CASH" ? QStringLiteral("CASH MEMO") : QStringLiteral("CREDIT MEMO");
    sheet.customer = section.customer == Customer::Counter ? doc.counterName : doc.partyName;
    return TextBillPager(section, sheet, margins).run();
}

QByteArray bytes(const QStringList& lines)
{
    return TextPage::bytes(lines);
}

namespace {

Outcome textBillSpool(const QString& fileName, const QByteArray& text)
{
    mdlRptFun::PreparePrintFolder(g().intCompId);
    const QDir folder(g().strLocFldr);
    const QString path = folder.filePath(fileName);
    // The job gets a file of its own, so a print from another PC into the same folder can never be
    // sent in its place; every line is on disk before it goes to the printer.
    const QFileInfo named(fileName);
    QTemporaryFile job(
        folder.filePath(named.completeBaseName() + QStringLiteral("-XXXXXX.") + named.suffix()));
    if (!job.open() || job.write(text) != text.size() || !job.flush()) {
        Msg::show(QStringLiteral("%1: %2").arg(job.fileName(), job.errorString()), Msg::Icon::Critical,
                  QStringLiteral("Error"));
        return Outcome::Refused;
    }
    job.close();
    Outcome out = Outcome::Written;
    if (!mdlRptFun::PrinterChosen(g().intCompId))
        Msg::show(mdlRptFun::kNoPrinterChosen, Msg::Icon::Information, QStringLiteral("Message"));
    else if (Printing::CopyFileToPrinter(job.fileName(), mdlRptFun::GetPrinterName(g().intCompId)))
        out = Outcome::Printed;
    // The finished job stays in the folder under the layout's name for a later print, readable as
    // any print file of the folder (a job file is made readable by its owner only).
    job.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                       QFileDevice::ReadOther);
    QFile::remove(path);
    if (job.rename(path))
        job.setAutoRemove(false);
    return out;
}

// A failure the operator is told of, in the words of the print frame.
void textBillReport(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Printing::ReportError& e) {
        Msg::show(e.description(), Msg::Icon::Critical, QStringLiteral("Message"));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Message"), QStringLiteral("The bill was not printed."));
    }
}

} // namespace

Outcome spool(const QString& fileName, const QByteArray& text)
{
    try {
        return textBillSpool(fileName, text);
    } catch (const Printing::ReportError&) {
        textBillReport(std::current_exception());
    } catch (const db::DbError&) {
        textBillReport(std::current_exception());
    }
    return Outcome::Refused;
}

QString chooseFormatText()
{
    return QStringLiteral("Choose one under Utilities \u203A Document Print Format Setting.");
}

QString kindNotPrintedText()
{
    return QStringLiteral("This printing format is not available for this kind of document.\n") +
           chooseFormatText();
}

Outcome printLayout(const Layout& layout, int docKind, qint64 spId, int variant)
{
    const std::optional<Section> section = layout.section ? layout.section(docKind, variant) : std::nullopt;
    if (!section && !layout.otherKindsPrintEmpty) {
        textBillSay(kindNotPrintedText());
        return Outcome::Refused;
    }
    QByteArray text;
    try {
        Margins margins;
        if (!section || section->paged) {
            const auto m = PrintFormats::margin(g().cnFrmt, docKind);
            if (!m) {
                textBillSay(layout.missingMarginText);
                return Outcome::Refused;
            }
            margins = {m->top, m->bottom};
        }
        if (section) {
            const std::optional<Doc> doc = readDoc(spId, layout.lineOrder);
            if (!doc) {
                Msg::show(layout.missingDocText, layout.missingDocIcon, layout.missingDocTitle);
                return Outcome::Refused;
            }
            if (layout.ready && !layout.ready(*doc))
                return Outcome::Refused;
            text = bytes(render(*section, *doc, docKind, variant, margins));
        }
    } catch (const Printing::ReportError&) {
        textBillReport(std::current_exception());
        return Outcome::Refused;
    } catch (const db::DbError&) {
        textBillReport(std::current_exception());
        return Outcome::Refused;
    }
    return spool(layout.fileName, text);
}

} // namespace TextBill
