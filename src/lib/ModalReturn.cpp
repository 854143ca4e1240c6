#include "ModalReturn.h"

#include <QApplication>

ModalReturn::ModalReturn() : m_before(QApplication::activeWindow()) {}

ModalReturn::~ModalReturn()
{
    if (m_before && m_before->isVisible() && !m_before->isMinimized())
        m_before->activateWindow();
}
