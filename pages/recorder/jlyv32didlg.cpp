#include "pages/recorder/jlyv32didlg.h"

#include "resources/pagetemplates.h"

namespace {

constexpr int kSType[] = {1422, 1432, 1442, 1452, 1462, 1477};
constexpr int kUnit[] = {1423, 1434, 1444, 1454, 1464, 1479};
constexpr int kPoint[] = {1424, 1433, 1443, 1453, 1463, 1478};
constexpr int kLow[] = {1425, 1438, 1448, 1458, 1468, 1485};
constexpr int kRange[] = {1426, 1439, 1449, 1459, 1469, 1486};
constexpr int kFilter[] = {1427, 1435, 1445, 1455, 1465, 1480};
constexpr int kCutOff[] = {1428, 1440, 1450, 1460, 1470, 1487};
constexpr int kSum[] = {1429, 1441, 1451, 1461, 1471, 1488};
constexpr int kShiftZero[] = {1430, 1436, 1446, 1456, 1466, 1481};
constexpr int kShiftRatio[] = {1431, 1437, 1447, 1457, 1467, 1482};
// By level, then channel.
constexpr int kAlmValue[4][6] = {{1387, 1390, 1393, 1411, 1419, 1483},
                                 {1403, 1405, 1407, 1413, 1421, 1489},
                                 {1388, 1391, 1394, 1415, 1473, 1491},
                                 {1389, 1392, 1409, 1417, 1475, 1493}};
constexpr int kAlmDBand[4][6] = {{1395, 1398, 1401, 1412, 1420, 1484},
                                 {1404, 1406, 1408, 1414, 1472, 1490},
                                 {1396, 1399, 1402, 1416, 1474, 1492},
                                 {1397, 1400, 1410, 1418, 1476, 1494}};
constexpr int kAlmNumber[4][6] = {{1111, 1114, 1117, 1120, 1127, 1131},
                                  {1123, 1124, 1125, 1126, 1128, 1132},
                                  {1112, 1115, 1118, 1121, 1129, 1133},
                                  {1113, 1116, 1119, 1122, 1130, 1134}};

}  // namespace

const CListTable CJlyV32DiDlg::kSignalTypeList({"DI", "无"});
const CListTable CJlyV32DiDlg::kContactList({"无",   "DO1",  "DO2",  "DO3",  "DO4",  "DO5",  "DO6",
                                             "DO7",  "DO8",  "DO9",  "DO10", "DO11", "DO12", "DO13",
                                             "DO14", "DO15", "DO16", "DO17", "DO18"});

CV32ChanIds CJlyV32DiDlg::IdsOf(int c) {
    CV32ChanIds id{1199 + c,  kSType[c],  kUnit[c],       kPoint[c],       kLow[c], kRange[c], kFilter[c],
                   kCutOff[c], kSum[c],   kShiftZero[c], kShiftRatio[c], {},      {},        {},
                   {}};
    for (int k = 0; k < kLevels; ++k) {
        id.almFunc[k] = 1135 + 4 * c + k;
        id.almValue[k] = kAlmValue[k][c];
        id.almDBand[k] = kAlmDBand[k][c];
        id.almNumber[k] = kAlmNumber[k][c];
    }
    return id;
}

CJlyV32DiDlg::CJlyV32DiDlg() : CJlyV32ChanPage(IDD, kChans, kFirstInput, &IdsOf, "数字输入%d") {
    EnsurePageTemplate(IDD, &JlyV32DiDlgTemplate);
}

CJlyV32DiDlg::~CJlyV32DiDlg() = default;
