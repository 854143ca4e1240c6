// Line breaking of a wrapped field, word by word with the words' measured widths.
#include "LineBreaker.h"

namespace Printing {

QStringList ReportLineBreaker::lines(const QString& text, const QFont& font, double widthMm, double* lineMm)
{
    Measure& m = measure(font);
    const QFontMetricsF& fm = *m.fm;
    *lineMm = fm.lineSpacing() / kDpi * 25.4;
    // A little room, so a line measured to the edge is not cut by another device's rounding
    // (words are measured one by one, without the kerning between them).
    const double width = widthMm * 0.97 / 25.4 * kDpi;
    const double space = fm.horizontalAdvance(u' ');
    QStringList out;
    for (const QString& para : text.split(u'\n')) {
        QString line;
        double lineWidth = 0;
        for (const QString& word : para.split(u' ')) {
            const double w = m.width(word);
            const double candidate = line.isEmpty() ? w : lineWidth + space + w;
            if (candidate <= width) {
                line = line.isEmpty() ? word : line + u' ' + word;
                lineWidth = candidate;
                continue;
            }
            if (!line.isEmpty())
                out << line;
            line = word;
            lineWidth = w;
            // A word wider than the column is broken where it reaches the edge.
            while (line.size() > 1 && lineWidth > width) {
                int fit = 1;
                while (fit < line.size() && fm.horizontalAdvance(line.left(fit + 1)) <= width)
                    ++fit;
                out << line.left(fit);
                line = line.mid(fit);
                lineWidth = fm.horizontalAdvance(line);
            }
        }
        out << line;
    }
    return out;
}

} // namespace Printing
