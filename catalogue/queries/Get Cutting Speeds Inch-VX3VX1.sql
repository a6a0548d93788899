-- Cutting speeds of the VX1 and VX3 tools for a material: carbide, speed, the speed in the other unit.
SELECT s.Carbide AS Carbide, s.VcInch AS "Vc sfpm", s.VcMetric AS "Vc m/min"
FROM CuttingSpeeds s
JOIN Materials m ON m.ID = s.MaterialID
WHERE m.Name = [Set Workpiece Material US]
  AND s.ToolClass = 'VX'
  AND s.Family = [holdFamily]
ORDER BY s.SortOrder, s.Carbide
