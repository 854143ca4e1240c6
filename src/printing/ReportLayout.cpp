// Pagination: bands placed down the page, page headers and footers around them, group headers
// and footers where the group keys change, totals over the band's scope.
#include "ReportLayout.h"

#include "LayoutValues.h"
#include "LineBreaker.h"
#include "PageCount.h"

#include "ReportError.h"
#include "ReportProgress.h"
#include "Rounding.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace Printing {

namespace {

// Room a page makes for the text of each field filled in once the pages are counted ("Page 1 of 9").
constexpr qsizetype kDeferredCharacters = 16;

class Layouter
{
public:
    Layouter(const ReportTemplate& tpl, ReportData& data, Progress* progress, const PageCounts* counts)
        : m_tpl(tpl), m_data(data), m_progress(progress), m_area(tpl.printable()), m_counts(counts)
    {
        m_rows = data.rows.size();
        m_base.data = &data.rows;
        m_base.formulas = &data.formulas;
        m_base.aggregates = &m_cache;
        m_base.groupStarts = &m_groupStart;
        m_groupStart.assign(static_cast<size_t>(tpl.groups.size()) + 1, 0);
        m_pageHeader = tpl.band(ReportBand::Kind::PageHeader);
        m_pageFooter = tpl.band(ReportBand::Kind::PageFooter);
        m_bottom = m_area.height() - (m_pageFooter ? m_pageFooter->height : 0);
        const double room = m_bottom - (m_pageHeader ? m_pageHeader->height : 0);
        const Binder binder{&data.rows, &data.formulas, 0};
        for (const ReportSort& g : tpl.groups)
            g.expr->bind(binder);
        for (const ReportBand& b : tpl.bands) {
            if (b.kind != ReportBand::Kind::PageHeader && b.kind != ReportBand::Kind::PageFooter &&
                b.height > room)
                throw ReportError(
                    QStringLiteral("A band of the report template %1 is taller than the room on a page.")
                        .arg(QFileInfo(tpl.fileName).fileName()),
                    ReportError::kTemplate);
            if (b.suppress)
                b.suppress->bind(binder);
            for (const ReportElement& e : b.elements) {
                if (e.expr)
                    e.expr->bind(binder);
                if (e.suppress)
                    e.suppress->bind(binder);
            }
        }
        if (room <= 0)
            throw ReportError(QStringLiteral("The page header and footer of %1 leave no room on the page.")
                                  .arg(QFileInfo(tpl.fileName).fileName()),
                              ReportError::kTemplate);
        m_room = room;
        std::vector<const Expr*> totalled;
        for (const ReportBand& b : tpl.bands)
            for (const ReportElement& e : b.elements)
                if (e.expr)
                    totalledFormulas(*e.expr, data.formulas, false, totalled);
        if (!totalled.empty()) {
            m_figures = FormulaFigures(data.rows, std::move(totalled));
            m_base.figures = &m_figures;
        }
        for (const ReportBand& b : tpl.bands)
            for (const ReportElement& e : b.elements)
                if (showsPageCount(tpl, e))
                    m_totalDependent.insert(&e);
    }

    ReportDocument run()
    {
        m_doc.title = m_tpl.title.isEmpty() ? QFileInfo(m_tpl.fileName).completeBaseName() : m_tpl.title;
        m_doc.paper = m_tpl.paperSize();
        m_doc.landscape = m_tpl.landscape;
        m_doc.fontFamily = m_tpl.fontFamily;
        m_doc.rowCount = m_rows;
        computeGroupEnds();

        newPage(0, true, false);
        if (const ReportBand* rh = m_tpl.band(ReportBand::Kind::ReportHeader))
            place(*rh, context(m_rows ? 0 : -1, 0, m_rows), 0);
        const int groups = static_cast<int>(m_tpl.groups.size());
        const ReportBand* detail = m_tpl.band(ReportBand::Kind::Detail);
        for (int r = 0; r < m_rows; ++r) {
            const int level = r == 0 ? 1 : changedLevel(r);
            if (r > 0)
                for (int gl = groups; gl >= level; --gl)
                    groupFooter(gl, m_groupStart[static_cast<size_t>(gl)], r);
            for (int gl = level; gl <= groups; ++gl) {
                m_groupStart[static_cast<size_t>(gl)] = r;
                const ReportBand* gh = m_tpl.band(ReportBand::Kind::GroupHeader, gl);
                if (gh && r > 0 && (gh->newPage || gh->resetPageNumber))
                    newPage(r, false, gh->resetPageNumber);
                else if (gh && gh->keepTogether && m_y > m_pageTop + 1e-9 &&
                         m_y + groupHeight(gl, r) > m_bottom + 1e-9 && groupHeight(gl, r) <= m_room)
                    newPage(r, false, false);
                if (gh) {
                    EvalContext cx =
                        context(r, r, m_groupEnd[static_cast<size_t>(gl)][static_cast<size_t>(r)]);
                    cx.runEnd = r;
                    place(*gh, cx, detail ? detail->height : 0);
                }
                m_openLevels = gl;
            }
            if (detail) {
                EvalContext cx = context(r, 0, r + 1); // a total in the detail band runs to this row
                cx.recordNumber = r + 1;
                if (m_tpl.detailAcross > 1)
                    placeAcross(*detail, cx);
                else
                    place(*detail, cx, 0);
            }
            m_lastRowPlaced = r;
        }
        if (m_rows > 0)
            for (int gl = groups; gl >= 1; --gl)
                groupFooter(gl, m_groupStart[static_cast<size_t>(gl)], m_rows);
        if (const ReportBand* rf = m_tpl.band(ReportBand::Kind::ReportFooter))
            place(*rf, context(m_rows - 1, 0, m_rows), 0);
        finishPage();
        emitDeferred();
        return std::move(m_doc);
    }

    PageCounts counts() const { return PageCounts{m_sectionPages}; }

private:
    EvalContext context(int row, int begin, int end) const
    {
        EvalContext cx = m_base;
        cx.row = row;
        cx.scopeBegin = begin;
        cx.scopeEnd = end;
        cx.pageNumber = m_pageInSection;
        cx.recordNumber = row + 1;
        cx.totalPages = totalPages();
        return cx;
    }

    int totalPages() const
    {
        if (!m_counts || m_section >= static_cast<int>(m_counts->sectionPages.size()))
            return 0;
        return m_counts->sectionPages[static_cast<size_t>(m_section)];
    }

    // The height of group `level` starting at row r, at its bands' set heights.
    double groupHeight(int level, int r) const
    {
        const int end = m_groupEnd[static_cast<size_t>(level)][static_cast<size_t>(r)];
        double h = 0;
        for (int gl = level; gl <= static_cast<int>(m_tpl.groups.size()); ++gl) {
            int groupsAtLevel = 0;
            for (int i = r; i < end; i = m_groupEnd[static_cast<size_t>(gl)][static_cast<size_t>(i)])
                ++groupsAtLevel;
            for (const auto kind : {ReportBand::Kind::GroupHeader, ReportBand::Kind::GroupFooter})
                if (const ReportBand* b = m_tpl.band(kind, gl))
                    h += b->height * groupsAtLevel;
        }
        if (const ReportBand* d = m_tpl.band(ReportBand::Kind::Detail))
            h += d->height * (end - r);
        return h;
    }

    void computeGroupEnds()
    {
        const int groups = static_cast<int>(m_tpl.groups.size());
        // Only where each row's keys differ from the row before it is kept, not the keys of every
        // row (a year's register is hundreds of thousands of rows). A key made of its row's fields
        // alone is worked out only where one of them differs from the row before.
        m_changedLevel.assign(static_cast<size_t>(m_rows), groups + 1);
        struct Level
        {
            bool byColumns = false;
            std::vector<size_t> at; // where its columns are among `columns`
            int keyRow = -1;        // the row `key` was worked out for
            Value key;
            // What the key came to by its cells when the rows were ordered, if that is kept.
            const KeyValues* known = nullptr;
        };
        std::vector<Level> levels(static_cast<size_t>(groups));
        std::vector<int> columns; // of every level, each once
        for (int k = 0; k < groups; ++k) {
            Level& l = levels[static_cast<size_t>(k)];
            std::vector<int> own;
            // A key made of its row's fields and fixed values: only working out any other tells
            // whether it changed.
            l.byColumns = m_tpl.groups[k].expr->fromRowColumns(m_data.formulas, own);
            for (const int c : own) {
                auto it = std::find(columns.begin(), columns.end(), c);
                if (it == columns.end())
                    it = columns.insert(columns.end(), c);
                l.at.push_back(static_cast<size_t>(it - columns.begin()));
            }
            if (l.byColumns && m_data.rows.cellsKept())
                l.known = m_data.rows.keyValues(m_tpl.groups[k].expr.get(), m_data.formulas.version());
        }
        std::vector<quint64> tuple;
        const auto keyOf = [this, &tuple, &columns](Level& l, int k, int r) -> const Value& {
            if (l.keyRow == r)
                return l.key;
            l.keyRow = r;
            if (l.known) {
                // The key's columns are those it was kept by, in the same (rising) order.
                tuple.clear();
                for (const size_t i : l.at)
                    tuple.push_back(m_data.rows.cellBits(r, columns[i]));
                const int t = l.known->tuples.find(tuple.data());
                if (t >= 0) {
                    l.key = l.known->values[static_cast<size_t>(t)];
                    return l.key;
                }
            }
            l.key = m_tpl.groups[k].expr->eval(context(r, r, r + 1));
            return l.key;
        };
        // Rows read into the store are compared by their cells' bytes (equal bytes, identical
        // values) and only where those differ by their values: most rows repeat the document's
        // date and series of the row before, and making their values is most of the work.
        const RowSet& rows = m_data.rows;
        const bool byCells = rows.cellsKept();
        std::vector<Value> last(columns.size()), current(columns.size());
        std::vector<quint64> lastCells(columns.size()), currentCells(columns.size());
        const auto same = [&](size_t i, int r) {
            if (!byCells)
                return identical(last[i], current[i]);
            if (lastCells[i] == currentCells[i])
                return true;
            return identical(rows.at(r - 1, columns[i]), rows.at(r, columns[i]));
        };
        for (int r = 0; r < m_rows; ++r) {
            for (size_t i = 0; i < columns.size(); ++i) {
                if (byCells)
                    currentCells[i] = rows.cellBits(r, columns[i]);
                else
                    current[i] = rows.at(r, columns[i]);
            }
            // Every key that may differ is worked out, as an outer group's change does not spare
            // the inner keys: a key that cannot be worked out on a row stops the report.
            int changed = groups + 1;
            for (int k = 0; k < groups; ++k) {
                Level& l = levels[static_cast<size_t>(k)];
                if (r > 0 && l.byColumns &&
                    std::all_of(l.at.begin(), l.at.end(), [&](size_t i) { return same(i, r); })) {
                    if (l.keyRow == r - 1)
                        l.keyRow = r; // the same fields: the key worked out before is this row's
                    continue;
                }
                if (r == 0 || changed <= groups) {
                    keyOf(l, k, r);
                    continue;
                }
                const Value before = keyOf(l, k, r - 1);
                if (compareValues(before, keyOf(l, k, r)) != 0)
                    changed = k + 1;
            }
            m_changedLevel[static_cast<size_t>(r)] = changed;
            std::swap(last, current);
            std::swap(lastCells, currentCells);
        }
        // Kept for this pass alone: the pages' items take their room.
        m_data.rows.dropKeyValues();
        m_groupEnd.assign(static_cast<size_t>(groups) + 1, std::vector<int>(static_cast<size_t>(m_rows), 0));
        for (int gl = 1; gl <= groups; ++gl)
            for (int r = m_rows - 1; r >= 0; --r)
                m_groupEnd[static_cast<size_t>(gl)][static_cast<size_t>(r)] =
                    (r + 1 < m_rows && changedLevel(r + 1) > gl)
                        ? m_groupEnd[static_cast<size_t>(gl)][static_cast<size_t>(r) + 1]
                        : r + 1;
    }

    // The outermost group whose key differs between row r-1 and row r; groups + 1 when none.
    int changedLevel(int r) const { return m_changedLevel[static_cast<size_t>(r)]; }

    void groupFooter(int level, int begin, int end)
    {
        if (const ReportBand* gf = m_tpl.band(ReportBand::Kind::GroupFooter, level)) {
            EvalContext cx = context(end - 1, begin, end);
            cx.runEnd = end;
            place(*gf, cx, 0);
        }
        m_openLevels = level - 1;
    }

    void newPage(int firstRow, bool first, bool newSection)
    {
        if (!first)
            finishPage();
        if (newSection && !first) {
            ++m_section;
            m_pageInSection = 0;
        }
        ++m_pageNumber;
        ++m_pageInSection;
        if (static_cast<int>(m_sectionPages.size()) <= m_section)
            m_sectionPages.resize(static_cast<size_t>(m_section) + 1, 0);
        m_sectionPages[static_cast<size_t>(m_section)] = m_pageInSection;
        checkedStep(m_progress, firstRow, m_rows, QStringLiteral("Preparing page %1...").arg(m_pageNumber));
        // A page takes about as many items as the pages before it, some more and some fewer: room
        // for as many as the fullest of them (and the fields filled in once the pages are counted)
        // is made at once, so that a page's list seldom grows, and never to twice what it holds.
        // The same goes for the characters of its texts. All pages keep their looks in one table.
        if (!m_doc.pages.isEmpty()) {
            m_mostItems = std::max(m_mostItems, m_doc.pages.last().size());
            m_mostCharacters = std::max(m_mostCharacters, m_doc.pages.last().characters());
        }
        m_doc.pages.append(ReportPage(m_looks));
        if (m_mostItems > 0)
            m_doc.pages.last().reserve(m_mostItems + m_totalDependent.size(),
                                       m_mostCharacters + kDeferredCharacters * m_totalDependent.size());
        m_y = 0;
        m_acrossColumn = 0;
        m_pageFirstRow = firstRow;
        if (m_pageHeader) {
            EvalContext cx = context(firstRow < m_rows ? firstRow : m_rows - 1, 0, m_rows);
            cx.runEnd = firstRow; // brought forward: the rows before this page
            m_y = emitBand(*m_pageHeader, cx, 0);
        }
        m_pageTop = m_y;
        // The groups still open go on: their headers that say so are printed again.
        for (int gl = 1; gl <= m_openLevels; ++gl) {
            const ReportBand* gh = m_tpl.band(ReportBand::Kind::GroupHeader, gl);
            if (!gh || !gh->repeat)
                continue;
            const int start = m_groupStart[static_cast<size_t>(gl)];
            EvalContext cx =
                context(start, start, m_groupEnd[static_cast<size_t>(gl)][static_cast<size_t>(start)]);
            cx.runEnd = firstRow;
            cx.continued = true;
            m_y += emitBand(*gh, cx, m_y);
        }
        for (const auto& [band, cx] : m_subHeaders) {
            EvalContext here = cx;
            here.pageNumber = m_pageInSection;
            m_y += emitBand(*band, here, m_y);
        }
        m_pageTop = m_y;
    }

    void finishPage()
    {
        if (m_pageFooter) {
            const int end = m_lastRowPlaced + 1 > m_pageFirstRow ? m_lastRowPlaced + 1 : m_pageFirstRow;
            EvalContext cx = context(end - 1, m_pageFirstRow, end);
            cx.runEnd = end; // carried forward: the rows up to this page's last
            emitBand(*m_pageFooter, cx, m_bottom);
        }
    }

    // Places a band below the last one, on a new page when it (and keepWith more) does not fit.
    void place(const ReportBand& band, const EvalContext& cx, double keepWith)
    {
        EvalContext here = cx;
        here.scopeTag = &band;
        if (band.suppress && band.suppress->test(here))
            return;
        m_acrossColumn = 0; // a band below a line of detail columns starts the next line
        const double height = bandHeight(band, here);
        if (m_y + height + keepWith > m_bottom + 1e-9 && m_y > m_pageTop + 1e-9) {
            newPage(m_lastRowPlaced + 1, false, false);
        }
        here.pageNumber = m_pageInSection;
        here.totalPages = totalPages();
        m_lastHeight = emitBand(band, here, m_y);
        m_y += m_lastHeight;
        m_wrapped.clear();
        for (const QString& name : band.subreports)
            placeSubreport(name, here.row);
    }

    // The detail band several across: the next column of the line, or the first of a new line
    // below it (on a new page when it does not fit). The line is as tall as its tallest band.
    void placeAcross(const ReportBand& band, const EvalContext& cx)
    {
        EvalContext here = cx;
        here.scopeTag = &band;
        if (band.suppress && band.suppress->test(here))
            return;
        if (m_acrossColumn == 0 || m_acrossColumn >= m_tpl.detailAcross) {
            place(band, cx, 0); // starts the line at the left
            m_acrossTop = m_y - m_lastHeight;
            m_acrossHeight = m_lastHeight;
            m_acrossColumn = band.subreports.isEmpty() ? 1 : 0;
            return;
        }
        bandHeight(band, here); // the wrapped fields' lines
        here.pageNumber = m_pageInSection;
        here.totalPages = totalPages();
        m_x = m_acrossColumn * m_tpl.detailColumn;
        m_acrossHeight = std::max(m_acrossHeight, emitBand(band, here, m_acrossTop));
        m_x = 0;
        m_y = m_acrossTop + m_acrossHeight;
        m_wrapped.clear();
        ++m_acrossColumn;
    }

    // The rows of a subreport linked to a row of the report, below the band that prints it; its
    // page header goes again at the top of each page it continues on.
    void placeSubreport(const QString& name, int row)
    {
        const ReportTemplate* sub = m_tpl.subreport(name);
        if (!sub || !m_data.subreportRows || row < 0)
            return;
        ReportData rows = m_data.subreportRows(name, *sub, m_data.rows, row);
        AggregateCache cache;
        EvalContext base;
        base.data = &rows.rows;
        base.formulas = &rows.formulas;
        base.aggregates = &cache;
        base.pageNumber = m_pageInSection;
        const Binder binder{&rows.rows, &rows.formulas, 0};
        for (const ReportBand& b : sub->bands) {
            if (b.suppress)
                b.suppress->bind(binder);
            for (const ReportElement& e : b.elements) {
                if (e.expr)
                    e.expr->bind(binder);
                if (e.suppress)
                    e.suppress->bind(binder);
            }
        }
        const int n = rows.rows.size();
        const auto at = [&base](int r, int begin, int end) {
            EvalContext cx = base;
            cx.row = r;
            cx.scopeBegin = begin;
            cx.scopeEnd = end;
            cx.recordNumber = r + 1;
            return cx;
        };
        const ReportBand* header = sub->band(ReportBand::Kind::PageHeader);
        const ReportBand* detail = sub->band(ReportBand::Kind::Detail);
        if (const ReportBand* rh = sub->band(ReportBand::Kind::ReportHeader))
            place(*rh, at(n ? 0 : -1, 0, n), detail && n ? detail->height : 0);
        if (header)
            place(*header, at(n ? 0 : -1, 0, n), detail && n ? detail->height : 0);
        for (int r = 0; r < n; ++r) {
            if (header)
                m_subHeaders.push_back({header, at(r, 0, n)});
            if (detail)
                place(*detail, at(r, 0, r + 1), 0);
            if (header)
                m_subHeaders.pop_back();
        }
        if (const ReportBand* rf = sub->band(ReportBand::Kind::ReportFooter))
            place(*rf, at(n - 1, 0, n), 0);
    }

    // The size a one-line field prints its text at: its own, or smaller in half points until the
    // text fits the field's width (6 points at the least, where a text may still be cut).
    // A heading printed on every page is measured once.
    double shrunkSize(const ReportElement& e, const QString& text)
    {
        auto known = m_shrunk.find(&e);
        if (known != m_shrunk.end() && known->second.first == text)
            return known->second.second;
        QFont f = fontOf(e);
        double lineMm = 0;
        while (f.pointSizeF() > 6.0 && m_breaker.lines(text, f, e.rect.width(), &lineMm).size() > 1)
            f.setPointSizeF(std::max(6.0, f.pointSizeF() - 0.5));
        m_shrunk[&e] = {text, f.pointSizeF()};
        return f.pointSizeF();
    }

    QFont fontOf(const ReportElement& e) const
    {
        QFont f(m_tpl.fontFamily);
        f.setPointSizeF(e.size > 0 ? e.size : m_tpl.fontSize);
        f.setBold(e.bold);
        f.setItalic(e.italic);
        return f;
    }

    QString textOf(const ReportElement& e, const EvalContext& cx)
    {
        // A column as read prints from its cell: no value is made for each of a register's fields.
        const RowSet* rows = cx.data;
        if (e.expr->op == Expr::Op::Field && rows && rows->cellsKept() && cx.row >= 0 &&
            cx.row < rows->size() && e.expr->index >= 0 &&
            e.expr->index < static_cast<int>(rows->columns.size())) {
            const Cell c = rows->cell(cx.row, e.expr->index);
            if (const std::optional<double> figure = c.figure()) {
                if (e.blankWhenZero && showsAsZero(*figure, e.decimals))
                    return {};
                return m_figureTexts.text(*figure, e.decimals);
            }
            if (const QString* text = c.pooledText(rows->texts()))
                return *text;
        }
        const Value v = e.expr->eval(cx);
        if (v.kind != Value::Kind::Number)
            return v.toDisplay(-1);
        if (e.blankWhenZero && showsAsZero(v.num, e.decimals))
            return {};
        return m_figureTexts.text(v.num, e.decimals);
    }

    // The band's height on this row: its set height, or more where a wrapped field needs it.
    double bandHeight(const ReportBand& band, const EvalContext& cx)
    {
        double h = band.height;
        for (const ReportElement& e : band.elements) {
            if (!e.wrap || e.kind != ReportElement::Kind::Text || (e.suppress && e.suppress->test(cx)))
                continue;
            WrappedText& w = m_wrapped[&e];
            w.text = textOf(e, cx);
            w.lines = m_breaker.lines(w.text, fontOf(e), e.rect.width(), &w.lineMm);
            const QStringList& lines = w.lines;
            const double lineMm = w.lineMm;
            if (lines.size() > 1)
                h = std::max(h, e.rect.top() + lines.size() * lineMm + (band.height - e.rect.bottom()));
        }
        return h;
    }

    // Draws a band with its top at `top`; returns the height it took.
    double emitBand(const ReportBand& band, const EvalContext& cx, double top)
    {
        EvalContext here = cx;
        here.scopeTag = &band;
        double height = band.height;
        for (const ReportElement& e : band.elements) {
            // A field that shows the page count is filled in once the pages are counted.
            if (!m_counts && m_totalDependent.contains(&e)) {
                m_deferred.push_back(DeferredElement{static_cast<int>(m_doc.pages.size()) - 1, m_section, &e,
                                                     here, top, m_x, m_groupStart});
                continue;
            }
            height = std::max(height, emitElement(m_doc.pages.last(), e, here, top, band.height));
        }
        return height;
    }

    // Draws one element of a band; returns the height the band needs for it.
    double emitElement(ReportPage& page, const ReportElement& e, const EvalContext& here, double top,
                       double bandHeight)
    {
        if (e.suppress && e.suppress->test(here))
            return 0;
        DrawItem item;
        item.rect = e.rect.translated(m_area.left() + m_x, m_area.top() + top);
        item.bold = e.bold;
        item.italic = e.italic;
        item.underline = e.underline;
        item.size = e.size > 0 ? e.size : m_tpl.fontSize;
        item.align = e.align;
        switch (e.kind) {
        case ReportElement::Kind::Text: {
            item.kind = DrawItem::Kind::Text;
            item.text = textOf(e, here);
            if (item.text.isEmpty())
                return 0;
            if (e.shrink && !e.wrap)
                item.size = shrunkSize(e, item.text);
            if (e.wrap) {
                // Broken into lines when the band's height was measured, for the same text.
                const auto known = m_wrapped.find(&e);
                WrappedText w;
                if (known != m_wrapped.end() && known->second.text == item.text)
                    w = std::move(known->second);
                else
                    w.lines = m_breaker.lines(item.text, fontOf(e), e.rect.width(), &w.lineMm);
                const QStringList& lines = w.lines;
                const double lineMm = w.lineMm;
                if (lines.size() > 1) {
                    for (int i = 0; i < lines.size(); ++i) {
                        DrawItem line = item;
                        line.text = lines.at(i);
                        line.rect =
                            QRectF(item.rect.left(), item.rect.top() + i * lineMm, item.rect.width(), lineMm);
                        if (!line.text.isEmpty())
                            page.add(line);
                    }
                    return e.rect.top() + lines.size() * lineMm + (bandHeight - e.rect.bottom());
                }
            }
            break;
        }
        case ReportElement::Kind::HLine:
        case ReportElement::Kind::VLine:
            item.kind = DrawItem::Kind::Line;
            break;
        case ReportElement::Kind::Box:
            item.kind = DrawItem::Kind::Box;
            break;
        case ReportElement::Kind::Image: {
            // A picture (a company's logo): no path prints nothing; a path that cannot be read
            // stops the report with its name rather than leaving the logo out unnoticed.
            item.kind = DrawItem::Kind::Image;
            item.text = e.expr->eval(here).toDisplay().trimmed();
            if (item.text.isEmpty())
                return 0;
            if (!m_readableImages.contains(item.text)) {
                if (QImageReader(item.text).size().isEmpty())
                    throw ReportError(
                        QStringLiteral("The picture %1 of the report template %2 cannot be read.")
                            .arg(item.text, QFileInfo(m_tpl.fileName).fileName()),
                        ReportError::kData);
                m_readableImages.insert(item.text);
            }
            break;
        }
        }
        page.add(item);
        return 0;
    }

    // The fields that show the page count, now that it is known. They are taken in page order,
    // with totals of their own, so running totals among them still add each row once.
    void emitDeferred()
    {
        for (DeferredElement& d : m_deferred) {
            d.cx.totalPages = m_sectionPages[static_cast<size_t>(d.section)];
            d.cx.aggregates = &m_lateCache;
            d.cx.groupStarts = &d.groupStarts; // as they were where the field stands
            m_x = d.x;
            emitElement(m_doc.pages[d.page], *d.element, d.cx, d.top, 0);
            m_x = 0;
        }
        m_deferred.clear();
    }

    struct WrappedText
    {
        QString text;
        QStringList lines;
        double lineMm = 0;
    };

    struct DeferredElement
    {
        int page;
        int section;
        const ReportElement* element;
        EvalContext cx;
        double top;
        double x; // the detail column's offset
        std::vector<int> groupStarts;
    };

    const ReportTemplate& m_tpl;
    ReportData& m_data;
    Progress* m_progress;
    QRectF m_area;
    const PageCounts* m_counts;
    ReportDocument m_doc;
    EvalContext m_base;
    AggregateCache m_cache;
    AggregateCache m_lateCache;
    FormulaFigures m_figures;                    // of the formulas the report's totals add up
    QSet<const ReportElement*> m_totalDependent; // fields that show TotalPages
    QSet<QString> m_readableImages;
    std::vector<DeferredElement> m_deferred;
    std::vector<std::pair<const ReportBand*, EvalContext>> m_subHeaders; // of a subreport going on
    std::map<const ReportElement*, WrappedText> m_wrapped;               // of the band being placed
    std::map<const ReportElement*, std::pair<QString, double>> m_shrunk; // the last text and its size
    FigureTexts m_figureTexts;
    ReportLineBreaker m_breaker;
    std::vector<int> m_groupStart; // [N] = first row of the current group N; [0] = 0
    const ReportBand* m_pageHeader = nullptr;
    const ReportBand* m_pageFooter = nullptr;
    int m_rows = 0;
    int m_pageNumber = 0;
    qsizetype m_mostItems = 0;      // the most items a page finished so far holds
    qsizetype m_mostCharacters = 0; // the most characters of text one holds
    std::shared_ptr<ItemLooks> m_looks = std::make_shared<ItemLooks>();
    int m_pageInSection = 0;
    int m_section = 0;
    std::vector<int> m_sectionPages;
    int m_openLevels = 0; // groups whose header is printed and footer not yet
    int m_pageFirstRow = 0;
    int m_lastRowPlaced = -1;
    double m_y = 0;
    double m_x = 0;         // mm: the detail column being printed, from the left of the area
    int m_acrossColumn = 0; // the next column of the line of details across; 0: a new line
    double m_acrossTop = 0;
    double m_acrossHeight = 0;
    double m_lastHeight = 0; // of the band place() printed last
    double m_pageTop = 0;
    double m_bottom = 0;
    double m_room = 0;
    std::vector<int> m_changedLevel; // [r]: changedLevel(r)
    std::vector<std::vector<int>> m_groupEnd;
};

} // namespace

ReportDocument layoutReport(const ReportTemplate& tpl, ReportData& data, Progress* progress)
{
    if (!layoutNeedsPageCount(tpl)) {
        Layouter l(tpl, data, progress, nullptr);
        return l.run();
    }
    // "Page x of y": a first pass counts the pages, the second prints them with the count.
    PageCounts counts;
    {
        Layouter first(tpl, data, progress, nullptr);
        first.run();
        counts = first.counts();
    }
    Layouter second(tpl, data, progress, &counts);
    return second.run();
}

} // namespace Printing
