#pragma once

#include <QString>

// The completeness check of the week's team sheets: run by the orderform writer before it saves
// when the manager asked to be warned "On Save", and by the sender before it sends when he
// asked "On Send".
struct OrderformCheckReport {
    // One line per fixture whose team sheet is not complete; empty when all are.
    QString incomplete;
    // Every team sheet is complete, or the manager chose to send all the same.
    bool sendConfirmed = true;
};

// Tells the manager of the incomplete team sheets, asking whether to send all the same when
// the check runs on sending.
OrderformCheckReport CheckOrderforms();
