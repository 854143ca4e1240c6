// What the windows of the two rate reports share (the price list RptPrdPrice and the purchase
// rates rptPrdPurRate): the destination box, its options in a row and the file name taken only
// when File is chosen, the progress bar under it that shows while the rows are filled, and the
// output the user chose. A window inherits it, as it would a designer form's Ui class, so that
// the controls keep their names on the window.
#pragma once

#include <QString>
#include <optional>

namespace Printing {
class ReportOutputBox;
}
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QVBoxLayout;
class QWidget;

struct RateReportControls
{
    Printing::ReportOutputBox* outputBox = nullptr; // "Frame2"
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QProgressBar* PrgBar1 = nullptr; // hidden until the rows are filled

    // Adds the box, its options left to right in order (S screen, P printer, F file), and the
    // bar below it to the window's layout.
    void addDestination(QWidget* window, QVBoxLayout* layout, const QString& order);

    struct Output
    {
        int destination = 0; // 0 window, 1 printer, 2 file
        QString file;        // the file in the program's folder
    };
    // What was chosen; nothing when File is chosen without a name (the window tells the user).
    std::optional<Output> chosenOutput() const;
};
