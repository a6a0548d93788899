-- Diameters and length of a conical thread by nominal size.
SELECT NTSDec AS "NTS Dec", Ri, Ro, Length
FROM ConicalSizes
WHERE NTS = [Set Nominal Thread Size]
  AND Standard = [Set Standard]
  AND PitchDisp = [Set Pitch_Disp]
  AND EI = [Set EI]
ORDER BY SortOrder
