-- The nominal sizes of a conical thread, in list order.
SELECT NTS AS "Nominal Thread Size"
FROM ConicalSizes
WHERE Standard = [Set Standard]
  AND PitchDisp = [Set Pitch_Disp]
  AND EI = [Set EI]
ORDER BY SortOrder, NTSDec
