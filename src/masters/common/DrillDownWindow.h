// The frame of a drill-down window: a path of bold labels along the top, one list on show at a
// time from a stack of lists (each a level), a month chart beside the lists, a status line, the
// printing mode and the Print / Close buttons. Enter (or a double click) on a list's line calls
// the window's chosen(), Esc on a list its back(); Print lists the list on show under its print
// title. The product and the accounts drill-downs are made on it; each builds its own levels.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class MonthBars;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class DrillDownWindow : public QWidget
{
    Q_OBJECT
public:
    // The list on show.
    QTreeWidget* currentList() const;

    // Opens the document behind a line of the last level (a stock or accounts posting's first id
    // and its document kind); the window sets its own, a test may put another in its place.
    using OpenDocument = std::function<void(qint64 firstId, int docId)>;
    void setOpenDocument(OpenDocument open) { m_open = std::move(open); }

protected:
    // Which printing mode comes first in the box (and in the tab order).
    enum class ModeOrder { TextFirst, GraphicsFirst };

    DrillDownWindow(const QString& name, const QString& title, QWidget* parent);

    // The next caption and its bold value label `name` along the path, left to right.
    QLabel* addPathLabel(const QString& caption, const QString& name);
    // A level's list: headers, widths in twips (0 hides the column), the columns whose header is
    // right-aligned. Enter and Esc on it go to chosen() and back().
    QTreeWidget* makeList(const QString& name, const QStringList& headers, const QList<int>& twips,
                          const QList<int>& right);
    // Puts the lists made in their stack and builds the rest of the window; called once, after
    // the path labels and the lists.
    void finishFrame(const QList<QTreeWidget*>& lists, ModeOrder order);

    // Shows a list with its first line current (when none is) and the focus in it.
    void showList(QTreeWidget* list);
    // The heading Print gives the list.
    static void setPrintTitle(QTreeWidget* list, const QString& heading);
    // A line whose columns 1 to lastRight are right-aligned.
    static QTreeWidgetItem* rightAlignedItem(const QStringList& texts, int lastRight);

    virtual void chosen(QTreeWidget* list, QTreeWidgetItem* item) = 0;
    virtual void back(QTreeWidget* list) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

    MonthBars* chrt = nullptr;
    QLabel* PicMsg = nullptr;
    OpenDocument m_open;

private:
    void print();

    QGridLayout* m_path = nullptr;
    int m_pathColumns = 0;
    QStackedWidget* m_lists = nullptr;
    QRadioButton* optText = nullptr;
    QRadioButton* optWin = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
};
