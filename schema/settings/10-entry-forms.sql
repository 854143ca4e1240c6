-- Entry-form settings of a company: which form serves a configurable menu, with its options,
-- the header and footer fields per document kind, and the optional fields of the entry forms.

-- One row per company, year and configurable menu.
CREATE TABLE FormDef (
    FormDefId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    MenuListId INTEGER,
    -- menu control name, the routing key of the main window ("mnuSales1")
    MenuName TEXT COLLATE NOCASE,
    FormListId INTEGER,
    -- name of the form that serves the menu; the routing compares it exactly where it must
    FormName TEXT COLLATE NOCASE,
    -- option digits of the form, by position
    Ext1 TEXT COLLATE NOCASE,
    Ext2 INTEGER DEFAULT 0,
    CapQty1 TEXT COLLATE NOCASE,
    CapQty2 TEXT COLLATE NOCASE,
    CapQty3 TEXT COLLATE NOCASE,
    CapQty4 TEXT COLLATE NOCASE,
    CapQty5 TEXT COLLATE NOCASE,
    CapUnit TEXT COLLATE NOCASE,
    CapRate TEXT COLLATE NOCASE,
    CapAmt TEXT COLLATE NOCASE,
    CapDisc1Rate TEXT COLLATE NOCASE,
    CapDisc1Val TEXT COLLATE NOCASE,
    CapDisc2Rate TEXT COLLATE NOCASE,
    CapDisc2Val TEXT COLLATE NOCASE,
    CapEXRate TEXT COLLATE NOCASE,
    CapEXVal TEXT COLLATE NOCASE,
    CapECRate TEXT COLLATE NOCASE,
    CapECVal TEXT COLLATE NOCASE,
    CapTaxType TEXT COLLATE NOCASE,
    CapTaxRate TEXT COLLATE NOCASE,
    CapTaxVal TEXT COLLATE NOCASE,
    -- 1-10 kept, 11-30 caption of the additional column, 31 "1" when added into the total
    CapCol1 TEXT COLLATE NOCASE,
    CapCol2 TEXT COLLATE NOCASE,
    CapCol3 TEXT COLLATE NOCASE,
    CapRmk1 TEXT COLLATE NOCASE,
    CapRmk2 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS FormDef_Menu ON FormDef (NewId, OldId, MenuName);

-- Header and footer field flags (1 shown, 0 hidden) per company and document kind.
CREATE TABLE EntFrmDef (
    EntFrmDefId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    DocId INTEGER,
    DueDate INTEGER DEFAULT 0,
    DocAct INTEGER DEFAULT 0,
    DcNo INTEGER DEFAULT 0,
    GRNNo INTEGER DEFAULT 0,
    PONo INTEGER DEFAULT 0,
    BillNo INTEGER DEFAULT 0,
    DispDocNo INTEGER DEFAULT 0,
    DispThrough INTEGER DEFAULT 0,
    Destination INTEGER DEFAULT 0,
    TermsDelevary INTEGER DEFAULT 0,
    DiscVal INTEGER DEFAULT 0,
    STaxVal INTEGER DEFAULT 0,
    SurVal INTEGER DEFAULT 0,
    TOTVal INTEGER DEFAULT 0,
    AddOthVal INTEGER DEFAULT 0,
    LessOthVal INTEGER DEFAULT 0,
    IssDate INTEGER DEFAULT 0,
    RemvDate INTEGER DEFAULT 0,
    DocRmk INTEGER DEFAULT 0,
    VehNo INTEGER DEFAULT 0,
    LRNo INTEGER DEFAULT 0,
    FreightVal INTEGER DEFAULT 0,
    TPTName INTEGER DEFAULT 0,
    SMan INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS EntFrmDef_Doc ON EntFrmDef (NewId, DocId);

-- The entry form and document kind that a set of optional fields serves.
CREATE TABLE FormDef1 (
    FormDef1Id INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    FormName TEXT COLLATE NOCASE,
    DocId INTEGER,
    FormDef1Ext TEXT COLLATE NOCASE
);

-- Optional fields and grid columns of an entry form; the column order is part of the format
-- (rows are copied from the template by position).
CREATE TABLE FormDef2 (
    FormDef2Id INTEGER PRIMARY KEY,
    FormDef1Id INTEGER,
    -- TB text box, DT date picker, CD button, CB combo box, FG a column of the item grid
    CtrlType TEXT COLLATE NOCASE,
    CtrlName TEXT COLLATE NOCASE,
    -- a second control shown with the first; for grid columns the column number as text
    CtrlName2 TEXT COLLATE NOCASE,
    CtrlLblname TEXT COLLATE NOCASE,
    -- 1 shown, 0 hidden
    Required INTEGER DEFAULT 0,
    FontName TEXT COLLATE NOCASE,
    CtrlCaption TEXT COLLATE NOCASE,
    CtrlAlign INTEGER DEFAULT 0,
    CtrlTop INTEGER DEFAULT 0,
    CtrlLeft INTEGER DEFAULT 0,
    CtrlWidth INTEGER DEFAULT 0,
    CtrlTabStop INTEGER DEFAULT 0,
    CtrlDefault TEXT COLLATE NOCASE,
    CtrlValidation TEXT COLLATE NOCASE,
    CtrlCompulsory TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS FormDef2_FormDef1Id ON FormDef2 (FormDef1Id);
