-- Technical database: typed parameters and interface texts.
--
-- A setting is a value found by its ID in one of six tables, one per kind of
-- value; the same ID in two tables names two unrelated settings. Every
-- parameter table has the columns ID, value, description, in that order, and
-- is read by position. The program never adds or removes a parameter, it only
-- overwrites values, so every parameter it reads has its row here with its
-- default. Colours are nine digits, red, green and blue of three digits each.
-- The interface texts are filled in after this script from the texts shipped
-- with the program, and the language is set from the system's language.
CREATE TABLE pm_boolean (ID INTEGER PRIMARY KEY, Timi INTEGER NOT NULL DEFAULT 0, Perigrafi TEXT);
CREATE TABLE pm_integer (ID INTEGER PRIMARY KEY, Timi INTEGER NOT NULL DEFAULT 0, Perigrafi TEXT);
CREATE TABLE pm_single (ID INTEGER PRIMARY KEY, Timi REAL NOT NULL DEFAULT 0, Perigrafi TEXT);
CREATE TABLE pm_keimeno20 (ID INTEGER PRIMARY KEY, Timi TEXT NOT NULL DEFAULT '', Perigrafi TEXT);
CREATE TABLE pm_keimeno250 (ID INTEGER PRIMARY KEY, Timi TEXT NOT NULL DEFAULT '', Perigrafi TEXT);
CREATE TABLE pm_ypomnima (ID INTEGER PRIMARY KEY, Timi TEXT NOT NULL DEFAULT '', Perigrafi TEXT);

-- Interface texts: the key, then one column per language in the order of the
-- program's language names. Keys compare without regard to letter case.
CREATE TABLE glossa (
  greeklish TEXT COLLATE NOCASE NOT NULL,
  LatinGreek TEXT, Greek TEXT, English TEXT, France TEXT, German TEXT, Italic TEXT,
  Serbian TEXT, Turkish TEXT, Spanish TEXT, Bulgarian TEXT, Other1 TEXT, Other2 TEXT);
CREATE INDEX glossa_key ON glossa (greeklish);

INSERT INTO pm_boolean (ID, Timi, Perigrafi) VALUES (3, 0, 'Network mode: main and suppliers databases from the network folder');
INSERT INTO pm_keimeno250 (ID, Timi, Perigrafi) VALUES (8, '', 'Full path of the network copy of vantra.mdb');
INSERT INTO pm_integer (ID, Timi, Perigrafi) VALUES (11, 1, 'Interface language (1 Greek, 2 English)');
INSERT INTO pm_integer (ID, Timi, Perigrafi) VALUES (15, 0, 'Font character set');
INSERT INTO pm_integer (ID, Timi, Perigrafi) VALUES (19, 0, 'First further description language');
INSERT INTO pm_integer (ID, Timi, Perigrafi) VALUES (20, 0, 'Second further description language');
INSERT INTO pm_integer (ID, Timi, Perigrafi) VALUES (1, 1, 'Frame line width');
INSERT INTO pm_integer (ID, Timi, Perigrafi) VALUES (2, 1, 'Leaf line width');
INSERT INTO pm_integer (ID, Timi, Perigrafi) VALUES (3, 1, 'Bead line width');
INSERT INTO pm_integer (ID, Timi, Perigrafi) VALUES (4, 1, 'Opening-direction line width');
INSERT INTO pm_integer (ID, Timi, Perigrafi) VALUES (5, 0, 'Opening-direction line style');
INSERT INTO pm_keimeno20 (ID, Timi, Perigrafi) VALUES (1, '000000000', 'Frame line colour');
INSERT INTO pm_keimeno20 (ID, Timi, Perigrafi) VALUES (2, '000000000', 'Leaf line colour');
INSERT INTO pm_keimeno20 (ID, Timi, Perigrafi) VALUES (3, '000000000', 'Bead line colour');
INSERT INTO pm_keimeno20 (ID, Timi, Perigrafi) VALUES (4, '000000000', 'Opening-direction line colour');
INSERT INTO pm_keimeno20 (ID, Timi, Perigrafi) VALUES (5, '100200100', 'Frame fill colour');
INSERT INTO pm_keimeno20 (ID, Timi, Perigrafi) VALUES (6, '100100200', 'Leaf fill colour');
INSERT INTO pm_keimeno20 (ID, Timi, Perigrafi) VALUES (7, '250250005', 'Glass colour');
INSERT INTO pm_keimeno250 (ID, Timi, Perigrafi) VALUES (50, '', 'Names of the special categories');
INSERT INTO pm_keimeno250 (ID, Timi, Perigrafi) VALUES (51, '', 'Icons of the special categories');
