/*
 * Defines the sample-filter entries; the page using them shifts by one between position and code.
 */
#include "pages/led/ledspidlists.h"

const CListTable kSPidSampleFilterList({"1", "2", "3", "4", "5"});
