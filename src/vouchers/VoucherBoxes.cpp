#include "VoucherBoxes.h"

#include "FormLayout.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace VoucherBoxes {

const QString& errorTitle()
{
    static const QString title = QStringLiteral("Informative message");
    return title;
}

QComboBox* nameList(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), box->lineEdit()));
    return box;
}

QDateEdit* dateBox(const QString& name, QWidget* parent)
{
    auto* d = FormLayout::makeDateEdit(parent, name, QDate::currentDate());
    return d;
}

void showName(QComboBox* box, const QString& name)
{
    const int at = name.isEmpty() ? -1 : box->findText(name, Qt::MatchFixedString);
    box->setCurrentIndex(at);
    box->setEditText(name);
}

void fillNames(QComboBox* box, const QStringList& names)
{
    box->clear();
    box->addItems(names);
    box->setEditText(QString());
}

} // namespace VoucherBoxes
