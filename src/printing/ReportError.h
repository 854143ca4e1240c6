// The one error type of the report layer: a bad template, a malformed formula, a missing file,
// a destination that cannot be written. Callers catch it and show it in their own words.
#pragma once

#include <QString>
#include <stdexcept>

namespace Printing {

class ReportError : public std::runtime_error
{
public:
    // Numbers the print dialogs test for.
    static constexpr int kFileMissing = 20507; // the template file does not exist
    static constexpr int kFormula = 20515;     // a selection or template formula is malformed
    static constexpr int kTemplate = 20520;    // the template file is malformed
    static constexpr int kData = 20530;        // a table or column the template needs is missing
    static constexpr int kDestination = 20540; // the output file or printer cannot be written
    static constexpr int kCancelled = 20545;   // the user stopped a long report

    ReportError(const QString& description, int number);

    const QString& description() const { return m_description; }
    int number() const { return m_number; }
    QString source() const { return QStringLiteral("Report engine"); }

private:
    QString m_description;
    int m_number;
};

} // namespace Printing
