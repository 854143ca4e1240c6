-- Start-up puts a working copy of each shipped template into the program folder when it is
-- missing; the copies are what a new company and year are made from, so a shop may keep its own.
INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES (16, '1', 'VMDATM1.dist', 'VMDATM1.MDB', '0');
INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES (16, '1', 'VMDATS.dist', 'VMDATS.MDB', '0');
INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES (16, '1', 'VMDATSEC.dist', 'VMDATSEC.MDB', '0');
INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES (16, '1', 'VMDATFR.dist', 'VMDATFR.MDB', '0');
INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES (16, '1', 'VMDATP.dist', 'VMDATP.MDB', '0');
INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES (16, '1', 'VMDATF.dist', 'VMDATF.MDB', '0');
-- The templates a new company's five files and first year file are copied from.
INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES (12, '1', 'VMDATM1.MDB', '', '0');
INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES (12, '1', 'VMDATF.MDB', '', '0');
INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES (12, '1', 'VMDATFR.MDB', '', '0');
INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES (12, '1', 'VMDATS.MDB', '', '0');
INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES (12, '1', 'VMDATSEC.MDB', '', '0');
INSERT INTO Files (MdlId, FileType, FrFile, ToFile, Ext1) VALUES (12, '1', 'VMDATP.MDB', '', '0');
