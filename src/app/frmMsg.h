// The wait notice that the backup and restore windows show while they work.
#pragma once

#include <QWidget>

class frmMsg : public QWidget
{
    Q_OBJECT
public:
    explicit frmMsg(QWidget* parent = nullptr);
    void setText(const QString& text);
};
