-- The pitch list of a standard, in list order.
SELECT PitchDisp AS Pitch
FROM Pitches
WHERE Standard = [Set Standard]
ORDER BY SortOrder, PitchDisp
