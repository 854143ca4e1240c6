// "Form1": an empty window 9400 by 7260 twips at 2500 twips from the left, on the top edge.
#pragma once

#include <QWidget>

class frmWallPaper : public QWidget
{
    Q_OBJECT
public:
    explicit frmWallPaper(QWidget* parent = nullptr);
};
