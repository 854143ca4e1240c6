// "Document Print Format Definition": per document, the report template and the text layout
// the company prints it with, and the heading of the template. PrintFormats does the work.
#pragma once

#include "PrintFormats.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmPrntFrmt : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrntFrmt(QWidget* parent = nullptr);

private:
    void documentChosen();
    void graphicsChosen();
    void save();

    QListWidget* lstPrnt = nullptr;
    QComboBox* cboPrnt = nullptr;
    QLineEdit* txtPrnt = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtNewName = nullptr;
    QComboBox* cboText = nullptr;
    QPushButton* cmdsave = nullptr;
    QPushButton* cmdclose = nullptr;
    QList<PrintFormats::Document> m_documents;
    QList<PrintFormats::Format> m_graphics;
    QList<PrintFormats::Format> m_text;
};
