// The main window: menus, toolbar and status bar around the area where forms open.
#pragma once

#include <QMainWindow>

class QMdiArea;
class QLabel;

class MDIZntCor1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit MDIZntCor1(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return m_mdi; }

    // Shows the open company and year period in the status bar.
    void showCompanyStatus(const QString& company, const QString& period);

private:
    void buildMenus();

    QMdiArea* m_mdi = nullptr;
    QLabel* m_company = nullptr;
    QLabel* m_period = nullptr;
};
