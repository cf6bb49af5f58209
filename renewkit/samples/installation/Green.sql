-- The plant database of an installation before version 1.10 (Green.mdb):
-- the tables the update reads, with the user's own rows.

CREATE TABLE PlantInfoByUser1 (
  PlantID INTEGER PRIMARY KEY,
  PlantName TEXT NOT NULL,
  PlantClass INTEGER,
  FamilyID INTEGER,
  FormID INTEGER,
  GerminationRate REAL,
  GrainsPerGram REAL,
  Purity REAL
);
INSERT INTO PlantInfoByUser1 VALUES
  (9001, 'ヤマハギ（自家採取）', 2, 812, 3, 0.62, 150, 0.95),
  (9002, 'コマツナギ（地域産）', 2, 5, 3, 0.55, 260, 0.90),
  (9003, 'ススキ（現地採取）', 3, 2, 1, 0.30, 1200, 0.80);

-- Ten columns: PlantID, BookID, the three factors A, then B, E, F, G and a remark.
CREATE TABLE PlantInfoByUser2 (
  PlantID INTEGER NOT NULL,
  BookID INTEGER NOT NULL,
  TreeA REAL,
  ShrubA REAL,
  GrassA REAL,
  B REAL,
  E REAL,
  F REAL,
  G REAL,
  Remarks TEXT
);
INSERT INTO PlantInfoByUser2 VALUES
  (9001, 1, 10, 20, NULL, 1.0, 0.62, 150, 0.95, '法面上部に使用'),
  (9002, 1, NULL, 30, NULL, 1.0, 0.55, 260, 0.90, NULL),
  (9003, 2, NULL, NULL, 400, 1.2, 0.30, 1200, 0.80, '在来種');

CREATE TABLE MaterialReference (
  MaterialID INTEGER PRIMARY KEY,
  MaterialName TEXT,
  Unit TEXT,
  Thickness REAL
);
INSERT INTO MaterialReference VALUES
  (1, '植生基材（自社配合）', 'L/m2', 3.0),
  (2, '侵食防止剤', 'kg/m2', NULL);

CREATE TABLE MaterialReferenceName (
  NameID INTEGER PRIMARY KEY,
  MaterialName TEXT
);
-- The user never named materials: the new table ends empty too.

CREATE TABLE PlantFamilies (
  FamilyID INTEGER PRIMARY KEY,
  FamilyName TEXT
);
INSERT INTO PlantFamilies VALUES (1, 'イネ科'), (2, 'マメ科'), (5, 'キク科'), (812, 'ヤマハギ属（登録）');

CREATE TABLE PlantForms (
  FormID INTEGER PRIMARY KEY,
  FormName TEXT
);
INSERT INTO PlantForms VALUES (1, '草本'), (2, '低木'), (3, '高木'), (17, 'つる性（登録）');
