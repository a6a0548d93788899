-- Feed range per tooth (mm) of a solid-carbide cutter by carbide, material, family and its cutting
-- diameter (Set D2, mm): the row of the diameter band that holds D2.
SELECT f.MinimumFeed AS MinimumFeed, f.MaximumFeed AS MaximumFeed
FROM CutterFeeds f
JOIN Materials m ON m.ID = f.MaterialID
WHERE m.Name = [Set Workpiece Material]
  AND f.Carbide = [Set Carbide]
  AND f.HolderFamily = [holdFamly]
  AND f.MinD2 <= [Set D2]
  AND (f.MaxD2 IS NULL OR [Set D2] < f.MaxD2)
ORDER BY f.MinD2 DESC
