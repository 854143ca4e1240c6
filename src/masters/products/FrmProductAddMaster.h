// The product entry dialog: one product's five name parts and composed name, code, groups, unit,
// type, levels, specifications, number control, extra-field values and suppliers. After a save it
// stays open in add mode, cleared, with a fresh code in the same sub group.
//
// Its reduced twin FrmPrdAddSmall is the same dialog with a single name part that is the name
// (the product owns that part's value), no extra fields, additional details or
// identification mark, and codes always of three digits.
#pragma once

#include "PrdMasterLink.h"
#include "ProductStore.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class FrmProductAddMaster : public QDialog
{
    Q_OBJECT
public:
    FrmProductAddMaster(PrdMasterLink& link, QWidget* parent = nullptr);
    ~FrmProductAddMaster() override;

    void TxtDisplay();        // loads the selected product (edit)
    void leavePart(int part); // look-up (and add) of a part's typed value, then the name rebuilt
    bool save();              // "&Save (F12)"

    std::array<QComboBox*, 5> cmbPrd{}; // the reduced form has cmbPrd[0] only
    QLineEdit* TxtName = nullptr;       // none in the reduced form (cmbPrd1 holds the name)
    QLineEdit* txtCode = nullptr;
    QComboBox* cboMGroup = nullptr;
    QComboBox* CboGroup = nullptr;
    QComboBox* CboUnit = nullptr;
    QComboBox* CboType = nullptr;
    QLineEdit* TxtMinLvl = nullptr;
    QLineEdit* txtMaxLvl = nullptr;
    QLineEdit* TxtRecord = nullptr;
    QLineEdit* txtSpec = nullptr;
    QLineEdit* txtSpec2 = nullptr;  // full form only
    QLineEdit* txtIdMark = nullptr; // full form only
    QCheckBox* ChEnbCtrl = nullptr;
    QTableWidget* Fg = nullptr; // full form only
    QTableWidget* fgSource = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;

    // Escape and Cancel: a product typed and not saved is dropped only on the operator's word.
    void reject() override;

protected:
    enum class Variant { Full, Reduced };
    FrmProductAddMaster(PrdMasterLink& link, Variant variant, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    int partCount() const { return m_reduced ? 1 : 5; }
    QString nameText() const;
    void buildControls();
    void fillLists();
    void fillSubGroups(qint64 mainId);
    void selectGroupsFromNode();
    void applySettings();
    void clearForNew();
    void generateCode();
    void mainGroupChosen();
    void subGroupChosen();
    void fieldEdited(int row);
    void supplierEdited(int row, int column);
    void ensureEmptySupplierRow();
    void fillFields(const QList<ProductStore::FieldValue>& fields);
    ProductStore::Product collect() const;

    PrdMasterLink& m_link;
    bool m_reduced = false;
    QString m_untyped; // the boxes as shown, or as a save left them for the next product
    QString m_res1;    // the company settings, read at load
    qint64 m_productId = 0;
    bool m_numberControlWasOn = false;
    qint64 m_loadedGroup = 0;   // the sub group the product had when loaded (edit)
    StaleEdit::Loaded m_loaded; // the product as loaded (edit); its save refuses when it changed or went
    std::array<qint64, 5> m_partIds{0, 0, 0, 0, 0};
    bool m_filling = false; // the program is filling controls; their change signals are not the user's
};
