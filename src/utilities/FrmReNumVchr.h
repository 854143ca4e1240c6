// The renumbering window: a kind of document or voucher picked and its prefixes listed, then the
// picked prefix's series (merged with the new prefix's, when that exists) numbered again from the
// start number.
#pragma once

#include "Renumber.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class FrmReNumVchr : public QWidget
{
    Q_OBJECT
public:
    FrmReNumVchr(const YearEnd::OpenYear& open, const QSqlDatabase& catalogue, QWidget* parent = nullptr);

    QComboBox* cboDocSP = nullptr;
    QComboBox* cboDocFile1 = nullptr;
    QPushButton* cmdShowSp = nullptr;
    QPushButton* cmdShowFile1 = nullptr;
    QListWidget* lstPref = nullptr;
    QLineEdit* txtNewPref = nullptr;
    QLineEdit* txtDocNo = nullptr;
    QPushButton* cmdReNum = nullptr;
    QPushButton* cmdClose = nullptr;

    void showPrefixes(Renumber::Store store);
    void renumber();

private:
    YearEnd::OpenYear m_open;
    QSqlDatabase m_catalogue;
    bool m_listed = false; // the kind below is the one of the last listing
    Renumber::Store m_store = Renumber::Store::Documents;
    QList<int> m_docIds;
};
