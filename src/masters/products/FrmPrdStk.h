// The quick stock window "Product Stock": one product's stock on a date with its levels, location,
// tax and sale rates (PrdQuickStock). The product is typed by code or by name; the other box
// follows when the box is left.
#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmPrdStk : public QWidget
{
    Q_OBJECT
public:
    explicit FrmPrdStk(QWidget* parent = nullptr);
    // False when the company has no product: the message was shown and the window closes.
    bool loaded() const { return m_loaded; }

    // The box checks as leaving them runs them; false when the text was refused.
    bool checkCode();
    bool checkName();
    void show_();

private:
    void clearFigures();

    bool m_loaded = false;
    // The texts of the two boxes as last checked (or filled from the other box): leaving a box
    // whose text has not changed checks nothing and keeps the figures shown.
    QString m_checkedCode;
    QString m_checkedName;
    QLineEdit* TxtPrdCode = nullptr;
    QComboBox* CboPrd = nullptr;
    QDateEdit* dtpDate = nullptr;
    QList<QLabel*> m_figures; // LblStk .. lblSRateE
    QPushButton* CmdShow = nullptr;
    QPushButton* CmdClose = nullptr;
};
