-- The settings catalogue: shipped lists of document kinds, configurable menus, forms and formats.

CREATE TABLE DocIdDef (
    DocId INTEGER PRIMARY KEY,
    DocType TEXT COLLATE NOCASE,
    DocName TEXT COLLATE NOCASE,
    -- "IN" or "OUT": the stock direction of the kind
    DocStkType TEXT COLLATE NOCASE,
    MdlId INTEGER
);

CREATE TABLE MenuList (
    MenuListId INTEGER PRIMARY KEY,
    MenuName TEXT COLLATE NOCASE,
    MenuUsrName TEXT COLLATE NOCASE,
    DocType TEXT COLLATE NOCASE,
    ProdId INTEGER
);

CREATE TABLE FormList (
    FormListId INTEGER PRIMARY KEY,
    FormName TEXT COLLATE NOCASE,
    FormUsrName TEXT COLLATE NOCASE,
    FormDesc TEXT COLLATE NOCASE,
    DocType TEXT COLLATE NOCASE,
    DocId INTEGER
);

CREATE TABLE FrmtList (
    FrmtListId INTEGER PRIMARY KEY,
    DocId INTEGER,
    -- template file name or text layout code
    FrmtName TEXT COLLATE NOCASE,
    FrmtUsrName TEXT COLLATE NOCASE,
    FrmtDesc TEXT COLLATE NOCASE,
    -- "W" a report template, "T" a text layout
    WinText TEXT COLLATE NOCASE
);
