-- The list of files the program copies: MdlId 16 at start-up when missing, 12 when a company is made.
CREATE TABLE Files (
    MdlId INTEGER,
    FileType TEXT COLLATE NOCASE,
    FrFile TEXT COLLATE NOCASE,
    ToFile TEXT COLLATE NOCASE,
    Ext1 TEXT COLLATE NOCASE
);
