// The small cash and bank book dialogs the main window keeps beside the full books: "Cash Book"
// (frmCashBook) and "Bank Book" (frmBankBook) hold a period and a destination only, their Ok runs
// nothing; the older cash book (frmRptCashBook) prints its period through the template
// cashbook.rpt, which the program does not ship, so its Ok tells that the file is missing.
#pragma once

#include <QWidget>

class QDateEdit;
class QPushButton;

namespace Printing {
class ReportOutputBox;
}

namespace CashBookDialogs {

// The report template of the older cash book.
inline constexpr QLatin1StringView kTemplate = QLatin1StringView("cashbook.rpt");

// "Following file is missing." and the path the program looks for a missing template at.
QString missingTemplateText(const QString& name);

} // namespace CashBookDialogs

class CashBookDialog : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Cash, Bank, OlderCash };
    explicit CashBookDialog(Kind kind, QWidget* parent = nullptr);

    QDateEdit* from = nullptr;
    QDateEdit* to = nullptr;
    Printing::ReportOutputBox* output = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void accept();

    Kind m_kind;
};
