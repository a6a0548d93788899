-- Thread standards and their pitch lists, from the public standards:
--   ISO     ISO 261 / ISO 724 metric threads, coarse and fine pitches (mm)
--   UN      ASME B1.1 unified threads, UNC, UNF, UNEF and the 8, 12, 16 thread series (threads per inch)
--   UNJ     ASME B1.15, the same thread series with the rounded root
--   W       BS 84 Whitworth (BSW, BSF) and ISO 228-1 parallel pipe threads (BSP, G)
--   BSPT    ISO 7-1 taper pipe threads (R, Rc)
--   NPT     ASME B1.20.1 taper pipe threads; NPTF ASME B1.20.3 dryseal taper pipe threads
--   NPS     ASME B1.20.1 straight pipe threads (NPSM, NPSL)
--   Pg      DIN 40430 steel conduit threads (mm)
--   TR      DIN 103 metric trapezoidal threads (mm)
--   ACME    ASME B1.5 general purpose Acme threads (threads per inch)
-- A pitch text is the key every other table uses; "." is its decimal separator.

INSERT INTO Standards(Code, PitchUM, Conical, SortOrder) VALUES
  ('ISO', 'mm', 0, 1), ('UN', 'tpi', 0, 2), ('UNJ', 'tpi', 0, 3), ('W', 'tpi', 0, 4),
  ('BSPT', 'tpi', 1, 5), ('NPT', 'tpi', 1, 6), ('NPTF', 'tpi', 1, 7), ('NPS', 'tpi', 0, 8),
  ('Pg', 'mm', 0, 9), ('TR', 'mm', 0, 10), ('ACME', 'tpi', 0, 11);

-- Metric pitches, finest first; the miniature coarse pitches of M1 to M3.5 (0.2 to 0.6) included.
INSERT INTO Pitches(Standard, PitchDisp, SortOrder) VALUES
  ('ISO', '0.2', 1), ('ISO', '0.25', 2), ('ISO', '0.3', 3), ('ISO', '0.35', 4), ('ISO', '0.4', 5), ('ISO', '0.45', 6),
  ('ISO', '0.5', 7), ('ISO', '0.6', 8), ('ISO', '0.7', 9), ('ISO', '0.75', 10), ('ISO', '0.8', 11), ('ISO', '1', 12),
  ('ISO', '1.25', 13), ('ISO', '1.5', 14), ('ISO', '1.75', 15), ('ISO', '2', 16), ('ISO', '2.5', 17), ('ISO', '3', 18),
  ('ISO', '3.5', 19), ('ISO', '4', 20), ('ISO', '4.5', 21), ('ISO', '5', 22), ('ISO', '5.5', 23), ('ISO', '6', 24);

-- Threads per inch, coarsest first.
INSERT INTO Pitches(Standard, PitchDisp, SortOrder) VALUES
  ('UN', '4', 1), ('UN', '4.5', 2), ('UN', '5', 3), ('UN', '6', 4), ('UN', '7', 5), ('UN', '8', 6),
  ('UN', '9', 7), ('UN', '10', 8), ('UN', '11', 9), ('UN', '12', 10), ('UN', '13', 11), ('UN', '14', 12),
  ('UN', '16', 13), ('UN', '18', 14), ('UN', '20', 15), ('UN', '24', 16), ('UN', '28', 17), ('UN', '32', 18),
  ('UN', '36', 19), ('UN', '40', 20), ('UN', '44', 21), ('UN', '48', 22), ('UN', '56', 23), ('UN', '64', 24),
  ('UN', '72', 25), ('UN', '80', 26);

INSERT INTO Pitches(Standard, PitchDisp, SortOrder)
  SELECT 'UNJ', PitchDisp, SortOrder FROM Pitches WHERE Standard = 'UN';

-- BSW, BSF and BSP together; the coarse BSW pitches of 2-3/4" to 6" (2.5 to 3.5) first.
INSERT INTO Pitches(Standard, PitchDisp, SortOrder) VALUES
  ('W', '2.5', 1), ('W', '2.625', 2), ('W', '2.75', 3), ('W', '2.875', 4), ('W', '3', 5), ('W', '3.25', 6), ('W', '3.5', 7),
  ('W', '4', 8), ('W', '4.5', 9), ('W', '5', 10), ('W', '6', 11), ('W', '7', 12), ('W', '8', 13), ('W', '9', 14),
  ('W', '10', 15), ('W', '11', 16), ('W', '12', 17), ('W', '14', 18), ('W', '16', 19), ('W', '18', 20), ('W', '19', 21),
  ('W', '20', 22), ('W', '22', 23), ('W', '24', 24), ('W', '26', 25), ('W', '28', 26), ('W', '32', 27), ('W', '40', 28);

INSERT INTO Pitches(Standard, PitchDisp, SortOrder) VALUES
  ('BSPT', '28', 1), ('BSPT', '19', 2), ('BSPT', '14', 3), ('BSPT', '11', 4),
  ('NPT', '27', 1), ('NPT', '18', 2), ('NPT', '14', 3), ('NPT', '11.5', 4), ('NPT', '8', 5),
  ('NPTF', '27', 1), ('NPTF', '18', 2), ('NPTF', '14', 3), ('NPTF', '11.5', 4), ('NPTF', '8', 5),
  ('NPS', '27', 1), ('NPS', '18', 2), ('NPS', '14', 3), ('NPS', '11.5', 4), ('NPS', '8', 5);

-- Pg 7: 1.27 (20 threads per inch); Pg 9 to Pg 16: 1.41 (18); Pg 21 to Pg 48: 1.588 (16).
INSERT INTO Pitches(Standard, PitchDisp, SortOrder) VALUES
  ('Pg', '1.27', 1), ('Pg', '1.41', 2), ('Pg', '1.588', 3);

INSERT INTO Pitches(Standard, PitchDisp, SortOrder) VALUES
  ('TR', '1.5', 1), ('TR', '2', 2), ('TR', '3', 3), ('TR', '4', 4), ('TR', '5', 5), ('TR', '6', 6),
  ('TR', '7', 7), ('TR', '8', 8), ('TR', '9', 9), ('TR', '10', 10), ('TR', '12', 11);

INSERT INTO Pitches(Standard, PitchDisp, SortOrder) VALUES
  ('ACME', '2', 1), ('ACME', '2.5', 2), ('ACME', '3', 3), ('ACME', '4', 4), ('ACME', '5', 5),
  ('ACME', '6', 6), ('ACME', '8', 7), ('ACME', '10', 8), ('ACME', '12', 9), ('ACME', '14', 10),
  ('ACME', '16', 11);
