/*
 * Holds the consignee list window's names and captions in one constant and passes it to the
 * RegisterListWindow base, adding no behaviour of its own.
 */
#include "frmConsignee.h"

namespace {

const RegisterListWindow::Declaration kFrmConsignee{
    "frmConsignee",
    "Consignee Report",
    11100,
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

frmConsignee::frmConsignee(QWidget* parent) : RegisterListWindow(kFrmConsignee, parent) {}
