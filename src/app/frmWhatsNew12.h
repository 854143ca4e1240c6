// The shell's small windows: About, the release notes and the wait notice of the backup and
// restore windows.
#pragma once

#include <QWidget>

class frmAbout : public QWidget
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
};

class frmWhatsNew12 : public QWidget
{
    Q_OBJECT
public:
    explicit frmWhatsNew12(QWidget* parent = nullptr);
    static QString releaseNotes();
};

class frmMsg : public QWidget
{
    Q_OBJECT
public:
    explicit frmMsg(QWidget* parent = nullptr);
};
