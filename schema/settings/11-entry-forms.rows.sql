-- The standard entry forms' field-definition sets; their default rows are added for the sales
-- form when a year is first chosen.
INSERT INTO FormDef1 (FormDef1Id, NewId, FormName, DocId, FormDef1Ext) VALUES
    (1, 0, 'frmSalbilNew', 7, ' '),
    (2, 0, 'frmPurNew', 8, ' '),
    (3, 0, 'frmSalBilNew', 10, ' '),
    (4, 0, 'frmSalBilNew', 224, ' ');
