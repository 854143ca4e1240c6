// The statement on screen (FrmPNL, FrmBS): the lines of StatementScreen. Enter (or a double
// click) on a line offers the group or account of each of its sides in a small list; Enter there
// opens the accounts drill-down on it. Esc hides that list, and closes the window when it is
// not shown. The window keeps the rows it was given.
#pragma once

#include "StatementScreen.h"

#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class StatementListWindow : public QWidget
{
    Q_OBJECT
public:
    QSize sizeHint() const override { return m_size; }

    // Opens the drill-down on a choice; the accounts drill-down window unless a test puts
    // another in its place.
    using Drill = std::function<void(const StatementScreen::Choice&)>;
    void setDrill(Drill drill) { m_drill = std::move(drill); }

protected:
    StatementListWindow(StatementScreen::Kind kind, const QList<StatementBuild::Row>& rows,
                        const QString& heading, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lineChosen(QTreeWidgetItem* item);
    void nameChosen();

    QLabel* lblHdng = nullptr;
    QTreeWidget* LvwPNL = nullptr;
    QListWidget* lstAct = nullptr;
    QPushButton* cmdClose = nullptr;
    QList<StatementScreen::Choice> m_choices;
    Drill m_drill;
    QSize m_size;
};
