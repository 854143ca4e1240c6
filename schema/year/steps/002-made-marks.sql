-- Documents saved before the stale-edit check kept a mark of their making get one now, so that
-- every document can be told apart from another made later under its freed key and number.
UPDATE SP SET MadeMark = random() WHERE MadeMark IS NULL;
UPDATE SPOrd SET MadeMark = random() WHERE MadeMark IS NULL;
UPDATE SF1 SET MadeMark = random() WHERE MadeMark IS NULL;
UPDATE File1 SET MadeMark = random() WHERE MadeMark IS NULL;
UPDATE Ex1 SET MadeMark = random() WHERE MadeMark IS NULL;
UPDATE HotBill1 SET MadeMark = random() WHERE MadeMark IS NULL;
UPDATE Patti1 SET MadeMark = random() WHERE MadeMark IS NULL;
