// The window that names the five parts of a product name (the company's PrdCaption row). The
// captions are read again each time the window is brought back from another window of the
// program; one save per opening.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

class QLineEdit;
class QMdiSubWindow;
class QPushButton;

class frmPrdCap : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrdCap(QWidget* parent = nullptr);

    void showCaptions(); // fills the boxes from the table (a second row of the company goes)
    bool save();         // true when the captions were written

    std::array<QLineEdit*, 5> txtCap{};
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void followActivation();

    QPointer<QMdiSubWindow> m_sub;        // the frame inside the main window, when there is one
    QPointer<QMdiSubWindow> m_lastActive; // the window of the main window active before
};
