// The help window of a window: its caption, one text of lines and an "&Ok" button (Enter or Esc)
// that closes it. It opens beside the window it helps, which it leaves usable; a second request
// brings the open one to the front rather than open another.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class frmHelp : public QDialog
{
    Q_OBJECT
public:
    frmHelp(const QString& caption, const QString& text, QWidget* owner);

    QLabel* lblHelp = nullptr;
    QPushButton* cmdOk = nullptr;

    // The owner's help window, opened or brought up.
    static frmHelp* showFor(QWidget* owner, const QString& caption, const QString& text);
};
