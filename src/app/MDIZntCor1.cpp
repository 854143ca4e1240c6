#include "MDIZntCor1.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

MDIZntCor1::MDIZntCor1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIZntCor1"));
    setWindowTitle(QStringLiteral("Zentavo"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);

    m_company = new QLabel(this);
    m_company->setObjectName(QStringLiteral("sbCompany"));
    m_period = new QLabel(this);
    m_period->setObjectName(QStringLiteral("sbPeriod"));
    statusBar()->addWidget(m_company, 1);
    statusBar()->addWidget(m_period);

    buildMenus();
    resize(1024, 720);
}

void MDIZntCor1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QToolBar* tools = addToolBar(QStringLiteral("Toolbar"));
    tools->setObjectName(QStringLiteral("Toolbar1"));
    tools->setMovable(false);
}

void MDIZntCor1::showCompanyStatus(const QString& company, const QString& period)
{
    m_company->setText(company);
    m_period->setText(period);
}
