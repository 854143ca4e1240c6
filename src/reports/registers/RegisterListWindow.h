// The list windows of the registers that show their rows on the screen rather than through a
// template (the sales-and-return list, the consignee and shops-visited lists): two heading lines,
// the list, a frame of the two print modes, "&Print" and "&Close" (Esc). Print sends the list
// through the shared list printing with the headings the list's Tag holds. Each form declares
// its names, captions and size; its parameter window builds the rows.
#pragma once

#include "mdlVMWLvwPrnt.h"

#include <QWidget>

class QLabel;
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
    void fill(const QString& heading1, const QString& heading2, const QList<mdlVMWLvwPrnt::ListColumn>& columns,
              const QList<mdlVMWLvwPrnt::ListRow>& rows, const QStringList& printed);
    // What the print sends: the list as it shows, under its printed headings.
    mdlVMWLvwPrnt::ListData listing() const;

protected:
    RegisterListWindow(const Declaration& d, QWidget* parent);

private:
    void print();

    QString m_headings;
};
