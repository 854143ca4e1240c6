// The frame both tax summary result windows share: the bold heading, the list of bills, "Print
// Mode" (Text Mode (A4) chosen, or Window Mode, which enables "Paper Mode"), "&Print" and "&Ok"
// (Esc). Print sends the list as text or through the printer. Each window fills the list itself.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class TaxListWindow : public QWidget
{
    Q_OBJECT
public:
    QLabel* lblHd = nullptr;
    QTreeWidget* lvwsales = nullptr;
    QGroupBox* frPrMode = nullptr;
    QRadioButton* optText = nullptr;
    QRadioButton* optWinMode = nullptr;
    QGroupBox* frPaperMode = nullptr;
    QRadioButton* optPortate = nullptr;
    QRadioButton* optLandscape = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOk = nullptr;

    // Twips (1/1440 inch) as pixels at 96 dots to the inch; the list print reads the widths back.
    static int pixels(int twips);
    // Makes a cell of a row bold.
    void bold(QTreeWidgetItem* item, int column) const;

protected:
    // A window of the object name and heading, sized in twips.
    TaxListWindow(const QString& name, const QString& heading, int widthTwips, int heightTwips,
                  QWidget* parent);

private:
    void print();
};
