// The "Products" and "Parties" frames of the product-wise register of several choices: every
// product, the products picked through "&Advance ..." (the multiple product search; each search
// adds to the list, which the window keeps while it is open), a main group and sub group, or one
// product; every party or one. The report type list sits in the products frame.
#pragma once

#include "RegisterRun.h"

#include <QGroupBox>

class QComboBox;
class QPushButton;
class QRadioButton;

class RegisterProductChoice : public QObject
{
    Q_OBJECT
public:
    // Builds both frames as children of `window`; `reportType` (its frame) is put in the products frame.
    RegisterProductChoice(QWidget* window, QWidget* reportType);

    QGroupBox* products() const { return m_products; }
    QGroupBox* parties() const { return m_parties; }

    // Copies the choices into a run's choice.
    void fill(RegisterRun::Choice& c) const;
    // The products picked so far ("12,15,15,20").
    const QString& picked() const { return m_picked; }
    // What "&Advance ..." does with the ids a search returns.
    void addPicked(const QList<qint64>& ids);
    // True when a typed product or party name has not been accepted (its box says so).
    bool unresolvedName();

private:
    void modeChanged();
    void fillSubGroups();

    QString m_picked;
    QGroupBox* m_products = nullptr;
    QGroupBox* m_parties = nullptr;
    QRadioButton* OptAll = nullptr;
    QRadioButton* OptSelected = nullptr;
    QRadioButton* optMnGrp = nullptr;
    QRadioButton* optOneProduct = nullptr;
    QPushButton* CmdAdvance = nullptr;
    QComboBox* cmbMnGrp = nullptr;
    QComboBox* cmbGrp = nullptr;
    QComboBox* CmbSelected = nullptr;
    QRadioButton* optAllprty = nullptr;
    QRadioButton* optSelectedPrty = nullptr;
    QComboBox* cmbPrtySelected = nullptr;
};
