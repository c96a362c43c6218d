// Control ids of the six-column channel templates (the large recorder's digital-input page
// and the XT00 channel pages), by column; alarm rows by level.
#pragma once

namespace sixchan {

// Consecutive ids, unlike the field arrays below, so this row alone could be computed as 1199 +
// column.
inline constexpr int kTagIds[] = {1199, 1200, 1201, 1202, 1203, 1204};
// The type ids step by 10 through the fifth column and then jump to 1477, so the sixth has to be
// looked up.
inline constexpr int kTypeIds[] = {1422, 1432, 1442, 1452, 1462, 1477};
inline constexpr int kUnitIds[] = {1423, 1434, 1444, 1454, 1464, 1479};
// The order inside a column varies: in the first the point id follows the unit id, in the others
// it precedes it. An offset from the type id therefore does not carry over between columns.
inline constexpr int kPointIds[] = {1424, 1433, 1443, 1453, 1463, 1478};
inline constexpr int kLowIds[] = {1425, 1438, 1448, 1458, 1468, 1485};
inline constexpr int kRangeIds[] = {1426, 1439, 1449, 1459, 1469, 1486};
inline constexpr int kFilterIds[] = {1427, 1435, 1445, 1455, 1465, 1480};
inline constexpr int kCutOffIds[] = {1428, 1440, 1450, 1460, 1470, 1487};
inline constexpr int kAccumIds[] = {1429, 1441, 1451, 1461, 1471, 1488};
inline constexpr int kShiftZeroIds[] = {1430, 1436, 1446, 1456, 1466, 1481};
inline constexpr int kShiftRatioIds[] = {1431, 1437, 1447, 1457, 1467, 1482};
// Regular in both directions: 1135 + 4 * column + level, so level 2 in column 3 is 1149.
inline constexpr int kAlmTypeIds[4][6] = {{1135, 1139, 1143, 1147, 1151, 1155},
                                          {1136, 1140, 1144, 1148, 1152, 1156},
                                          {1137, 1141, 1145, 1149, 1153, 1157},
                                          {1138, 1142, 1146, 1150, 1154, 1158}};
inline constexpr int kAlmValueIds[4][6] = {{1387, 1390, 1393, 1411, 1419, 1483},
                                           {1403, 1405, 1407, 1413, 1421, 1489},
                                           {1388, 1391, 1394, 1415, 1473, 1491},
                                           {1389, 1392, 1409, 1417, 1475, 1493}};
// The dead-band id is 8 above the value id at [0][0] but 1 above it at [0][3], so take both from
// their tables.
inline constexpr int kAlmDBandIds[4][6] = {{1395, 1398, 1401, 1412, 1420, 1484},
                                           {1404, 1406, 1408, 1414, 1472, 1490},
                                           {1396, 1399, 1402, 1416, 1474, 1492},
                                           {1397, 1400, 1410, 1418, 1476, 1494}};
inline constexpr int kAlmDOIds[4][6] = {{1111, 1114, 1117, 1120, 1127, 1131},
                                        {1123, 1124, 1125, 1126, 1128, 1132},
                                        {1112, 1115, 1118, 1121, 1129, 1133},
                                        {1113, 1116, 1119, 1122, 1130, 1134}};

}  // namespace sixchan
