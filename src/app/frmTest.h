// "Test": a window of a date box, a text box, four labels and "&Ok". Opening it shows the About
// window in its place (it hides itself); its "&Ok" does nothing.
#pragma once

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class frmTest : public QWidget
{
    Q_OBJECT
public:
    explicit frmTest(QWidget* parent = nullptr);

    QDateEdit* dtpDate = nullptr;
    QLineEdit* txtTest = nullptr;
    QPushButton* cmdOk = nullptr;
    QLabel* lblOp = nullptr;
    QLabel* lblIsu = nullptr;
    QLabel* lblRct = nullptr;
    QLabel* lblValue = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_loaded = false;
};
