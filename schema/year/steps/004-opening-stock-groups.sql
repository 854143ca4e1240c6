-- Opening stock that older builds carried into the year holds no copies of its products' groups,
-- so the group stock figures found none of it. The groups come from the masters file: the step is
-- left due for the opening of the year, when a year holds such rows.
INSERT OR IGNORE INTO MasterStepDue (Name)
SELECT 'opening stock groups'
WHERE EXISTS (SELECT 1 FROM OpStk WHERE coalesce(PrdGrpId, 0) = 0 AND coalesce(PrdGrpMnId, 0) = 0);
