/*
 * Passes the loop's name to the shared heading display.
 */
#include "pages/lcd/lcdloopof.h"

#include "pages/common/shownrecord.h"

void CLcdLoopOf::ShowHeading(CDataExchange* pDX) const { CShownRecord::ShowHeading(pDX, kHeadingCtrl, m_strLoopName); }
