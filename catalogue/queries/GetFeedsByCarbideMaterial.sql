-- Feed range per tooth (mm) by carbide, material and holder family ('*' rows for any).
SELECT f.MinimumFeed AS MinimumFeed, f.MaximumFeed AS MaximumFeed
FROM Feeds f
JOIN Materials m ON m.ID = f.MaterialID
WHERE m.Name = [Set Workpiece Material]
  AND f.Carbide = [Set Carbide]
  AND f.HolderFamily = [holdFamly]
