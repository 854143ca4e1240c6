// "Whats New in 1.2": the release notes of this version.
#pragma once

#include <QString>
#include <QWidget>

class frmWhatsNew12 : public QWidget
{
    Q_OBJECT
public:
    explicit frmWhatsNew12(QWidget* parent = nullptr);
    static QString releaseNotes();
};
