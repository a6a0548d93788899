-- The thread-milling tool range: tool families, holders and solid cutters, inserts and cutter
-- profiles, the threads each profile cuts, every holder-insert combination, and the tables that
-- choose the largest suitable cutting diameter for a thread.
--
-- Ordering codes, used by the program:
--   holders ending "LH"           left-hand holders (the cutting edge marked L)
--   insert codes ending "F"       fine-pitch partial-profile inserts
--   insert codes "A/B"            an insert pair that replaces the single inserts A and B
--   solid profile codes "S..."    straight-flute solid cutters, "H..." helical solid cutters,
--                                 "D3-..." miniature (VX3) and "D1-..." deep-thread (VX1) cutters
--   holder codes "WP", "WPK", "WPT" at the start: the coolant-through solid cutters
--   holder codes "VX3", "VX1" at the start: the miniature and deep-thread cutters
-- Indexable holders: "ZM" metric and "ZU" inch standard holders, then the family prefixes "ZQ2-",
-- "ZQL-", "ZQN-", "ZQO-", "ZSH-" (shell mills), "ZC"/"ZCU" (coarse pitch) and "WRV"/"WRVU";
-- the digits give D2 (metric: tenths of a millimetre, inch: thousandths of an inch), the last
-- two the insert size. Inserts: "ZI<size>-<pitch><standard>" for the standard inserts, "ZK" for
-- the coarse-pitch inserts, "QV" for the multi-pocket inserts.
-- All lengths are millimetres; inch tools are written in inches times 25.4.

INSERT INTO ToolFamilies(Code, Description, LongDescription, Application, Picture, InternalList, External, Conical) VALUES
  ('Standard', 'Standard Holder', 'End-mill style holder with one multi-tooth insert',
   'General purpose thread milling, internal and external, parallel and taper threads', 'Cutters-Standard.wmf', 'RecTable', 1, 1),
  ('Coarse Pitch', 'Coarse pitch threads Holder', 'Rigid holder with one large insert for coarse pitches',
   'Coarse metric, trapezoidal and Acme threads, 8-tpi taper pipe threads', 'Cutters-Standard.wmf', 'CoarsePitch', 1, 1),
  ('ZQ2', 'Twin Flute Holder', 'Holder with two multi-tooth inserts',
   'Higher table feed on medium and large threads', 'Cutters-ZQ2.wmf', 'RecTable', 1, 0),
  ('ZQL', 'Long Holder', 'Long-reach holder with one multi-tooth insert',
   'Threads deep inside a part', 'Cutters-ZQL.wmf', 'RecTable', 1, 0),
  ('ZQN', 'Conical Threads Holder', 'Holder for taper pipe thread inserts',
   'NPT, NPTF and BSPT pipe threads', 'Cutters-ZQN.wmf', 'RecTable', 1, 1),
  ('ZQO', 'Offset Twin Pockets  Holder (Twin Flute Offset)', 'Twin-pocket holder with offset inserts',
   'Internal threads in small bores', 'Cutters-ZQO.wmf', 'ZQO', 0, 0),
  ('Shell Mill', 'Shell Mill Holder', 'Shell mill with several inserts on an arbor adapter',
   'Internal threads of large diameter', 'Cutters-Shell Mill.wmf', 'BoreTable', 1, 0),
  ('Solid', 'Straight Flutes Solid Carbide', 'Solid carbide thread mill with straight flutes',
   'Small and medium threads in most materials, small taper pipe threads', 'Zq_solid.jpg', 'Solid', 1, 1),
  ('Helical', 'Helical Flutes Solid Carbide', 'Solid carbide thread mill with helical flutes',
   'Smooth cutting in tough materials', 'ZQ_Helical.jpg', 'Helical', 1, 0),
  ('WP', 'Helical Flutes + cooling, Solid Carbide', 'Helical solid carbide cutter with coolant through the tool',
   'Hard and difficult materials, parallel and taper threads', 'WP.jpg', 'ByInsFamily', 1, 1),
  ('WPK', 'Helical flutes + Cooling + Chamfer', 'Coolant-through helical cutter with a chamfering edge',
   'Internal threads chamfered in the same operation', 'WPK.jpg', 'ByInsFamily', 0, 0),
  ('WPT', 'Helical flutes + Radial cooling', 'Helical cutter with radial coolant outlets',
   'Blind holes and chip evacuation', 'WPT.jpg', 'ByInsFamily', 1, 0),
  ('VX1', 'Deep Thread Solid Carbide', 'Solid carbide cutter with a single tooth row on a long neck',
   'Deep internal threads, any pitch of the profile', 'vx1.jpg', 'VX1', 0, 0),
  ('VX3', 'Miniature Solid Carbide', 'Solid carbide cutter with three teeth',
   'Miniature threads from M1 and #0 on', 'vx3.jpg', 'ByInsFamily', 1, 0),
  ('WRV', 'Multi flutes Indexable Thread Milling', 'Body with two to four pockets for indexable inserts',
   'Productive milling of medium and large threads', NULL, 'ByInsFamily', 1, 1);

-- Thread profiles: one per standard and pitch. The straight pipe threads (NPS) have parallel
-- profiles of their own: a tooth row ground on the 1:16 taper would cut them tapered. P is the
-- pitch in millimetres.
CREATE TEMP TABLE Profile(Standard TEXT, PitchDisp TEXT, PitchUM TEXT, P REAL, Conical INTEGER, Code TEXT);
INSERT INTO Profile
  SELECT p.Standard, p.PitchDisp, s.PitchUM,
         CASE s.PitchUM WHEN 'mm' THEN CAST(p.PitchDisp AS REAL) ELSE 25.4 / CAST(p.PitchDisp AS REAL) END,
         s.Conical, p.PitchDisp || p.Standard
  FROM Pitches p JOIN Standards s ON s.Code = p.Standard;

-- The threads a profile cuts. UNJ is an external form; its internal threads are cut with the UN
-- profile.
CREATE TEMP TABLE ProfileThreads(ProfileStandard TEXT, Standard TEXT, Side TEXT);
INSERT INTO ProfileThreads VALUES
  ('ISO', 'ISO', 'B'), ('UN', 'UN', 'B'), ('UN', 'UNJ', 'I'), ('UNJ', 'UNJ', 'E'), ('W', 'W', 'B'),
  ('NPT', 'NPT', 'B'), ('NPS', 'NPS', 'B'), ('NPTF', 'NPTF', 'B'), ('BSPT', 'BSPT', 'B'),
  ('Pg', 'Pg', 'B'), ('TR', 'TR', 'B'), ('ACME', 'ACME', 'B');

-- Indexable insert kinds: the pitches an insert size carries (as many as its tooth row holds with
-- whole teeth: about 3 mm on the 11 mm insert, 2 mm on the 6 mm one; Acme 2 tpi, 12.7 mm, on the
-- large coarse-pitch insert) and the length of its tooth row.
CREATE TEMP TABLE InsertKind(Kind TEXT, IFamily TEXT, IC TEXT, Prefix TEXT, PMin REAL, PMax REAL, RowLength REAL);
INSERT INTO InsertKind VALUES
  ('ZI06', 'Standard', '6.0mm', 'ZI06-', 0.5, 2.0, 5),
  ('ZI11', 'Standard', '11.0mm', 'ZI11-', 0.75, 3.0, 10),
  ('ZI16', 'Standard', '16.0mm', 'ZI16-', 1.0, 6.5, 15),
  ('ZI22', 'Standard', '22.0mm', 'ZI22-', 1.5, 8.5, 21),
  ('ZK16', 'Coarse Pitch', '16.0mm', 'ZK16-', 3.0, 8.5, 15),
  ('ZK22', 'Coarse Pitch', '22.0mm', 'ZK22-', 4.0, 12.7, 21),
  ('QV', 'WRV', NULL, 'QV', 1.0, 3.0, 12);

CREATE TEMP TABLE KindStandard(Kind TEXT, Standard TEXT);
INSERT INTO KindStandard
  SELECT k.Kind, s.Code FROM (SELECT 'ZI06' AS Kind UNION ALL SELECT 'ZI11' UNION ALL SELECT 'ZI16' UNION ALL SELECT 'ZI22') k,
         (SELECT Code FROM Standards) s;
INSERT INTO KindStandard VALUES
  ('ZK16', 'ISO'), ('ZK16', 'UN'), ('ZK16', 'W'), ('ZK16', 'NPT'), ('ZK16', 'NPS'), ('ZK16', 'TR'), ('ZK16', 'ACME'),
  ('ZK22', 'ISO'), ('ZK22', 'UN'), ('ZK22', 'W'), ('ZK22', 'TR'), ('ZK22', 'ACME'),
  ('QV', 'ISO'), ('QV', 'UN'), ('QV', 'W'), ('QV', 'NPT'), ('QV', 'NPS'), ('QV', 'NPTF'), ('QV', 'BSPT');

-- Every insert and solid-cutter profile with the kind of tool that takes it. Le is the length of
-- the whole teeth on the tooth row, written to a thousandth rounded up, so that it holds every
-- pitch it is made for: five pitches of 11.5 tpi are 11.0435 mm, written 11.044 (11.043 would
-- count four).
CREATE TEMP TABLE InsertGen(Code TEXT PRIMARY KEY, Kind TEXT, IFamily TEXT, IC TEXT, Standard TEXT,
                            LeType TEXT, Le REAL, Conical INTEGER);
INSERT INTO InsertGen
  SELECT k.Prefix || p.Code, k.Kind, k.IFamily, k.IC, p.Standard, NULL,
         CAST(k.RowLength / p.P AS INTEGER) * p.P, p.Conical
  FROM InsertKind k
  JOIN KindStandard ks ON ks.Kind = k.Kind
  JOIN Profile p ON p.Standard = ks.Standard
  WHERE p.P >= k.PMin AND p.P <= k.PMax;

-- Fine-pitch partial-profile inserts (60 degrees) and the NPT and NPTF insert pairs.
INSERT INTO InsertGen VALUES
  ('ZP06-60MF', 'ZI06', 'Standard', '6.0mm', 'ISO', NULL, 2.0, 0),
  ('ZP11-60MF', 'ZI11', 'Standard', '11.0mm', 'ISO', NULL, 3.0, 0),
  ('ZP11-60UF', 'ZI11', 'Standard', '11.0mm', 'UN', NULL, 3.0, 0),
  ('ZI16-14NPT/ZI16-14NPTF', 'ZI16', 'Standard', '16.0mm', 'NPT', NULL, 14.515, 1),
  ('ZI16-11.5NPT/ZI16-11.5NPTF', 'ZI16', 'Standard', '16.0mm', 'NPT', NULL, 13.253, 1);

UPDATE InsertGen SET Le = ROUND(ROUND(Le, 3) + CASE WHEN ROUND(Le, 3) < Le - 1e-9 THEN 0.001 ELSE 0 END, 3);

INSERT INTO InsertThreads(InsertCode, Standard, PitchDisp, PitchUM, Side)
  SELECT i.Code, t.Standard, p.PitchDisp, p.PitchUM, t.Side
  FROM InsertGen i
  JOIN InsertKind k ON k.Kind = i.Kind
  JOIN Profile p ON i.Code = k.Prefix || p.Code
  JOIN ProfileThreads t ON t.ProfileStandard = p.Standard;
INSERT INTO InsertThreads(InsertCode, Standard, PitchDisp, PitchUM, Side)
            SELECT 'ZP06-60MF', 'ISO', PitchDisp, 'mm', 'B' FROM Pitches
            WHERE Standard = 'ISO' AND CAST(PitchDisp AS REAL) BETWEEN 0.5 AND 1.0
  UNION ALL SELECT 'ZP11-60MF', 'ISO', PitchDisp, 'mm', 'B' FROM Pitches
            WHERE Standard = 'ISO' AND CAST(PitchDisp AS REAL) BETWEEN 0.5 AND 1.5
  UNION ALL SELECT 'ZP11-60UF', 'UN', PitchDisp, 'tpi', 'B' FROM Pitches
            WHERE Standard = 'UN' AND CAST(PitchDisp AS REAL) BETWEEN 16 AND 32
  UNION ALL SELECT 'ZP11-60UF', 'UNJ', PitchDisp, 'tpi', 'I' FROM Pitches
            WHERE Standard = 'UNJ' AND CAST(PitchDisp AS REAL) BETWEEN 16 AND 32
  UNION ALL SELECT 'ZI16-14NPT/ZI16-14NPTF', 'NPT', '14', 'tpi', 'B'
  UNION ALL SELECT 'ZI16-14NPT/ZI16-14NPTF', 'NPTF', '14', 'tpi', 'B'
  UNION ALL SELECT 'ZI16-11.5NPT/ZI16-11.5NPTF', 'NPT', '11.5', 'tpi', 'B'
  UNION ALL SELECT 'ZI16-11.5NPT/ZI16-11.5NPTF', 'NPTF', '11.5', 'tpi', 'B';

-- Indexable holders: D2 cutting diameter, L1 reach (shell mills: the longest arbor adapter of the
-- range, 150 to 300 mm), the shank (shell mills: the arbor), flutes = inserts mounted, and the
-- insert kind they take.
CREATE TEMP TABLE IndexableHolder(Code TEXT, Family TEXT, UM TEXT, D2 REAL, L1 REAL, Shank REAL,
                             Flutes INTEGER, Picture TEXT, Kind TEXT);
INSERT INTO IndexableHolder VALUES
  ('ZM095-06',   'Standard', 'Metric',  9.5, 30, 10, 1, NULL, 'ZI06'),
  ('ZM115-06',   'Standard', 'Metric', 11.5, 35, 12, 1, NULL, 'ZI06'),
  ('ZM115-06LH', 'Standard', 'Metric', 11.5, 35, 12, 1, NULL, 'ZI06'),
  ('ZM125-11',   'Standard', 'Metric', 12.5, 35, 12, 1, NULL, 'ZI11'),
  ('ZM140-11',   'Standard', 'Metric', 14,   40, 16, 1, NULL, 'ZI11'),
  ('ZM160-11',   'Standard', 'Metric', 16,   45, 16, 1, NULL, 'ZI11'),
  ('ZM200-11',   'Standard', 'Metric', 20,   50, 20, 1, NULL, 'ZI11'),
  ('ZM210-16',   'Standard', 'Metric', 21,   55, 20, 1, NULL, 'ZI16'),
  ('ZM210-16LH', 'Standard', 'Metric', 21,   55, 20, 1, NULL, 'ZI16'),
  ('ZM250-16',   'Standard', 'Metric', 25,   60, 25, 1, NULL, 'ZI16'),
  ('ZM320-16',   'Standard', 'Metric', 32,   70, 32, 1, NULL, 'ZI16'),
  ('ZM400-22',   'Standard', 'Metric', 40,   80, 32, 1, NULL, 'ZI22'),
  ('ZU0370-06',   'Standard', 'Inch', 0.370 * 25.4, 1.25 * 25.4,  0.375 * 25.4, 1, NULL, 'ZI06'),
  ('ZU0450-06',   'Standard', 'Inch', 0.450 * 25.4, 1.375 * 25.4, 0.5 * 25.4,   1, NULL, 'ZI06'),
  ('ZU0450-06LH', 'Standard', 'Inch', 0.450 * 25.4, 1.375 * 25.4, 0.5 * 25.4,   1, NULL, 'ZI06'),
  ('ZU0490-11',   'Standard', 'Inch', 0.490 * 25.4, 1.375 * 25.4, 0.5 * 25.4,   1, NULL, 'ZI11'),
  ('ZU0550-11',   'Standard', 'Inch', 0.550 * 25.4, 1.5 * 25.4,   0.625 * 25.4, 1, NULL, 'ZI11'),
  ('ZU0625-11',   'Standard', 'Inch', 0.625 * 25.4, 1.75 * 25.4,  0.625 * 25.4, 1, NULL, 'ZI11'),
  ('ZU0780-11',   'Standard', 'Inch', 0.780 * 25.4, 2.0 * 25.4,   0.75 * 25.4,  1, NULL, 'ZI11'),
  ('ZU0830-16',   'Standard', 'Inch', 0.830 * 25.4, 2.25 * 25.4,  0.75 * 25.4,  1, NULL, 'ZI16'),
  ('ZU0830-16LH', 'Standard', 'Inch', 0.830 * 25.4, 2.25 * 25.4,  0.75 * 25.4,  1, NULL, 'ZI16'),
  ('ZU0980-16',   'Standard', 'Inch', 0.980 * 25.4, 2.5 * 25.4,   1.0 * 25.4,   1, NULL, 'ZI16'),
  ('ZU1250-16',   'Standard', 'Inch', 1.250 * 25.4, 2.75 * 25.4,  1.25 * 25.4,  1, NULL, 'ZI16'),
  ('ZU1560-22',   'Standard', 'Inch', 1.560 * 25.4, 3.25 * 25.4,  1.25 * 25.4,  1, NULL, 'ZI22'),

  ('ZQ2-160-11',  'ZQ2', 'Metric', 16, 40, 16, 2, NULL, 'ZI11'),
  ('ZQ2-200-11',  'ZQ2', 'Metric', 20, 45, 20, 2, NULL, 'ZI11'),
  ('ZQ2-250-16',  'ZQ2', 'Metric', 25, 55, 25, 2, NULL, 'ZI16'),
  ('ZQ2-320-16',  'ZQ2', 'Metric', 32, 65, 32, 2, NULL, 'ZI16'),
  ('ZQ2-0625-11', 'ZQ2', 'Inch', 0.625 * 25.4, 1.625 * 25.4, 0.625 * 25.4, 2, NULL, 'ZI11'),
  ('ZQ2-0780-11', 'ZQ2', 'Inch', 0.780 * 25.4, 1.75 * 25.4,  0.75 * 25.4,  2, NULL, 'ZI11'),
  ('ZQ2-0980-16', 'ZQ2', 'Inch', 0.980 * 25.4, 2.25 * 25.4,  1.0 * 25.4,   2, NULL, 'ZI16'),
  ('ZQ2-1250-16', 'ZQ2', 'Inch', 1.250 * 25.4, 2.5 * 25.4,   1.25 * 25.4,  2, NULL, 'ZI16'),

  ('ZQL-140-11',  'ZQL', 'Metric', 14, 60, 16, 1, NULL, 'ZI11'),
  ('ZQL-160-11',  'ZQL', 'Metric', 16, 75, 16, 1, NULL, 'ZI11'),
  ('ZQL-210-16',  'ZQL', 'Metric', 21, 90, 20, 1, NULL, 'ZI16'),
  ('ZQL-250-16',  'ZQL', 'Metric', 25, 110, 25, 1, NULL, 'ZI16'),
  ('ZQL-0550-11', 'ZQL', 'Inch', 0.550 * 25.4, 2.5 * 25.4,  0.625 * 25.4, 1, NULL, 'ZI11'),
  ('ZQL-0625-11', 'ZQL', 'Inch', 0.625 * 25.4, 3.0 * 25.4,  0.625 * 25.4, 1, NULL, 'ZI11'),
  ('ZQL-0830-16', 'ZQL', 'Inch', 0.830 * 25.4, 3.5 * 25.4,  0.75 * 25.4,  1, NULL, 'ZI16'),
  ('ZQL-0980-16', 'ZQL', 'Inch', 0.980 * 25.4, 4.25 * 25.4, 1.0 * 25.4,   1, NULL, 'ZI16'),

  ('ZQN-115-06',   'ZQN', 'Metric', 11.5, 30, 12, 1, NULL, 'ZI06'),
  ('ZQN-160-11',   'ZQN', 'Metric', 16,   40, 16, 1, NULL, 'ZI11'),
  ('ZQN-210-16',   'ZQN', 'Metric', 21,   50, 20, 1, NULL, 'ZI16'),
  ('ZQN-210-16LH', 'ZQN', 'Metric', 21,   50, 20, 1, NULL, 'ZI16'),
  ('ZQN-250-16',   'ZQN', 'Metric', 25,   60, 25, 1, NULL, 'ZI16'),
  ('ZQN-0450-06',  'ZQN', 'Inch', 0.450 * 25.4, 1.25 * 25.4,  0.5 * 25.4,   1, NULL, 'ZI06'),
  ('ZQN-0625-11',  'ZQN', 'Inch', 0.625 * 25.4, 1.625 * 25.4, 0.625 * 25.4, 1, NULL, 'ZI11'),
  ('ZQN-0830-16',  'ZQN', 'Inch', 0.830 * 25.4, 2.0 * 25.4,   0.75 * 25.4,  1, NULL, 'ZI16'),
  ('ZQN-0980-16',  'ZQN', 'Inch', 0.980 * 25.4, 2.5 * 25.4,   1.0 * 25.4,   1, NULL, 'ZI16'),

  ('ZQO-096-06',  'ZQO', 'Metric', 9.6,  25, 10, 2, NULL, 'ZI06'),
  ('ZQO-116-06',  'ZQO', 'Metric', 11.6, 30, 12, 2, NULL, 'ZI06'),
  ('ZQO-0380-06', 'ZQO', 'Inch', 0.380 * 25.4, 1.0 * 25.4,  0.375 * 25.4, 2, NULL, 'ZI06'),
  ('ZQO-0460-06', 'ZQO', 'Inch', 0.460 * 25.4, 1.25 * 25.4, 0.5 * 25.4,   2, NULL, 'ZI06'),

  ('ZSH-040-22',  'Shell Mill', 'Metric', 40, 150, 16, 3, NULL, 'ZI22'),
  ('ZSH-050-22',  'Shell Mill', 'Metric', 50, 200, 22, 4, NULL, 'ZI22'),
  ('ZSH-063-22',  'Shell Mill', 'Metric', 63, 250, 27, 5, NULL, 'ZI22'),
  ('ZSH-080-22',  'Shell Mill', 'Metric', 80, 300, 27, 6, NULL, 'ZI22'),
  ('ZSH-1560-22', 'Shell Mill', 'Inch', 1.56 * 25.4, 6.0 * 25.4,  0.75 * 25.4, 3, NULL, 'ZI22'),
  ('ZSH-2000-22', 'Shell Mill', 'Inch', 2.0 * 25.4,  8.0 * 25.4,  1.0 * 25.4,  4, NULL, 'ZI22'),
  ('ZSH-2500-22', 'Shell Mill', 'Inch', 2.5 * 25.4,  10.0 * 25.4, 1.0 * 25.4,  5, NULL, 'ZI22'),
  ('ZSH-3000-22', 'Shell Mill', 'Inch', 3.0 * 25.4,  12.0 * 25.4, 1.25 * 25.4, 6, NULL, 'ZI22'),

  ('ZC210-16',   'Coarse Pitch', 'Metric', 21, 55, 20, 1, NULL, 'ZK16'),
  ('ZC240-22',   'Coarse Pitch', 'Metric', 24, 60, 25, 1, NULL, 'ZK22'),
  ('ZC250-16',   'Coarse Pitch', 'Metric', 25, 60, 25, 1, NULL, 'ZK16'),
  ('ZC320-22',   'Coarse Pitch', 'Metric', 32, 70, 32, 1, NULL, 'ZK22'),
  ('ZC400-22',   'Coarse Pitch', 'Metric', 40, 80, 32, 1, NULL, 'ZK22'),
  ('ZCU0830-16', 'Coarse Pitch', 'Inch', 0.830 * 25.4, 2.25 * 25.4, 0.75 * 25.4, 1, NULL, 'ZK16'),
  ('ZCU0980-16', 'Coarse Pitch', 'Inch', 0.980 * 25.4, 2.5 * 25.4,  1.0 * 25.4,  1, NULL, 'ZK16'),
  ('ZCU0940-22', 'Coarse Pitch', 'Inch', 0.940 * 25.4, 2.5 * 25.4,  1.0 * 25.4,  1, NULL, 'ZK22'),
  ('ZCU1250-22', 'Coarse Pitch', 'Inch', 1.250 * 25.4, 2.75 * 25.4, 1.25 * 25.4, 1, NULL, 'ZK22'),
  ('ZCU1560-22', 'Coarse Pitch', 'Inch', 1.560 * 25.4, 3.25 * 25.4, 1.25 * 25.4, 1, NULL, 'ZK22'),

  ('WRV200-2',   'WRV', 'Metric', 20, 40, 20, 2, 'WRV-2.jpg', 'QV'),
  ('WRV250-3',   'WRV', 'Metric', 25, 45, 25, 3, 'WRV-3.jpg', 'QV'),
  ('WRV320-3',   'WRV', 'Metric', 32, 55, 32, 3, 'WRV-3.jpg', 'QV'),
  ('WRV400-4',   'WRV', 'Metric', 40, 60, 32, 4, 'WRV-4.jpg', 'QV'),
  ('WRV500-4',   'WRV', 'Metric', 50, 70, 40, 4, 'WRV-4.jpg', 'QV'),
  ('WRVU0780-2', 'WRV', 'Inch', 0.780 * 25.4, 1.625 * 25.4, 0.75 * 25.4, 2, 'WRV-2.jpg', 'QV'),
  ('WRVU0980-3', 'WRV', 'Inch', 0.980 * 25.4, 1.75 * 25.4,  1.0 * 25.4,  3, 'WRV-3.jpg', 'QV'),
  ('WRVU1250-3', 'WRV', 'Inch', 1.250 * 25.4, 2.125 * 25.4, 1.25 * 25.4, 3, 'WRV-3.jpg', 'QV'),
  ('WRVU1560-4', 'WRV', 'Inch', 1.560 * 25.4, 2.375 * 25.4, 1.25 * 25.4, 4, 'WRV-4.jpg', 'QV');

INSERT INTO Holders(Code, Family, UMTooling, ShankDiameter, Pockets, Picture)
  SELECT Code, Family, UM, ROUND(Shank, 3), Flutes, Picture FROM IndexableHolder;

-- Which inserts a holder family takes: the taper-thread holders only taper inserts, the holders
-- without conical threads only parallel ones. External threads: every tool is listed from an
-- external minor diameter of half its D2 on, where its makers list it (the 40 mm shell mill from
-- M24, the 80 mm one from M48), so that a small thread is first offered a tool of its size.
INSERT INTO ToolCombinations(HolderCode, InsertCode, D2, L1, Le, Flutes, MinExternalDi)
  SELECT h.Code, i.Code, ROUND(h.D2, 3), ROUND(h.L1, 3), i.Le, h.Flutes, ROUND(h.D2 / 2, 3)
  FROM IndexableHolder h
  JOIN InsertGen i ON i.Kind = h.Kind
  WHERE (h.Family = 'ZQN' AND i.Conical = 1)
     OR (h.Family IN ('ZQ2', 'ZQL', 'ZQO', 'Shell Mill') AND i.Conical = 0)
     OR h.Family IN ('Standard', 'Coarse Pitch', 'WRV')
  ORDER BY h.Family, h.Code, i.Code;

-- Solid cutters: one cutter per diameter and profile. Sizes by group; the families below say
-- which group, how long the tooth row and the reach are (times D2, plus pitches or millimetres),
-- how many flutes, and which standards.
CREATE TEMP TABLE SolidSize(SizeGroup TEXT, UM TEXT, D2 REAL, D2Code TEXT, Shank REAL);
INSERT INTO SolidSize VALUES
  ('S', 'Metric', 2.4, '024', 6), ('S', 'Metric', 3.1, '031', 6), ('S', 'Metric', 3.9, '039', 6),
  ('S', 'Metric', 4.8, '048', 6), ('S', 'Metric', 6, '060', 6), ('S', 'Metric', 8, '080', 8),
  ('S', 'Metric', 10, '100', 10), ('S', 'Metric', 12, '120', 12), ('S', 'Metric', 16, '160', 16),
  ('S', 'Metric', 20, '200', 20),
  ('S', 'Inch', 0.09 * 25.4, '0090', 0.25 * 25.4), ('S', 'Inch', 0.12 * 25.4, '0120', 0.25 * 25.4),
  ('S', 'Inch', 0.15 * 25.4, '0150', 0.25 * 25.4), ('S', 'Inch', 0.19 * 25.4, '0190', 0.25 * 25.4),
  ('S', 'Inch', 0.25 * 25.4, '0250', 0.25 * 25.4), ('S', 'Inch', 0.31 * 25.4, '0310', 0.3125 * 25.4),
  ('S', 'Inch', 0.375 * 25.4, '0375', 0.375 * 25.4), ('S', 'Inch', 0.5 * 25.4, '0500', 0.5 * 25.4),
  ('S', 'Inch', 0.625 * 25.4, '0625', 0.625 * 25.4), ('S', 'Inch', 0.75 * 25.4, '0750', 0.75 * 25.4),
  ('H', 'Metric', 4, '040', 6), ('H', 'Metric', 6, '060', 6), ('H', 'Metric', 8, '080', 8), ('H', 'Metric', 10, '100', 10),
  ('H', 'Metric', 12, '120', 12), ('H', 'Metric', 16, '160', 16),
  ('H', 'Inch', 0.16 * 25.4, '0160', 0.25 * 25.4), ('H', 'Inch', 0.25 * 25.4, '0250', 0.25 * 25.4), ('H', 'Inch', 0.31 * 25.4, '0310', 0.3125 * 25.4),
  ('H', 'Inch', 0.375 * 25.4, '0375', 0.375 * 25.4), ('H', 'Inch', 0.5 * 25.4, '0500', 0.5 * 25.4),
  ('H', 'Inch', 0.625 * 25.4, '0625', 0.625 * 25.4),
  ('V3', 'Metric', 0.7, '007', 3), ('V3', 'Metric', 0.8, '008', 3), ('V3', 'Metric', 1.0, '010', 3),
  ('V3', 'Metric', 1.15, '012', 3), ('V3', 'Metric', 1.4, '014', 3), ('V3', 'Metric', 1.8, '018', 3),
  ('V3', 'Metric', 2.1, '021', 3),
  ('V3', 'Metric', 2.4, '024', 4), ('V3', 'Metric', 3.1, '031', 4), ('V3', 'Metric', 3.9, '039', 6),
  ('V3', 'Metric', 4.8, '048', 6), ('V3', 'Metric', 6, '060', 6), ('V3', 'Metric', 8, '080', 8),
  ('V3', 'Inch', 0.028 * 25.4, '0028', 0.125 * 25.4), ('V3', 'Inch', 0.035 * 25.4, '0035', 0.125 * 25.4),
  ('V3', 'Inch', 0.045 * 25.4, '0045', 0.125 * 25.4), ('V3', 'Inch', 0.055 * 25.4, '0055', 0.125 * 25.4),
  ('V3', 'Inch', 0.07 * 25.4, '0070', 0.125 * 25.4), ('V3', 'Inch', 0.083 * 25.4, '0083', 0.125 * 25.4),
  ('V3', 'Inch', 0.09 * 25.4, '0090', 0.125 * 25.4), ('V3', 'Inch', 0.12 * 25.4, '0120', 0.1875 * 25.4),
  ('V3', 'Inch', 0.15 * 25.4, '0150', 0.25 * 25.4), ('V3', 'Inch', 0.19 * 25.4, '0190', 0.25 * 25.4),
  ('V3', 'Inch', 0.25 * 25.4, '0250', 0.25 * 25.4), ('V3', 'Inch', 0.31 * 25.4, '0310', 0.3125 * 25.4),
  -- The chamfering cutters (WPK): the chamfer edge sits on a step above D2, so the shank is one
  -- size larger than the cutting diameter.
  ('K', 'Metric', 4, '040', 6), ('K', 'Metric', 6, '060', 8), ('K', 'Metric', 8, '080', 10), ('K', 'Metric', 10, '100', 12),
  ('K', 'Metric', 12, '120', 16), ('K', 'Metric', 16, '160', 20),
  ('K', 'Inch', 0.16 * 25.4, '0160', 0.25 * 25.4), ('K', 'Inch', 0.25 * 25.4, '0250', 0.375 * 25.4),
  ('K', 'Inch', 0.31 * 25.4, '0310', 0.5 * 25.4), ('K', 'Inch', 0.375 * 25.4, '0375', 0.5 * 25.4),
  ('K', 'Inch', 0.5 * 25.4, '0500', 0.625 * 25.4), ('K', 'Inch', 0.625 * 25.4, '0625', 0.75 * 25.4),
  ('V1', 'Metric', 3.8, '038', 6), ('V1', 'Metric', 5.8, '058', 6), ('V1', 'Metric', 7.8, '078', 8),
  ('V1', 'Metric', 9.8, '098', 10), ('V1', 'Metric', 11.8, '118', 12),
  ('V1', 'Inch', 0.15 * 25.4, '0150', 0.25 * 25.4), ('V1', 'Inch', 0.23 * 25.4, '0230', 0.25 * 25.4),
  -- The 0.39" cutter is thicker than a 3/8" shank: it stands on the 10 mm shank of its metric twin.
  ('V1', 'Inch', 0.31 * 25.4, '0310', 0.3125 * 25.4), ('V1', 'Inch', 0.39 * 25.4, '0390', 10),
  ('V1', 'Inch', 0.47 * 25.4, '0470', 0.5 * 25.4);

CREATE TEMP TABLE SolidFamily(Family TEXT, SizeGroup TEXT, PrefixMetric TEXT, PrefixInch TEXT, HolderSuffix TEXT,
                              InsertPrefix TEXT, InsertSuffix TEXT, LeType TEXT,
                              RowD2 REAL, RowPitches REAL, ReachD2 REAL, ReachAdd REAL, Flutes INTEGER);
INSERT INTO SolidFamily VALUES
  ('Solid',   'S',  'ZSM',  'ZSU',  '',    'S',   '',    NULL,   2.0,   0, 3.0, 4, 3),
  ('Helical', 'H',  'ZXM',  'ZXU',  '',    'H',   '',    NULL,   2.0,   0, 3.0, 4, 4),
  ('VX3',     'V3', 'VX3M', 'VX3U', '',    'D3-', '',    NULL,   0,     3, 2.5, 4, 3),
  ('VX1',     'V1', 'VX1M', 'VX1U', '',    'D1-', '',    NULL,   0,     1, 3.5, 5, 3),
  ('WP',      'H',  'WPM',  'WPU',  '-15', 'W',   '15',  '1.5D', 1.875, 0, 2.5, 2, 3),
  ('WP',      'H',  'WPM',  'WPU',  '-20', 'W',   '20',  '2.0D', 2.5,   0, 3.1, 2, 3),
  ('WPK',     'K',  'WPKM', 'WPKU', '',    'W',   '15K', '1.5D', 1.875, 0, 2.5, 2, 3),
  ('WPT',     'H',  'WPTM', 'WPTU', '',    'W',   '20T', '2.0D', 2.5,   0, 3.1, 2, 4);

-- PitchFactor: the largest pitch per millimetre of D2 (the trapezoidal and Acme forms, with their
-- flatter flanks, take a larger one).
CREATE TEMP TABLE SolidStandard(Family TEXT, Standard TEXT, PitchFactor REAL DEFAULT 0.3);
INSERT INTO SolidStandard(Family, Standard, PitchFactor) VALUES ('Solid', 'TR', 0.4), ('Solid', 'ACME', 0.4);
INSERT INTO SolidStandard(Family, Standard) VALUES
  ('Solid', 'ISO'), ('Solid', 'UN'), ('Solid', 'UNJ'), ('Solid', 'W'), ('Solid', 'NPT'), ('Solid', 'NPTF'),
  ('Solid', 'BSPT'), ('Solid', 'NPS'), ('Solid', 'Pg'),
  ('Helical', 'ISO'), ('Helical', 'UN'), ('Helical', 'UNJ'), ('Helical', 'W'),
  ('VX3', 'ISO'), ('VX3', 'UN'),
  ('VX1', 'ISO'), ('VX1', 'UN'),
  ('WP', 'ISO'), ('WP', 'UN'), ('WP', 'W'), ('WP', 'NPT'), ('WP', 'NPTF'), ('WP', 'BSPT'),
  ('WPK', 'ISO'), ('WPK', 'UN'),
  ('WPT', 'ISO'), ('WPT', 'UN');

-- The depth of each profile, Factor x P + Add (mm): the deepest form of the threads it cuts. An
-- ISO or UN profile also cuts the external thread, 17/24 of the sharp-V height H = 0.866 P deep;
-- the pipe threads of the American form 0.8 P; Whitworth and BSPT 0.6403 P; Pg 0.4691 P;
-- trapezoidal 0.5 P and its crest clearance (0.15 mm to 1.5 mm pitch, 0.25 to 5, 0.5 to 12, 1
-- above); Acme 0.5 P and half its minor-diameter allowance, 0.005" (0.010" from 10 tpi coarser).
CREATE TEMP TABLE ProfileDepth(Code TEXT PRIMARY KEY, Depth REAL);
INSERT INTO ProfileDepth
  SELECT Code,
         CASE
           WHEN Standard IN ('NPT', 'NPTF', 'NPS') THEN 0.8 * P
           WHEN Standard IN ('W', 'BSPT') THEN 0.640327 * P
           WHEN Standard = 'Pg' THEN 0.4691 * P
           WHEN Standard = 'TR' THEN 0.5 * P + CASE WHEN P <= 1.5 THEN 0.15 WHEN P <= 5 THEN 0.25
                                                    WHEN P <= 12 THEN 0.5 ELSE 1.0 END
           WHEN Standard = 'ACME' THEN 0.5 * P + CASE WHEN P < 25.4 / 10 - 1e-9 THEN 0.127 ELSE 0.254 END
           ELSE 17.0 / 24 * 0.8660254 * P
         END
  FROM Profile;

-- A cutter of diameter D2 carries pitches from D2 / 16 up to PitchFactor x D2 + 0.2 mm, and only
-- those its diameter can hold: the profile ground into it, its own depth on either side, leaves a
-- core of about half its diameter at least (49 % and up). This keeps the 0.7 mm miniature cutters
-- to the pitches of M1 x 0.25 and its neighbours.
CREATE TEMP TABLE SolidCutter(Holder TEXT, Family TEXT, UM TEXT, Shank REAL, InsertCode TEXT, Standard TEXT,
                              LeType TEXT, D2 REAL, L1 REAL, Le REAL, Flutes INTEGER, ProfileCode TEXT);
INSERT INTO SolidCutter
  SELECT CASE z.UM WHEN 'Metric' THEN f.PrefixMetric ELSE f.PrefixInch END || z.D2Code || '-' || p.Code || f.HolderSuffix,
         f.Family, z.UM, ROUND(z.Shank, 3), f.InsertPrefix || p.Code || f.InsertSuffix, p.Standard, f.LeType,
         ROUND(z.D2, 3), ROUND(f.ReachD2 * z.D2 + f.ReachAdd, 1),
         CAST((f.RowD2 * z.D2 + f.RowPitches * p.P + 0.001) / p.P AS INTEGER) * p.P,
         f.Flutes, p.Code
  FROM SolidFamily f
  JOIN SolidSize z ON z.SizeGroup = f.SizeGroup
  JOIN SolidStandard s ON s.Family = f.Family
  JOIN Profile p ON p.Standard = s.Standard
  JOIN ProfileDepth d ON d.Code = p.Code
  WHERE p.P >= z.D2 / 16 AND p.P <= s.PitchFactor * z.D2 + 0.2 + 1e-9
    AND z.D2 - 2 * d.Depth >= 0.49 * z.D2;
UPDATE SolidCutter SET Le = ROUND(ROUND(Le, 3) + CASE WHEN ROUND(Le, 3) < Le - 1e-9 THEN 0.001 ELSE 0 END, 3);

INSERT INTO Holders(Code, Family, UMTooling, ShankDiameter, Pockets, Picture)
  SELECT Holder, Family, UM, Shank, NULL, NULL FROM SolidCutter;

INSERT INTO InsertGen(Code, Kind, IFamily, IC, Standard, LeType, Le, Conical)
  SELECT DISTINCT InsertCode, Family, Family, NULL, Standard, LeType, NULL, NULL FROM SolidCutter;

INSERT INTO InsertThreads(InsertCode, Standard, PitchDisp, PitchUM, Side)
  SELECT DISTINCT c.InsertCode, t.Standard, p.PitchDisp, p.PitchUM, t.Side
  FROM SolidCutter c
  JOIN Profile p ON p.Code = c.ProfileCode
  JOIN ProfileThreads t ON t.ProfileStandard = p.Standard;

-- External threads: from a minor diameter of half the cutter's D2 on, as the indexable tools.
INSERT INTO ToolCombinations(HolderCode, InsertCode, D2, L1, Le, Flutes, MinExternalDi)
  SELECT Holder, InsertCode, D2, L1, Le, Flutes, ROUND(D2 / 2, 3)
  FROM SolidCutter ORDER BY Family, Holder;

INSERT INTO Inserts(Code, IFamily, IC, Standard, LeType)
  SELECT Code, IFamily, IC, Standard, LeType FROM InsertGen ORDER BY Code;

-- Recommendation table. Parallel threads: for a thread whose major diameter lies in [A, B], a
-- family is recommended up to its largest D2 not above 0.72 A, which keeps every recommended
-- tool well inside the minor diameter of the coarsest thread of that size (compared with a
-- millionth to spare: 0.72 x 2.5 is 1.7999999999999998 in binary, and the 1.8 mm cutter of
-- #4-40 belongs to that range).
CREATE TEMP TABLE ToolSize(Family TEXT, UM TEXT, D2 REAL);
INSERT INTO ToolSize
  SELECT DISTINCT h.Family, h.UMTooling, c.D2 FROM ToolCombinations c JOIN Holders h ON h.Code = c.HolderCode;

CREATE TEMP TABLE RangeStart(A REAL);
INSERT INTO RangeStart VALUES
  (1), (1.2), (1.4), (1.6), (1.8), (2), (2.2), (2.5), (3), (3.5), (4), (5), (6), (8), (10), (12), (14), (16), (18), (20), (22), (24), (27), (30), (33),
  (36), (39), (42), (45), (48), (52), (56), (60), (64), (68), (72), (80), (90), (100), (110), (125),
  (140), (160), (180), (200), (250), (300), (400), (500), (1000);

CREATE TEMP TABLE ThreadRange(A REAL, B REAL);
INSERT INTO ThreadRange
  SELECT r.A, (SELECT MIN(n.A) FROM RangeStart n WHERE n.A > r.A) FROM RangeStart r;
DELETE FROM ThreadRange WHERE B IS NULL;

INSERT INTO Recommendations(Family, Standard, PitchDisp, PitchUM, UMTooling, MinThreadDia, MaxThreadDia, D2)
  SELECT f.Code, '*', '*', '*', u.UM, r.A, r.B,
         (SELECT MAX(t.D2) FROM ToolSize t WHERE t.Family = f.Code AND t.UM = u.UM AND t.D2 <= 0.72 * r.A + 1e-6)
  FROM ToolFamilies f, ThreadRange r, (SELECT 'Metric' AS UM UNION ALL SELECT 'Inch') u
  WHERE f.Code IN ('Standard', 'ZQ2', 'ZQL', 'Coarse Pitch', 'VX3', 'WP', 'WPK', 'WPT', 'WRV')
    AND (SELECT MAX(t.D2) FROM ToolSize t WHERE t.Family = f.Code AND t.UM = u.UM AND t.D2 <= 0.72 * r.A + 1e-6) IS NOT NULL
  ORDER BY f.Code, u.UM, r.A;

-- Taper threads, keyed by the decimal nominal size: up to 0.8 of the minor diameter at the
-- bottom of the internal thread (the taper narrows it by Length / 16).
INSERT INTO Recommendations(Family, Standard, PitchDisp, PitchUM, UMTooling, MinThreadDia, MaxThreadDia, D2)
  SELECT f.Code, c.Standard, c.PitchDisp, 'tpi', u.UM, c.NTSDec, c.NTSDec,
         (SELECT MAX(t.D2) FROM ToolSize t WHERE t.Family = f.Code AND t.UM = u.UM
            AND t.D2 <= 0.8 * (2 * c.Ri - c.Length / 16))
  FROM ToolFamilies f, ConicalSizes c, (SELECT 'Metric' AS UM UNION ALL SELECT 'Inch') u
  WHERE c.EI = 'I'
    AND f.Code IN ('Standard', 'ZQ2', 'ZQL', 'ZQN', 'Coarse Pitch')
    AND (SELECT MAX(t.D2) FROM ToolSize t WHERE t.Family = f.Code AND t.UM = u.UM
           AND t.D2 <= 0.8 * (2 * c.Ri - c.Length / 16)) IS NOT NULL
  ORDER BY f.Code, c.Standard, u.UM, c.NTSDec;

-- Bore tables: a tool fits a bore of its D2 times the factor of its list.
INSERT INTO BoreLimits(ListGroup, Standard, PitchDisp, PitchUM, UMTooling, MinBore, D2Max)
  SELECT g.ListGroup, '*', '*', '*', '*', ROUND(t.D2 * g.Factor, 2), t.D2
  FROM (SELECT DISTINCT Family, D2 FROM ToolSize) t
  JOIN (SELECT 'Solid' AS Family, 'Solid' AS ListGroup, 1.1 AS Factor
        UNION ALL SELECT 'Helical', 'Helical', 1.1
        UNION ALL SELECT 'VX1', 'VX1', 1.15
        UNION ALL SELECT 'ZQO', 'ZQO', 1.12
        UNION ALL SELECT 'Shell Mill', 'BoreTable', 1.25) g ON g.Family = t.Family
  ORDER BY g.ListGroup, t.D2;

-- Offset holders measured on the common fine threads.
INSERT INTO OffsetData(Standard, PitchDisp, PitchUM, UMTooling, MinBore, D2) VALUES
  ('ISO', '1', 'mm', 'Metric', 10.5, 9.6),
  ('ISO', '1.25', 'mm', 'Metric', 10.6, 9.6),
  ('ISO', '1.5', 'mm', 'Metric', 10.8, 9.6),
  ('ISO', '1.5', 'mm', 'Metric', 12.8, 11.6),
  ('UN', '16', 'tpi', 'Inch', 10.8, 9.652),
  ('UN', '20', 'tpi', 'Inch', 10.6, 9.652);

DROP TABLE Profile;
DROP TABLE ProfileThreads;
DROP TABLE InsertKind;
DROP TABLE KindStandard;
DROP TABLE InsertGen;
DROP TABLE IndexableHolder;
DROP TABLE SolidSize;
DROP TABLE SolidFamily;
DROP TABLE SolidStandard;
DROP TABLE SolidCutter;
DROP TABLE ProfileDepth;
DROP TABLE ToolSize;
DROP TABLE RangeStart;
DROP TABLE ThreadRange;
