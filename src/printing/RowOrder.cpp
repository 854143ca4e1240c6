// The order of a report's rows: rows found already in their order, or sorted on the ranks of their
// keys' values a key at a time, or compared pair by pair where the values' kinds call for it.
#include "RowOrder.h"

#include "RowCells.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Printing {
namespace {

// -1, 0 or 1 as row a's keys come before, with or after row b's.
int compareKeys(const QList<const ReportSort*>& keys, const Value* a, const Value* b)
{
    for (int k = 0; k < keys.size(); ++k) {
        const int c = compareValues(a[k], b[k]);
        if (c != 0)
            return keys.at(k)->descending ? -c : c;
    }
    return 0;
}

// A row's keys into out[0, keys.size()).
void evalKeys(const QList<const ReportSort*>& keys, EvalContext& cx, int row, Value* out)
{
    cx.row = row;
    for (const ReportSort* s : keys)
        *out++ = s->expr->eval(cx);
}

// An empty record of the values a key comes to by its cells, to be kept with the rows (KeyValues)
// for the layout's groups: for a key worked out from its row's cells that is not a column as read
// (which is read as it is, and would keep a value for nearly every row); null for any other.
std::shared_ptr<KeyValues> keptValues(const Expr& key, const RowCells& cells, const EvalContext& cx)
{
    if (!cells.usable() || key.op == Expr::Op::Field)
        return nullptr;
    auto kv = std::make_shared<KeyValues>();
    kv->expr = &key;
    kv->formulasVersion = cx.formulas->version();
    kv->tuples = CellTuples(cells.width());
    return kv;
}

// Whether the rows come in the order of the keys, rows of equal keys in the order read (their
// numbers rising, or the numbers readAt gives them): the order a stable sort would give them. One
// row's keys are kept at a time; a key whose cells (RowCells) are those of the row before is not
// worked out again.
bool inKeyOrder(const std::vector<int>& rows, const QList<const ReportSort*>& keys, EvalContext& cx,
                const std::vector<int>* readAt = nullptr)
{
    const auto readNumber = [readAt](int row) { return readAt ? (*readAt)[static_cast<size_t>(row)] : row; };
    std::vector<RowCells> cells;
    std::vector<std::shared_ptr<KeyValues>> kept; // of the keys whose values are kept (KeyValues)
    for (const ReportSort* s : keys) {
        cells.emplace_back(s->expr.get(), *cx.data, *cx.formulas);
        kept.push_back(keptValues(*s->expr, cells.back(), cx));
    }
    std::vector<Value> last(static_cast<size_t>(keys.size())), current(last.size());
    bool inOrder = true;
    for (size_t i = 0; inOrder && i < rows.size(); ++i) {
        cx.row = rows[i];
        for (size_t k = 0; k < cells.size(); ++k) {
            if (cells[k].usable() && cells[k].read(*cx.data, rows[i])) {
                current[k] = last[k];
            } else if (KeyValues* kv = kept[k].get()) {
                const int t = kv->tuples.number(cells[k].cells());
                if (static_cast<size_t>(t) == kv->values.size())
                    kv->values.push_back(keys.at(static_cast<qsizetype>(k))->expr->eval(cx));
                current[k] = kv->values[static_cast<size_t>(t)];
            } else {
                current[k] = keys.at(static_cast<qsizetype>(k))->expr->eval(cx);
            }
        }
        if (i > 0) {
            const int c = compareKeys(keys, last.data(), current.data());
            inOrder = !(c > 0 || (c == 0 && readNumber(rows[i - 1]) > readNumber(rows[i])));
        }
        std::swap(last, current);
    }
    for (std::shared_ptr<KeyValues>& kv : kept)
        if (kv)
            cx.data->keepKeyValues(std::move(kv));
    return inOrder;
}

// Sorts each run of rows of `order` alike in the first key (rankOf(p), the key's number) on the
// later keys, the value of later key k of row p given by valueOf(p, k); rows of equal keys stay in
// the order they come. False where a later key's values in a run are of kinds compared pair by pair
// (valuesOrderable): the run's order would then depend on how it is sorted.
template <typename RankOf, typename ValueOf>
bool orderAlikeRuns(std::vector<int>& order, const RankOf& rankOf, const QList<const ReportSort*>& later,
                    const ValueOf& valueOf)
{
    const auto width = static_cast<size_t>(later.size());
    std::vector<Value> values;
    std::vector<double> scratch;
    std::vector<int> at, sorted;
    // In a run whose values are in one order, two figures that differ are at least a millionth
    // apart: compareValues orders them as they are, and they are compared so directly.
    const auto before = [&](int a, int b) {
        const Value* va = values.data() + static_cast<size_t>(a) * width;
        const Value* vb = values.data() + static_cast<size_t>(b) * width;
        for (size_t k = 0; k < width; ++k) {
            const bool figures = va[k].kind == Value::Kind::Number && vb[k].kind == Value::Kind::Number;
            const int c =
                figures ? (va[k].num > vb[k].num) - (va[k].num < vb[k].num) : compareValues(va[k], vb[k]);
            if (c != 0)
                return (later.at(static_cast<qsizetype>(k))->descending ? -c : c) < 0;
        }
        return false;
    };
    for (size_t first = 0; first < order.size();) {
        size_t end = first + 1;
        while (end < order.size() && rankOf(order[end]) == rankOf(order[first]))
            ++end;
        const size_t count = end - first;
        if (count > 1) {
            values.resize(count * width);
            for (size_t j = 0; j < count; ++j)
                for (size_t k = 0; k < width; ++k)
                    values[j * width + k] = valueOf(order[first + j], k);
            for (size_t k = 0; k < width; ++k)
                if (!valuesOrderable(values.data() + k, count, width, scratch))
                    return false;
            at.resize(count);
            for (size_t j = 0; j < count; ++j)
                at[j] = static_cast<int>(j);
            if (count <= 16) {
                // A few rows, most often: sorted in place, equal ones kept in their order.
                for (size_t j = 1; j < count; ++j) {
                    const int row = at[j];
                    size_t to = j;
                    for (; to > 0 && before(row, at[to - 1]); --to)
                        at[to] = at[to - 1];
                    at[to] = row;
                }
            } else {
                std::stable_sort(at.begin(), at.end(), before);
            }
            sorted.resize(count);
            for (size_t j = 0; j < count; ++j)
                sorted[j] = order[first + static_cast<size_t>(at[j])];
            std::copy(sorted.begin(), sorted.end(), order.begin() + static_cast<std::ptrdiff_t>(first));
        }
        first = end;
    }
    return true;
}

// Puts the kept rows in the order of the keys by numbers rather than values: each key is worked out
// once for the rows that hold the same cells it reads (RowCells), its values are numbered in their
// order (orderRanks), and the rows are sorted on those numbers a key at a time from the last, each
// pass keeping the order the rows come in (a counting sort): the order a stable sort on the values
// gives. Where the first key tells most rows apart (a document's key over its few lines), the rows
// are sorted on it alone and each run of rows alike in it on the later keys' values, so that a later
// key that is a column as read (a line's number) is neither numbered nor ranked over every row.
// False, the rows left as they are, where a key cannot be worked out so or its values are of kinds
// compared pair by pair.
bool orderByRanks(std::vector<int>& kept, const QList<const ReportSort*>& keys, EvalContext& cx)
{
    const RowSet& rs = *cx.data;
    std::vector<RowCells> cells;
    for (const ReportSort* s : keys) {
        cells.emplace_back(s->expr.get(), rs, *cx.formulas);
        if (!cells.back().usable())
            return false;
    }
    const size_t width = cells.size();
    const size_t n = kept.size();
    // A later key that is a column as read cannot fail: it is worked out only where it is needed.
    std::vector<char> deferred(width, 0);
    for (size_t k = 1; k < width; ++k)
        deferred[k] = keys.at(static_cast<qsizetype>(k))->expr->op == Expr::Op::Field ? 1 : 0;
    std::vector<int> tupleOf(n * width);
    std::vector<std::vector<Value>> values(width);
    // Row after row, each key in turn, as the rows are compared: a faulty key fails on its first row.
    std::vector<CellTuples> tuples(width, CellTuples(0));
    const auto numberKeys = [&](bool deferredOnes) {
        for (size_t k = 0; k < width; ++k)
            if ((deferred[k] != 0) == deferredOnes)
                tuples[k] = CellTuples(cells[k].width());
        for (size_t i = 0; i < n; ++i) {
            cx.row = kept[i];
            for (size_t k = 0; k < width; ++k) {
                if ((deferred[k] != 0) != deferredOnes)
                    continue;
                const bool same = cells[k].read(rs, kept[i]);
                const int t = same ? tupleOf[(i - 1) * width + k] : tuples[k].number(cells[k].cells());
                if (static_cast<size_t>(t) == values[k].size())
                    values[k].push_back(keys.at(static_cast<qsizetype>(k))->expr->eval(cx));
                tupleOf[i * width + k] = t;
            }
        }
    };
    numberKeys(false);
    for (size_t k = 0; k < width; ++k)
        if (deferred[k] == 0)
            if (std::shared_ptr<KeyValues> kv =
                    keptValues(*keys.at(static_cast<qsizetype>(k))->expr, cells[k], cx)) {
                kv->tuples = tuples[k];
                kv->values = values[k];
                rs.keepKeyValues(std::move(kv));
            }
    std::vector<std::vector<int>> ranks(width);
    std::vector<int> rankCount(width);
    const auto rankKey = [&](size_t k) {
        std::optional<std::vector<int>> r = orderRanks(values[k]);
        if (!r)
            return false;
        const int count = r->empty() ? 0 : *std::max_element(r->begin(), r->end()) + 1;
        if (keys.at(static_cast<qsizetype>(k))->descending)
            for (int& x : *r)
                x = count - 1 - x;
        ranks[k] = std::move(*r);
        rankCount[k] = count;
        return true;
    };
    std::vector<int> order(n), next(n);
    const auto sortOn = [&](size_t k) {
        const auto rankOf = [&](int p) {
            return ranks[k][static_cast<size_t>(tupleOf[static_cast<size_t>(p) * width + k])];
        };
        std::vector<int> start(static_cast<size_t>(rankCount[k]) + 1, 0);
        for (const int p : order)
            ++start[static_cast<size_t>(rankOf(p)) + 1];
        for (size_t r = 1; r < start.size(); ++r)
            start[r] += start[r - 1];
        for (const int p : order)
            next[static_cast<size_t>(start[static_cast<size_t>(rankOf(p))]++)] = p;
        std::swap(order, next);
    };
    const auto fromStart = [&] {
        for (size_t i = 0; i < n; ++i)
            order[i] = static_cast<int>(i);
    };
    if (!rankKey(0))
        return false;
    // Rows alike in the first key, on average, below which its runs are sorted on their own.
    constexpr size_t kFewAlike = 8;
    bool sorted = false;
    if (width > 1 && static_cast<size_t>(rankCount[0]) * kFewAlike >= n) {
        fromStart();
        sortOn(0);
        const auto rankOf = [&](int p) {
            return ranks[0][static_cast<size_t>(tupleOf[static_cast<size_t>(p) * width])];
        };
        const auto valueOf = [&](int p, size_t k) {
            const size_t key = k + 1;
            if (deferred[key] == 0)
                return values[key][static_cast<size_t>(tupleOf[static_cast<size_t>(p) * width + key])];
            cx.row = kept[static_cast<size_t>(p)];
            return keys.at(static_cast<qsizetype>(key))->expr->eval(cx);
        };
        sorted = orderAlikeRuns(order, rankOf, keys.mid(1), valueOf);
    }
    if (!sorted) {
        if (std::find(deferred.begin(), deferred.end(), 1) != deferred.end())
            numberKeys(true);
        for (size_t k = 1; k < width; ++k)
            if (!rankKey(k))
                return false;
        fromStart();
        for (size_t k = width; k-- > 0;)
            sortOn(k);
    }
    for (size_t i = 0; i < n; ++i)
        next[i] = kept[static_cast<size_t>(order[i])];
    kept = std::move(next);
    return true;
}

// The kept rows (rising numbers below rowCount) in the order `likely` gives them, each once; fewer
// when it leaves some out.
std::vector<int> keptInOrder(const std::vector<int>& kept, const std::vector<int>& likely, int rowCount)
{
    std::vector<char> isKept(static_cast<size_t>(rowCount), 0);
    for (int r : kept)
        isKept[static_cast<size_t>(r)] = 1;
    std::vector<int> out;
    out.reserve(kept.size());
    for (int r : likely)
        if (r >= 0 && r < rowCount && isKept[static_cast<size_t>(r)]) {
            isKept[static_cast<size_t>(r)] = 0;
            out.push_back(r);
        }
    return out;
}

// The rows stored out of the order read (readAt: each stored row's number in it) put in it.
void putInReadOrder(std::vector<int>& kept, const std::vector<int>& readAt)
{
    std::vector<int> stored(readAt.size(), -1); // by number read: its row stored
    for (const int r : kept)
        stored[static_cast<size_t>(readAt[static_cast<size_t>(r)])] = r;
    kept.clear();
    for (const int r : stored)
        if (r >= 0)
            kept.push_back(r);
}

} // namespace

void orderRows(std::vector<int>& kept, QList<const ReportSort*> keys, EvalContext& cx,
               const std::vector<int>* likely, const std::vector<int>* readAt)
{
    const RowSet& rs = *cx.data;
    if (!kept.empty()) {
        cx.row = kept.front();
        keys.removeIf([&](const ReportSort* s) {
            if (!s->expr->sameInEveryRow(rs, cx.formulas))
                return false;
            s->expr->eval(cx);
            return true;
        });
    }
    // Rows stored in the order they likely print in are most often found in it; else they are
    // ordered from the order read, as any others.
    if (readAt) {
        if (!keys.isEmpty() && inKeyOrder(kept, keys, cx, readAt))
            return;
        putInReadOrder(kept, *readAt);
    }
    if (keys.isEmpty())
        return;
    const Expr& first = *keys.front()->expr;
    if (!keys.front()->descending && first.op == Expr::Op::Field && first.index >= 0 &&
        first.index == rs.risingColumn())
        return;
    if (inKeyOrder(kept, keys, cx))
        return;
    if (likely) {
        std::vector<int> rows = keptInOrder(kept, *likely, rs.size());
        if (rows.size() == kept.size() && inKeyOrder(rows, keys, cx)) {
            kept = std::move(rows);
            return;
        }
    }
    if (orderByRanks(kept, keys, cx))
        return;
    // The keys of every row one after another: a row's are not an allocation of their own.
    const size_t width = static_cast<size_t>(keys.size());
    std::vector<Value> keyValues(kept.size() * width);
    for (size_t i = 0; i < kept.size(); ++i)
        evalKeys(keys, cx, kept[i], keyValues.data() + i * width);
    std::vector<int> positions(kept.size());
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = static_cast<int>(i);
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        return compareKeys(keys, keyValues.data() + static_cast<size_t>(a) * width,
                           keyValues.data() + static_cast<size_t>(b) * width) < 0;
    });
    std::vector<int> sorted;
    sorted.reserve(kept.size());
    for (int p : positions)
        sorted.push_back(kept[static_cast<size_t>(p)]);
    kept = std::move(sorted);
}

} // namespace Printing
