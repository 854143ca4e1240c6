#include "frmCopy.h"

#include "Dialogs.h"
#include "DocumentSearch.h"
#include "FormButtons.h"
#include "LibErrorBoxes.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCopy::frmCopy(const QSqlDatabase& cnYear, int companyId, int yearId, QWidget* parent)
    : QDialog(parent), m_cnYear(cnYear), m_companyId(companyId), m_yearId(yearId)
{
    setObjectName(QStringLiteral("frmCopy"));
    setWindowTitle(QStringLiteral("Copy Voucher"));
    cmbVchr = new QComboBox(this);
    cmbVchr->setObjectName(QStringLiteral("cmbVchr"));
    cmbVchr->addItem(QStringLiteral("Purchae voucher"), 8);
    cmbVchr->addItem(QStringLiteral("Sales Invoice"), 7);
    cmbVchr->addItem(QStringLiteral("Proforma Invoice"), 221);
    cmbVchr->setCurrentIndex(-1);
    txtDocNo = new QLineEdit(this);
    txtDocNo->setObjectName(QStringLiteral("txtDocNo"));
    cmdCopy = FormButtons::make(QStringLiteral("C&opy"), QStringLiteral("cmdCopy"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    connect(cmdCopy, &QPushButton::clicked, this, &frmCopy::pressCopy);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Voucher type"), cmbVchr);
    form->addRow(QStringLiteral("Voucher number"), txtDocNo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(FormButtons::row({cmdCopy, cmdClose}));
    LibFun01::InstallFormKeys(this);
}

void frmCopy::pressCopy()
{
    if (cmbVchr->currentIndex() < 0) {
        Msg::show(QStringLiteral("Please select voucher type."), Msg::Icon::Information,
                  QStringLiteral("Help message"));
        return;
    }
    const int docId = cmbVchr->currentData().toInt();
    qint64 id = 0;
    try {
        id = DocumentSearch::findByNumber(m_cnYear, docId, m_companyId, m_yearId, txtDocNo->text());
    } catch (const db::DbError& e) {
        LibErrorBoxes::noticeBox(QStringLiteral("Copying ") + txtDocNo->text() + QLatin1Char(' '), e);
        return;
    }
    if (id <= 0) {
        Msg::show(QStringLiteral("Now found this voucher."), Msg::Icon::Information,
                  QStringLiteral("Help message"));
        return;
    }
    m_choice = {id, docId};
    accept();
}

frmCopy::Choice frmCopy::choose(const QSqlDatabase& cnYear, int companyId, int yearId, QWidget* parent)
{
    frmCopy d(cnYear, companyId, yearId, parent);
    if (Dialogs::exec(d) != QDialog::Accepted)
        return {};
    return d.m_choice;
}
