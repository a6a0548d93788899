-- Cutting speeds and feeds for thread milling, in the ranges of the public machining handbooks.
--
-- Carbide grades: K20 uncoated fine-grain carbide; NQB carbide with a TiAlN coating; NQX
-- sub-micron carbide with an AlTiN coating. The operation page proposes the last row of a
-- material for inserts and the first for solid, helical and miniature cutters, so the
-- recommended grade of each group comes last in the insert list and first in the others.
-- Nobody offers uncoated carbide for hardened steel (group H): it has no K20 rows.
--
-- Per material: Vc, the cutting speed of coated inserts in m/min, and the feed per tooth range of
-- inserts in mm; FeedPct, the feed percentage of the coolant-through cutters.
CREATE TEMP TABLE MaterialCutting(ID INTEGER, Vc REAL, Fmin REAL, Fmax REAL, FeedPct REAL);
INSERT INTO MaterialCutting VALUES
  ( 1, 200, 0.06, 0.15, 100), ( 2, 180, 0.06, 0.14, 100), ( 3, 160, 0.05, 0.12, 100),
  ( 4, 210, 0.07, 0.16, 100), ( 5, 170, 0.06, 0.13, 100), ( 6, 130, 0.05, 0.10,  90),
  ( 7, 110, 0.04, 0.09,  85), ( 8, 150, 0.05, 0.12,  95),
  ( 9, 150, 0.05, 0.11,  85), (10, 130, 0.04, 0.10,  80), (11, 100, 0.04, 0.08,  75),
  (12, 110, 0.04, 0.09,  75),
  (13, 160, 0.08, 0.16, 110), (14, 140, 0.07, 0.15, 105), (15, 150, 0.07, 0.15, 105),
  (16, 120, 0.06, 0.13, 100),
  (17, 450, 0.08, 0.20, 120), (18, 350, 0.08, 0.18, 120), (19, 250, 0.07, 0.15, 110),
  (20, 250, 0.07, 0.15, 110), (21, 200, 0.06, 0.14, 105), (22, 300, 0.10, 0.25, 120),
  (23,  60, 0.03, 0.07,  65), (24,  35, 0.03, 0.06,  60), (25,  30, 0.02, 0.05,  55),
  (26,  60, 0.04, 0.08,  70),
  (27,  70, 0.02, 0.05,  50), (28,  45, 0.02, 0.04,  45);

-- Speed of each grade against the coated-insert speed, by ISO group, and its place in the list.
CREATE TEMP TABLE GradeFactor(ISOGroup TEXT, Carbide TEXT, Factor REAL, SortOrder INTEGER);
INSERT INTO GradeFactor VALUES
  ('P', 'K20', 0.60, 1), ('P', 'NQB', 0.85, 2), ('P', 'NQX', 1.00, 3),
  ('M', 'K20', 0.60, 1), ('M', 'NQB', 0.85, 2), ('M', 'NQX', 1.00, 3),
  ('S', 'K20', 0.60, 1), ('S', 'NQB', 0.85, 2), ('S', 'NQX', 1.00, 3),
  ('H', 'NQB', 0.80, 2), ('H', 'NQX', 1.00, 3),
  ('K', 'K20', 0.75, 1), ('K', 'NQX', 0.95, 2), ('K', 'NQB', 1.00, 3),
  ('N', 'NQX', 0.85, 1), ('N', 'NQB', 0.80, 2), ('N', 'K20', 1.00, 3);

-- Speed of each tool class against the inserts, and the grades it comes in.
CREATE TEMP TABLE ClassFactor(ToolClass TEXT, Family TEXT, Factor REAL, Carbide TEXT);
INSERT INTO ClassFactor VALUES
  ('Insert', '*', 1.00, 'K20'), ('Insert', '*', 1.00, 'NQB'), ('Insert', '*', 1.00, 'NQX'),
  ('Solid', '*', 0.75, 'K20'), ('Solid', '*', 0.75, 'NQX'),
  ('Helical', '*', 0.80, 'K20'), ('Helical', '*', 0.80, 'NQX'),
  ('VX', 'VX3', 0.60, 'K20'), ('VX', 'VX3', 0.60, 'NQX'),
  ('VX', 'VX1', 0.55, 'K20'), ('VX', 'VX1', 0.55, 'NQX');

-- sfpm = m/min x 3.28084, both rounded to whole numbers. The cutters' lists run the other way
-- round from the inserts' (the recommended grade first).
INSERT INTO CuttingSpeeds(MaterialID, ToolClass, Family, Carbide, VcMetric, VcInch, SortOrder)
  SELECT m.ID, c.ToolClass, c.Family, c.Carbide,
         CAST(ROUND(mc.Vc * g.Factor * c.Factor) AS INTEGER),
         CAST(ROUND(ROUND(mc.Vc * g.Factor * c.Factor) * 3.28084) AS INTEGER),
         CASE c.ToolClass WHEN 'Insert' THEN g.SortOrder ELSE 10 - g.SortOrder END
  FROM Materials m
  JOIN MaterialCutting mc ON mc.ID = m.ID
  JOIN GradeFactor g ON g.ISOGroup = m.ISOGroup
  JOIN ClassFactor c ON c.Carbide = g.Carbide;

-- Feed per tooth. The rows asked without a grade and family ('*'), the two coated grades asked
-- by name, and the miniature (VX3, 0.7 to 8 mm) and deep-thread (VX1) cutters, which take a
-- small fraction of the insert feed (the miniature cutters about 0.005 to 0.025 mm). The
-- coolant-through cutters (WP, WPK, WPT) take their feed from the percentage rule below.
INSERT INTO Feeds(MaterialID, Carbide, HolderFamily, MinimumFeed, MaximumFeed)
  SELECT ID, '*', '*', Fmin, Fmax FROM MaterialCutting
  UNION ALL SELECT ID, 'NQB', '*', Fmin, ROUND(Fmax * 1.05, 3) FROM MaterialCutting
  UNION ALL SELECT ID, 'NQX', '*', ROUND(Fmin * 1.1, 3), ROUND(Fmax * 1.1, 3) FROM MaterialCutting
  UNION ALL SELECT ID, g.Carbide, 'VX3', ROUND(Fmin * 0.15, 4), ROUND(Fmax * 0.15, 4)
            FROM MaterialCutting, (SELECT 'K20' AS Carbide UNION ALL SELECT 'NQX') g
  UNION ALL SELECT ID, g.Carbide, 'VX1', ROUND(Fmin * 0.25, 3), ROUND(Fmax * 0.25, 3)
            FROM MaterialCutting, (SELECT 'K20' AS Carbide UNION ALL SELECT 'NQX') g;

-- Feed per tooth of the solid-carbide cutters. A solid cutter's teeth are as strong as its core,
-- so its feed follows the cutting diameter, not the insert rows: for low-carbon steel (insert
-- maximum 0.15 mm) the maximum is 0.0025 x D2 + 0.002 mm, about 0.007 to 0.0095 mm at 2.4 to
-- 3.2 mm, 0.012 mm at 4 to 5 mm, 0.017 mm at 6 mm and 0.042 mm at 16 mm, as the makers of solid
-- thread mills publish; other materials in the proportion of their insert maximum, the minimum in
-- the proportion of the insert minimum to the maximum. Each band takes the value of its smallest
-- diameter. The families differ a little: the helical flutes cut more smoothly, the chamfering
-- step and the miniature cutters' thin neck less so, and the long neck of the deep-thread cutters
-- takes least. Uncoated carbide gets nine tenths. No range starts below 0.005 mm (0.0002 in), the
-- smallest feed the operation page's spinner sets, nor ends below 0.0075 mm. The coolant-through
-- cutters take these rows only where their percentage rule gives nothing.
CREATE TEMP TABLE CutterBand(MinD2 REAL, MaxD2 REAL);
INSERT INTO CutterBand VALUES
  (0, 1), (1, 1.5), (1.5, 2), (2, 2.5), (2.5, 3), (3, 3.5), (3.5, 4), (4, 5), (5, 6), (6, 7), (7, 8),
  (8, 10), (10, 12), (12, 14), (14, 16), (16, 20), (20, NULL);
CREATE TEMP TABLE CutterFamily(Family TEXT, Factor REAL);
INSERT INTO CutterFamily VALUES
  ('Solid', 1.0), ('Helical', 1.1), ('VX3', 0.9), ('VX1', 0.7), ('WP', 1.0), ('WPK', 0.9), ('WPT', 1.0);
CREATE TEMP TABLE CutterGrade(Carbide TEXT, Factor REAL);
INSERT INTO CutterGrade VALUES ('*', 1.0), ('K20', 0.9), ('NQB', 1.0), ('NQX', 1.0);
INSERT INTO CutterFeeds(MaterialID, Carbide, HolderFamily, MinD2, MaxD2, MinimumFeed, MaximumFeed)
  SELECT ID, Carbide, Family, MinD2, MaxD2,
         MAX(0.005, ROUND(Fz * Fmin / Fmax, 4)), MAX(0.0075, ROUND(Fz, 4))
  FROM (SELECT mc.ID, g.Carbide, f.Family, b.MinD2, b.MaxD2, mc.Fmin, mc.Fmax,
               mc.Fmax / 0.15 * (0.0025 * b.MinD2 + 0.002) * f.Factor * g.Factor AS Fz
        FROM MaterialCutting mc, CutterFamily f, CutterGrade g, CutterBand b);

-- Feed percentage of the coolant-through rule, by grade.
INSERT INTO FeedPercentages(MaterialID, Carbide, HolderFamily, FeedPercentage)
  SELECT mc.ID, g.Carbide, 'WP', ROUND(mc.FeedPct * g.Factor)
  FROM MaterialCutting mc,
       (SELECT 'K20' AS Carbide, 0.8 AS Factor UNION ALL SELECT 'NQB', 0.9 UNION ALL SELECT 'NQX', 1.0) g;

DROP TABLE MaterialCutting;
DROP TABLE GradeFactor;
DROP TABLE ClassFactor;
DROP TABLE CutterBand;
DROP TABLE CutterFamily;
DROP TABLE CutterGrade;
