-- The superuser starts with no password set.
INSERT INTO VMCompSettings (usPass) VALUES (NULL);
