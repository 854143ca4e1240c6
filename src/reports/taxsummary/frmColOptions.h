// "Customize Coloumns": which columns the standard tax summary shows, for the company and year.
// The boxes start from the stored choice; DocDate and Doc No are always chosen; the party's bill
// number is offered for a purchase summary only (and then always chosen). Ok replaces the stored
// row; closing the dialog keeps it.
#pragma once

#include "TaxSummary.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

class frmColOptions : public QDialog
{
    Q_OBJECT
public:
    // `strReport` "Purchase" for a purchase summary, else empty.
    explicit frmColOptions(const QString& strReport, QWidget* parent = nullptr);

    QCheckBox* box(int column) const { return m_boxes.at(static_cast<std::size_t>(column)); }
    QCheckBox* ChkAll = nullptr;
    QPushButton* cmdOk = nullptr;

private:
    void save();

    std::array<QCheckBox*, TaxSummary::kColumnCount> m_boxes{};
};
