// Pagination: bands placed down the page, page headers and footers around them, group headers
// and footers where the group keys change, totals over the band's scope.
#include "ReportLayout.h"

#include "ReportError.h"
#include "ReportProgress.h"
#include "Rounding.h"

#include <QFileInfo>
#include <algorithm>

namespace Printing {

QStringList ReportPage::texts() const
{
    QList<const DrawItem*> sorted;
    for (const DrawItem& i : items)
        if (i.kind == DrawItem::Kind::Text && !i.text.isEmpty())
            sorted << &i;
    std::stable_sort(sorted.begin(), sorted.end(), [](const DrawItem* a, const DrawItem* b) {
        if (qAbs(a->rect.top() - b->rect.top()) > 0.01)
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (const DrawItem* i : sorted)
        out << i->text;
    return out;
}

namespace {

// A blank-when-zero number is blank when it would print as zero: rounded to its decimals by the
// program's one rule, or to the paisa when it prints with as few decimals as needed.
bool showsAsZero(double value, int decimals)
{
    if (decimals >= 0)
        return Rounding::halfAwayFromZero(value, decimals) == 0;
    return Rounding::samePaisa(value, 0);
}

class Layouter
{
public:
    Layouter(const ReportTemplate& tpl, ReportData& data, Progress* progress)
        : m_tpl(tpl), m_data(data), m_progress(progress), m_area(tpl.printable())
    {
        m_rows = static_cast<int>(data.rows.rows.size());
        m_base.data = &data.rows;
        m_base.formulas = &data.formulas;
        m_pageHeader = tpl.band(ReportBand::Kind::PageHeader);
        m_pageFooter = tpl.band(ReportBand::Kind::PageFooter);
        m_bottom = m_area.height() - (m_pageFooter ? m_pageFooter->height : 0);
        const double room = m_bottom - (m_pageHeader ? m_pageHeader->height : 0);
        const Binder binder{&data.rows, &data.formulas, 0};
        for (const ReportBand& b : tpl.bands) {
            if (b.kind != ReportBand::Kind::PageHeader && b.kind != ReportBand::Kind::PageFooter &&
                b.height > room)
                throw ReportError(
                    QStringLiteral("A band of the report template %1 is taller than the room on a page.")
                        .arg(QFileInfo(tpl.fileName).fileName()),
                    ReportError::kTemplate);
            for (const ReportElement& e : b.elements)
                if (e.expr)
                    e.expr->bind(binder);
        }
        if (room <= 0)
            throw ReportError(QStringLiteral("The page header and footer of %1 leave no room on the page.")
                                  .arg(QFileInfo(tpl.fileName).fileName()),
                              ReportError::kTemplate);
    }

    ReportDocument run()
    {
        m_doc.title = m_tpl.title.isEmpty() ? QFileInfo(m_tpl.fileName).completeBaseName() : m_tpl.title;
        m_doc.paper = m_tpl.paperSize();
        m_doc.landscape = m_tpl.landscape;
        m_doc.fontFamily = m_tpl.fontFamily;
        m_doc.rowCount = m_rows;
        computeGroupEnds();

        newPage(0, true);
        if (const ReportBand* rh = m_tpl.band(ReportBand::Kind::ReportHeader))
            place(*rh, context(m_rows ? 0 : -1, 0, m_rows), 0);
        const int groups = static_cast<int>(m_tpl.groups.size());
        const ReportBand* detail = m_tpl.band(ReportBand::Kind::Detail);
        std::vector<int> groupStart(static_cast<size_t>(groups) + 1, 0);
        for (int r = 0; r < m_rows; ++r) {
            const int level = r == 0 ? 1 : changedLevel(r);
            if (r > 0)
                for (int gl = groups; gl >= level; --gl)
                    groupFooter(gl, groupStart[static_cast<size_t>(gl)], r);
            for (int gl = level; gl <= groups; ++gl) {
                groupStart[static_cast<size_t>(gl)] = r;
                if (const ReportBand* gh = m_tpl.band(ReportBand::Kind::GroupHeader, gl))
                    place(*gh, context(r, r, m_groupEnd[static_cast<size_t>(gl)][static_cast<size_t>(r)]),
                          detail ? detail->height : 0);
            }
            if (detail) {
                EvalContext cx = context(r, 0, r + 1); // a total in the detail band runs to this row
                cx.recordNumber = r + 1;
                place(*detail, cx, 0);
            }
            m_lastRowPlaced = r;
        }
        if (m_rows > 0)
            for (int gl = groups; gl >= 1; --gl)
                groupFooter(gl, groupStart[static_cast<size_t>(gl)], m_rows);
        if (const ReportBand* rf = m_tpl.band(ReportBand::Kind::ReportFooter))
            place(*rf, context(m_rows - 1, 0, m_rows), 0);
        finishPage();
        return std::move(m_doc);
    }

private:
    EvalContext context(int row, int begin, int end) const
    {
        EvalContext cx = m_base;
        cx.row = row;
        cx.scopeBegin = begin;
        cx.scopeEnd = end;
        cx.pageNumber = m_pageNumber;
        cx.recordNumber = row + 1;
        return cx;
    }

    void computeGroupEnds()
    {
        const int groups = static_cast<int>(m_tpl.groups.size());
        m_groupKeys.assign(static_cast<size_t>(m_rows), {});
        for (int r = 0; r < m_rows; ++r) {
            const EvalContext cx = context(r, r, r + 1);
            for (const ReportSort& s : m_tpl.groups)
                m_groupKeys[static_cast<size_t>(r)].push_back(s.expr->eval(cx));
        }
        m_groupEnd.assign(static_cast<size_t>(groups) + 1, std::vector<int>(static_cast<size_t>(m_rows), 0));
        for (int gl = 1; gl <= groups; ++gl)
            for (int r = m_rows - 1; r >= 0; --r)
                m_groupEnd[static_cast<size_t>(gl)][static_cast<size_t>(r)] =
                    (r + 1 < m_rows && changedLevel(r + 1) > gl)
                        ? m_groupEnd[static_cast<size_t>(gl)][static_cast<size_t>(r) + 1]
                        : r + 1;
    }

    // The outermost group whose key differs between row r-1 and row r; groups + 1 when none.
    int changedLevel(int r) const
    {
        const auto& a = m_groupKeys[static_cast<size_t>(r) - 1];
        const auto& b = m_groupKeys[static_cast<size_t>(r)];
        for (size_t k = 0; k < a.size(); ++k)
            if (compareValues(a[k], b[k]) != 0)
                return static_cast<int>(k) + 1;
        return static_cast<int>(a.size()) + 1;
    }

    void groupFooter(int level, int begin, int end)
    {
        if (const ReportBand* gf = m_tpl.band(ReportBand::Kind::GroupFooter, level))
            place(*gf, context(end - 1, begin, end), 0);
    }

    void newPage(int firstRow, bool first)
    {
        if (!first)
            finishPage();
        ++m_pageNumber;
        checkedStep(m_progress, firstRow, m_rows, QStringLiteral("Preparing page %1...").arg(m_pageNumber));
        m_doc.pages.append(ReportPage());
        m_y = 0;
        m_pageFirstRow = firstRow;
        if (m_pageHeader) {
            emitBand(*m_pageHeader, context(firstRow < m_rows ? firstRow : m_rows - 1, 0, m_rows), 0);
            m_y = m_pageHeader->height;
        }
        m_pageTop = m_y;
    }

    void finishPage()
    {
        if (m_pageFooter) {
            const int end = m_lastRowPlaced + 1 > m_pageFirstRow ? m_lastRowPlaced + 1 : m_pageFirstRow;
            emitBand(*m_pageFooter, context(end - 1, m_pageFirstRow, end), m_bottom);
        }
    }

    // Places a band below the last one, on a new page when it (and keepWith more) does not fit.
    void place(const ReportBand& band, const EvalContext& cx, double keepWith)
    {
        if (m_y + band.height + keepWith > m_bottom + 1e-9 && m_y > m_pageTop + 1e-9) {
            newPage(m_lastRowPlaced + 1, false);
        }
        EvalContext here = cx;
        here.pageNumber = m_pageNumber;
        emitBand(band, here, m_y);
        m_y += band.height;
    }

    void emitBand(const ReportBand& band, const EvalContext& cx, double top)
    {
        ReportPage& page = m_doc.pages.last();
        for (const ReportElement& e : band.elements) {
            DrawItem item;
            item.rect = e.rect.translated(m_area.left(), m_area.top() + top);
            item.bold = e.bold;
            item.italic = e.italic;
            item.size = e.size > 0 ? e.size : m_tpl.fontSize;
            item.align = e.align;
            switch (e.kind) {
            case ReportElement::Kind::Text: {
                item.kind = DrawItem::Kind::Text;
                const Value v = e.expr->eval(cx);
                if (e.blankWhenZero && v.kind == Value::Kind::Number && showsAsZero(v.num, e.decimals))
                    item.text.clear();
                else
                    item.text = v.toDisplay(v.kind == Value::Kind::Number ? e.decimals : -1);
                if (item.text.isEmpty())
                    continue;
                break;
            }
            case ReportElement::Kind::HLine:
            case ReportElement::Kind::VLine:
                item.kind = DrawItem::Kind::Line;
                break;
            case ReportElement::Kind::Box:
                item.kind = DrawItem::Kind::Box;
                break;
            }
            page.items << item;
        }
    }

    const ReportTemplate& m_tpl;
    ReportData& m_data;
    Progress* m_progress;
    QRectF m_area;
    ReportDocument m_doc;
    EvalContext m_base;
    const ReportBand* m_pageHeader = nullptr;
    const ReportBand* m_pageFooter = nullptr;
    int m_rows = 0;
    int m_pageNumber = 0;
    int m_pageFirstRow = 0;
    int m_lastRowPlaced = -1;
    double m_y = 0;
    double m_pageTop = 0;
    double m_bottom = 0;
    std::vector<std::vector<Value>> m_groupKeys;
    std::vector<std::vector<int>> m_groupEnd;
};

} // namespace

ReportDocument layoutReport(const ReportTemplate& tpl, ReportData& data, Progress* progress)
{
    Layouter l(tpl, data, progress);
    return l.run();
}

} // namespace Printing
