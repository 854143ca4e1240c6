// The list windows of the registers that show their rows on the screen rather than through a
// template (the sales-and-return list, the consignee and shops-visited lists): two heading lines,
// the list, a frame of the two print modes, "&Print" and "&Close" (Esc). Print sends the list
// through the shared list printing with the headings the list's Tag holds. Each form declares
// its names, captions and size; its parameter window builds the rows.
#pragma once

#include "RegisterWindowParts.h"
#include "mdlVMWLvwPrnt.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QDateEdit;
class QProgressBar;
class QVBoxLayout;
class WorkProgress;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class RegisterListWindow : public QWidget
{
    Q_OBJECT
public:
    struct Control
    {
        const char* name;
        const char* caption;
    };
    struct Declaration
    {
        const char* name;
        const char* caption;
        int widthTwips;
        int heightTwips;
        const char* list;  // the list's object name
        const char* head1; // the heading labels' object names
        const char* head2;
        const char* modeFrame; // the print modes' frame
        Control textMode;
        Control graphicsMode;
        Control print;
    };

    QLabel* head1 = nullptr;
    QLabel* head2 = nullptr;
    QTreeWidget* list = nullptr;
    QRadioButton* optText = nullptr;
    QRadioButton* optGraphics = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

    // Shows the two heading lines, the columns and the rows: the widths in twips, right-aligned
    // columns, a column of width 0 hidden, rows marked bold (the totals) blue and bold. `printed`
    // are the heading lines the print puts above the list (the list's Tag while it prints; the
    // list keeps "NOENTER" there otherwise, so Enter stays the list's own).
    void fill(const QString& heading1, const QString& heading2,
              const QList<mdlVMWLvwPrnt::ListColumn>& columns, const QList<mdlVMWLvwPrnt::ListRow>& rows,
              const QStringList& printed);
    // What the print sends: the list as it shows, under its printed headings.
    mdlVMWLvwPrnt::ListData listing() const;

    // What the options windows of these lists share: the period row ("dd-MMM-yyyy", from the
    // year's first day to the default report date; not pulled into the year), the progress bar
    // and "&Ok" / "&Close" below the window's own boxes (`finishOptions`, with the keyboard's
    // first stop); a refusal of Ok (the message with no caption, the focus where the fault is);
    // and Ok once its checks passed: the list still open comes forward as it was; else the rows
    // are built under the bar (a failure in the report kit's error box) and `make` shows them in
    // a new list window, kept in `current`.
    struct OptionsTail
    {
        QDateEdit* from = nullptr;   // DTPFrDt
        QDateEdit* to = nullptr;     // DTPToDt
        QProgressBar* bar = nullptr; // PgbPro
    };
    static OptionsTail finishOptions(QWidget* options, QVBoxLayout* layout, const std::function<void()>& ok,
                                     QWidget* first);
    static void refuse(const char* text, QWidget* focus);
    static void
    openOnce(QPointer<RegisterListWindow>& current, QWidget* options, QProgressBar* bar,
             const std::function<QList<mdlVMWLvwPrnt::ListRow>(WorkProgress&)>& build,
             const std::function<RegisterListWindow*(const QList<mdlVMWLvwPrnt::ListRow>&)>& make);

protected:
    RegisterListWindow(const Declaration& d, QWidget* parent);

private:
    void print();

    QString m_headings;
};
