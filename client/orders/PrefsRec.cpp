/*
 * One PrefsRec for the whole run, built on first use and shared by every caller.
 */
#include "client/orders/PrefsRec.h"

PrefsRec& Prefs() {
    static PrefsRec prefs;
    return prefs;
}
