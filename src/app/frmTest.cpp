#include "frmTest.h"

#include "FormButtons.h"
#include "FormLayout.h"
#include "LibFun01Keys.h"
#include "WindowHost.h"

#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

frmTest::frmTest(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTest"));
    setWindowTitle(QStringLiteral("Test"));
    dtpDate = FormLayout::makeDateEdit(this, QStringLiteral("dtpDate"), QDate::currentDate());
    txtTest = new QLineEdit(this);
    txtTest->setObjectName(QStringLiteral("txtTest"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(dtpDate, 0, 0);
    grid->addWidget(txtTest, 0, 1);
    int column = 0;
    for (QLabel** label : {&lblOp, &lblIsu, &lblRct, &lblValue}) {
        *label = new QLabel(this);
        grid->addWidget(*label, 1, column++);
    }
    lblOp->setObjectName(QStringLiteral("lblOp"));
    lblIsu->setObjectName(QStringLiteral("lblIsu"));
    lblRct->setObjectName(QStringLiteral("lblRct"));
    lblValue->setObjectName(QStringLiteral("lblValue"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    grid->addWidget(cmdOk, 2, 1);
    LibFun01::InstallFormKeys(this);
}

void frmTest::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    // The window gives way to the About window: its frame (a child window's, when it has one) is
    // hidden once it has been shown.
    QWidget* frame = parentWidget() && parentWidget()->inherits("QMdiSubWindow") ? parentWidget() : this;
    const QPointer<QWidget> hidden(frame);
    QTimer::singleShot(0, frame, [hidden] {
        if (hidden)
            hidden->hide();
    });
    WindowHost::openForm(FormRequest{.formName = QStringLiteral("frmAbout")});
}
