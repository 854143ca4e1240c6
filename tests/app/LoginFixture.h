// A company open for login tests: system and security files in a fresh folder, the globals
// pointing at them, and a main window with a small menu tree named as the real one is.
#pragma once

#include "Globals.h"
#include "TestDb.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <memory>

class LoginFixture
{
public:
    LoginFixture();
    ~LoginFixture();

    // Adds a user of company 1 with a password (hashed) and returns its id.
    int addUser(const QString& name, const QString& password, int companyId = 1);
    void grant(int userId, const QString& menuName,
               const QString& secCd = QStringLiteral("Zentavo Core 1.2"));

    QAction* action(const QString& name) const;
    QToolBar* toolbar() const;

    TestDb files;
    std::unique_ptr<QMainWindow> window;
};
