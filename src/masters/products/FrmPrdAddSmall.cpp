/*
 * Selects the reduced variant of the base dialog under its own object name.
 */
#include "FrmPrdAddSmall.h"

FrmPrdAddSmall::FrmPrdAddSmall(PrdMasterLink& link, QWidget* parent)
    : FrmProductAddMaster(link, Variant::Reduced, parent)
{
    setObjectName(QStringLiteral("FrmPrdAddSmall"));
}
