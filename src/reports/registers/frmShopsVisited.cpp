/*
 * Holds the shops-visited list window's names and captions in one constant and passes it to the
 * RegisterListWindow base, adding no behaviour.
 */
#include "frmShopsVisited.h"

namespace {

const RegisterListWindow::Declaration kFrmShopsVisited{
    "frmShopsVisited",
    "Shops Visited",
    10000,
    7000,
    "lvwName",
    "lblHead1",
    "lblHead2",
    "Print Options",
    {"OptTxtMode", "Text Mode"},
    {"OptGrphMode", "Graphics Mode"},
    {"cmdPrint", "&Print"},
};

} // namespace

frmShopsVisited::frmShopsVisited(QWidget* parent) : RegisterListWindow(kFrmShopsVisited, parent) {}
