-- Cutting speeds of the helical tools for a material: carbide, speed, the speed in the other unit.
SELECT s.Carbide AS Carbide, s.VcMetric AS "Vc m/min", s.VcInch AS "Vc sfpm"
FROM CuttingSpeeds s
JOIN Materials m ON m.ID = s.MaterialID
WHERE m.Name = [Set Workpiece Material]
  AND s.ToolClass = 'Helical'
  AND s.Family = '*'
ORDER BY s.SortOrder, s.Carbide
