-- Shank diameter of a holder or solid cutter; no row when the catalogue has none.
SELECT ShankDiameter FROM Holders WHERE Code = [holderOC] AND ShankDiameter IS NOT NULL
