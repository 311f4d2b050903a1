#include "client/orders/OrderformCheck.h"

// Stands in until the completeness check and the sending of orderforms are built: it finds
// nothing to report.
void CheckOrderforms() {}
