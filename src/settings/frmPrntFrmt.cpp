/*
 * Assigns to each document one graphics format, with an optional heading, and one text format for
 * the open company. The constructor loads the documents and selects the first, which runs
 * documentChosen; that fills both format boxes from cnSet1 and marks the company's stored choices,
 * read from cnSet. graphicsChosen then shows the details of the marked graphics format, and save
 * writes both choices back. Rows of the list and of the boxes are used directly as indexes into
 * m_documents, m_graphics and m_text, so each pair must be filled in the same order and never
 * sorted apart.
 */
#include "frmPrntFrmt.h"

#include "DocumentList.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "SettingsCommon.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmPrntFrmt::frmPrntFrmt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrntFrmt"));
    setWindowTitle(QStringLiteral("Document Print Format Definition"));
    setModal(false);
    lstPrnt = new QListWidget;
    lstPrnt->setObjectName(QStringLiteral("lstPrnt"));
    cboPrnt = new QComboBox;
    cboPrnt->setObjectName(QStringLiteral("cboPrnt"));
    txtPrnt = new QLineEdit;
    txtPrnt->setObjectName(QStringLiteral("txtPrnt"));
    txtPrnt->setReadOnly(true);
    Label4 = new QLabel;
    Label4->setObjectName(QStringLiteral("Label4"));
    txtNewName = new QLineEdit;
    txtNewName->setObjectName(QStringLiteral("txtNewName"));
    txtNewName->setMaxLength(30);
    cboText = new QComboBox;
    cboText->setObjectName(QStringLiteral("cboText"));
    cboText->setEditable(true);
    // Typed text must not become an item: an extra entry would have no counterpart in m_text,
    // which save indexes by the item's position.
    cboText->setInsertPolicy(QComboBox::NoInsert);
    cmdsave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdsave"));
    cmdclose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdclose"));

    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Graphics Print Format"), cboPrnt);
    right->addRow(QStringLiteral("Print Format Description"), txtPrnt);
    right->addRow(QStringLiteral("File:"), Label4);
    right->addRow(QStringLiteral("New Name"), txtNewName);
    right->addRow(QStringLiteral("Text Print Format"), cboText);
    QHBoxLayout* top = DocumentList::besideDetails(lstPrnt, right);
    auto* buttons = FormButtons::row({cmdsave, cmdclose});
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(buttons);
    resize(700, 380);

    // Connected before the list is filled, so that setCurrentRow(0) at the end of the constructor
    // already loads the first document.
    connect(lstPrnt, &QListWidget::currentRowChanged, this, &frmPrntFrmt::documentChosen);
    connect(cboPrnt, &QComboBox::currentIndexChanged, this, &frmPrntFrmt::graphicsChosen);
    connect(cmdsave, &QPushButton::clicked, this, &frmPrntFrmt::save);
    connect(cmdclose, &QPushButton::clicked, this, &QDialog::close);

    try {
        m_documents = PrintFormats::documents(g().cnSet1);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
    if (m_documents.isEmpty()) {
        DocumentList::tellEmpty();
    } else {
        for (const PrintFormats::Document& d : m_documents)
            lstPrnt->addItem(d.name);
        lstPrnt->setCurrentRow(0);
    }
    LibFun01::InstallFormKeys(this);
}

void frmPrntFrmt::documentChosen()
{
    const int row = lstPrnt->currentRow();
    // Filling the box changes its current index, for example to 0 with the first item added. The
    // blocker holds back those signals until the function ends, so graphicsChosen does not run
    // against a half-filled box; it is called once by hand below.
    const QSignalBlocker block(cboPrnt);
    cboPrnt->clear();
    cboText->clear();
    txtPrnt->clear();
    txtNewName->clear();
    Label4->clear();
    if (row < 0)
        return;
    const PrintFormats::Document& d = m_documents.at(row);
    try {
        // The last argument selects the kind: true for the graphics formats, false for the text
        // formats.
        m_graphics = PrintFormats::formats(g().cnSet1, d.docId, true);
        m_text = PrintFormats::formats(g().cnSet1, d.docId, false);
        for (const PrintFormats::Format& f : m_graphics)
            cboPrnt->addItem(f.userName, f.frmtListId);
        for (const PrintFormats::Format& f : m_text)
            cboText->addItem(f.userName, f.frmtListId);
        const auto graphics = PrintFormats::chosen(g().cnSet, g().intCompId, d.docId, 1);
        // findData returns -1 when the stored format is not among those offered, so the box then
        // shows no choice, just as when nothing is stored.
        cboPrnt->setCurrentIndex(graphics ? cboPrnt->findData(graphics->frmtListId) : -1);
        const auto text = PrintFormats::chosen(g().cnSet, g().intCompId, d.docId, 2);
        cboText->setCurrentIndex(text ? cboText->findData(text->frmtListId) : -1);
        if (cboText->currentIndex() < 0)
            cboText->setEditText(QString());
        // Must follow setCurrentIndex, because it reads the box's current index to fill the
        // description and the heading.
        graphicsChosen();
        if (graphics)
            Label4->setText(graphics->frmtName);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

// Runs when the user picks another graphics format and once at the end of documentChosen. Without
// a choice it clears the description and heading but leaves Label4 alone, so documentChosen can
// still show the file name of a stored format that is not in the list.
void frmPrntFrmt::graphicsChosen()
{
    const int index = cboPrnt->currentIndex();
    if (index < 0) {
        txtPrnt->clear();
        txtNewName->clear();
        return;
    }
    const PrintFormats::Format& f = m_graphics.at(index);
    txtPrnt->setText(f.desc);
    Label4->setText(f.frmtName);
    // The heading belongs to the stored choice only. With format 5 stored, picking 7 empties New
    // Name, and going back to 5 brings the stored heading back; text typed in between is lost.
    const auto current =
        PrintFormats::chosen(g().cnSet, g().intCompId, m_documents.at(lstPrnt->currentRow()).docId, 1);
    txtNewName->setText(current && current->frmtListId == f.frmtListId ? current->heading : QString());
}

void frmPrntFrmt::save()
{
    const int row = lstPrnt->currentRow();
    if (row < 0) {
        DocumentList::tellNoneChosen();
        return;
    }
    // Stays empty when no graphics format is chosen, which is how PrintFormats::save learns that
    // there is none.
    std::optional<PrintFormats::Format> graphics;
    if (cboPrnt->currentIndex() >= 0)
        graphics = m_graphics.at(cboPrnt->currentIndex());
    // Only an entry of the list counts: a cleared box or a typed text removes the text format.
    std::optional<PrintFormats::Format> text;
    // The visible text decides, not the current index, since the user may have edited it.
    // MatchFixedString compares the whole text without regard to case, so "plain" finds an entry
    // "Plain" but not "Plain 2".
    const int t = cboText->findText(cboText->currentText(), Qt::MatchFixedString);
    if (!cboText->currentText().trimmed().isEmpty() && t >= 0)
        text = m_text.at(t);
    try {
        PrintFormats::save(g().cnSet, g().intCompId, m_documents.at(row), graphics, txtNewName->text(), text);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    DocumentList::tellSaved();
}
