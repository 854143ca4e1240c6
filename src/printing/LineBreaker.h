// Breaking the text of a wrapped field into the lines that fit its width.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace Printing {

// Line breaking of a wrapped field: measured with the font at a fine resolution, so the lines
// fit the printer and the PDF alike.
class ReportLineBreaker
{
public:
    ReportLineBreaker() : m_device(8, 8, QImage::Format_RGB32)
    {
        m_device.setDotsPerMeterX(qRound(kDpi / 0.0254));
        m_device.setDotsPerMeterY(qRound(kDpi / 0.0254));
    }

    // The lines of text in a column width mm wide; line breaks in the text are kept.
    QStringList lines(const QString& text, const QFont& font, double widthMm, double* lineMm);

private:
    // A font's metrics and the widths of the words measured with it (narrations repeat words).
    struct Measure
    {
        std::unique_ptr<QFontMetricsF> fm;
        QHash<QString, double> words;
        double width(const QString& word)
        {
            auto it = words.constFind(word);
            if (it != words.constEnd())
                return *it;
            if (words.size() > 50000)
                words.clear();
            return words.insert(word, fm->horizontalAdvance(word)).value();
        }
    };

    Measure& measure(const QFont& font)
    {
        const QString key = font.key();
        auto it = m_metrics.find(key);
        if (it == m_metrics.end())
            it = m_metrics.emplace(key, Measure{std::make_unique<QFontMetricsF>(font, &m_device), {}}).first;
        return it->second;
    }

    static constexpr double kDpi = 1200.0;
    QImage m_device;
    std::map<QString, Measure> m_metrics;
};

} // namespace Printing
