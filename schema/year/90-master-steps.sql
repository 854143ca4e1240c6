-- Data steps of an older file that need the company's masters file, which the upgrade of the year
-- file alone cannot read: the upgrade's step marks them due here, by name, and the opening of the
-- year with its masters runs each and removes its row.
CREATE TABLE MasterStepDue (
    Name TEXT COLLATE NOCASE PRIMARY KEY
);
